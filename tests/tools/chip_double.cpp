#include "tests/tools/chip_double.h"

#include <sstream>

namespace {

bool parse_number(const std::string &word, int base, long *value) {
  if (word.empty()) return false;
  char *end = nullptr;
  *value = strtol(word.c_str(), &end, base);
  return *end == '\0';
}

bool parse_echo(const std::vector<std::string> &words, EchoMode *echo, std::string *error) {
  echo->on = true;
  for (size_t i = 1; i < words.size(); i++) {
    const std::string &w = words[i];
    size_t eq = w.find('=');
    std::string key = w.substr(0, eq), value = eq == std::string::npos ? "" : w.substr(eq + 1);
    bool ok = false;
    if (key == "after") {
      ok = parse_number(value, 10, &echo->after);
    } else if (key == "mute") {
      ok = parse_number(value, 10, &echo->mute_from);
    } else if (key == "corrupt") {
      size_t colon = value.find(':');
      long to = 0;
      ok = colon != std::string::npos && parse_number(value.substr(0, colon), 10, &echo->corrupt_at) &&
           parse_number(value.substr(colon + 1), 16, &to) && to >= 0 && to <= 255;
      echo->corrupt_to = static_cast<uint8_t>(to);
    }
    if (!ok) {
      *error = "bad echo option '" + w + "'";
      return false;
    }
  }
  return true;
}

bool parse_step(const std::vector<std::string> &words, ScriptStep *step, std::string *error) {
  const std::string &op = words[0];
  if (op == "open" || op == "hangup" || op == "noecho") {
    step->kind = op == "open" ? ScriptStep::Open : op == "hangup" ? ScriptStep::Hangup : ScriptStep::NoEcho;
    return words.size() == 1 || (*error = op + " takes no argument", false);
  }
  if (op == "send") {
    step->kind = ScriptStep::Send;
    for (size_t i = 1; i < words.size(); i++) {
      long b;
      if (!parse_number(words[i], 16, &b) || b < 0 || b > 255) {
        *error = "bad byte '" + words[i] + "'";
        return false;
      }
      step->bytes.push_back(static_cast<uint8_t>(b));
    }
    return true;
  }
  if (op == "sleep" || op == "wait") {
    step->kind = op == "sleep" ? ScriptStep::Sleep : ScriptStep::Wait;
    if (words.size() == 2 && parse_number(words[1], 10, &step->value) && step->value >= 0) return true;
    *error = op + " needs one number";
    return false;
  }
  if (op == "echo") {
    step->kind = ScriptStep::Echo;
    return parse_echo(words, &step->echo, error);
  }
  *error = "unknown step '" + op + "'";
  return false;
}

}  // namespace

bool parse_chip_script(const std::string &text, std::vector<ScriptStep> *steps, std::string *error) {
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ';');) {
    std::istringstream words_in(part);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty()) continue;
    ScriptStep step;
    if (!parse_step(words, &step, error)) return false;
    steps->push_back(step);
  }
  return true;
}
