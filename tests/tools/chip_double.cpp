/*
 * Parses the chip double's script into steps and describes a terminal's settings as words.
 * parse_chip_script splits the text at ';', breaks each part into blank-separated words and hands
 * them to parse_step, which picks the step by its first word and passes frames to parse_frame and
 * echo options to parse_echo. The first bad step ends the parse with a message in *error, while
 * steps parsed before it stay in *steps. describe_settings and same_settings both read a termios:
 * the first names its speeds, the flags listed in kFlags, the character size and the read minimum
 * and time-out, and the second compares them.
 */
#include "tests/tools/chip_double.h"

#include <termios.h>

#include <cstring>
#include <sstream>

namespace {

// The byte that begins a debug frame.
constexpr uint8_t kFrameStart = 'Z';

// Succeeds only when strtol reads the whole word: "12" gives 12, while "12x" and "" fail. Callers
// add their own range checks.
bool parse_number(const std::string &word, int base, long *value) {
  if (word.empty()) return false;
  char *end = nullptr;
  *value = strtol(word.c_str(), &end, base);
  return *end == '\0';
}

// Turns echo on first, then reads each word after "echo" as key=value. A word without '=' gets an
// empty value, which parse_number refuses, so a bare "after" fails, and so does an unknown key
// because ok stays false. Options not given keep the EchoMode defaults.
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
    } else if (key == "baud") {
      ok = parse_number(value, 10, &echo->baud) && echo->baud > 0;
    } else if (key == "corrupt") {
      // "corrupt=2:55" splits at the colon into echo index 2 (decimal) and the answer byte 0x55
      // (hex, 0 to 255).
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

// "frame N [at=P] HH ...": 'Z', then N bytes, zero but for the bytes given,
// which stand from position P on.
bool parse_frame(const std::vector<std::string> &words, ScriptStep *step, std::string *error) {
  step->kind = ScriptStep::Send;
  long length = 0, at = 0;
  size_t next = 2;
  if (words.size() < 2 || !parse_number(words[1], 10, &length) || length <= 0) {
    *error = "frame needs its length";
    return false;
  }
  // The at= option is recognised only right after the length. Written later, it is read as a hex
  // byte and refused.
  if (next < words.size() && words[next].rfind("at=", 0) == 0) {
    if (!parse_number(words[next].substr(3), 10, &at) || at < 0) {
      *error = "bad frame option '" + words[next] + "'";
      return false;
    }
    next++;
  }
  // The given bytes must fit in the frame: "frame 33 at=18 05 06" needs 18 + 2 = 20, which is
  // within 33.
  if (at + static_cast<long>(words.size() - next) > length) {
    *error = "frame bytes beyond its length";
    return false;
  }
  // One byte more than the length, because index 0 holds the 'Z' and position P lands at index 1 +
  // P.
  step->bytes.assign(static_cast<size_t>(length) + 1, 0);
  step->bytes[0] = kFrameStart;
  for (size_t i = next; i < words.size(); i++) {
    long b;
    if (!parse_number(words[i], 16, &b) || b < 0 || b > 255) {
      *error = "bad byte '" + words[i] + "'";
      return false;
    }
    // With at=18, the first given byte goes to bytes[19] and the next to bytes[20].
    step->bytes[static_cast<size_t>(1 + at) + (i - next)] = static_cast<uint8_t>(b);
  }
  return true;
}

bool parse_step(const std::vector<std::string> &words, ScriptStep *step, std::string *error) {
  const std::string &op = words[0];
  // These steps take no argument. The comma expression stores the error and yields false when
  // extra words follow.
  static const struct {
    const char *word;
    ScriptStep::Kind kind;
  } bare[] = {{"open", ScriptStep::Open},
              {"hangup", ScriptStep::Hangup},
              {"noecho", ScriptStep::NoEcho},
              {"taken", ScriptStep::Taken}};
  for (const auto &b : bare) {
    if (op != b.word) continue;
    step->kind = b.kind;
    return words.size() == 1 || (*error = op + " takes no argument", false);
  }
  // A bare "send" gives a Send step with no bytes. Each word is one hex byte from 00 to FF.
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
  if (op == "frame") return parse_frame(words, step, error);
  if (op == "sleep" || op == "wait") {
    step->kind = op == "sleep" ? ScriptStep::Sleep : ScriptStep::Wait;
    // Exactly one non-negative decimal number is needed: milliseconds for sleep, a running byte
    // count for wait.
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

// Empty parts, as in ";;" or after a trailing ';', are skipped. Steps are appended to *steps,
// which is never cleared.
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

namespace {

// Returns the baud rate as text. A speed code missing from the table is shown as "?".
std::string speed_name(speed_t speed) {
  static const struct {
    speed_t code;
    const char *name;
  } speeds[] = {{B0, "0"},       {B1200, "1200"},   {B2400, "2400"},     {B4800, "4800"},    {B9600, "9600"},
                {B19200, "19200"}, {B38400, "38400"}, {B57600, "57600"}, {B115200, "115200"}};
  for (const auto &s : speeds)
    if (s.code == speed) return s.name;
  return "?";
}

// The pointer to member picks which termios flag word holds the bits, so one loop over kFlags
// covers the input, output, control and local flags alike.
struct Flag {
  const char *name;
  tcflag_t termios::*field;
  tcflag_t bits;
};

const Flag kFlags[] = {
    {"icanon", &termios::c_lflag, ICANON}, {"echo", &termios::c_lflag, ECHO},
    {"isig", &termios::c_lflag, ISIG},     {"iexten", &termios::c_lflag, IEXTEN},
    {"opost", &termios::c_oflag, OPOST},   {"parenb", &termios::c_cflag, PARENB},
    {"cstopb", &termios::c_cflag, CSTOPB}, {"crtscts", &termios::c_cflag, CRTSCTS},
    {"cread", &termios::c_cflag, CREAD},   {"clocal", &termios::c_cflag, CLOCAL},
    {"ixon", &termios::c_iflag, IXON},     {"ixoff", &termios::c_iflag, IXOFF},
    {"ixany", &termios::c_iflag, IXANY},   {"icrnl", &termios::c_iflag, ICRNL},
    {"istrip", &termios::c_iflag, ISTRIP},
};

// Masks with CSIZE. Any value other than CS5, CS6 or CS7 is reported as "cs8".
const char *size_name(tcflag_t cflag) {
  switch (cflag & CSIZE) {
    case CS5: return "cs5";
    case CS6: return "cs6";
    case CS7: return "cs7";
    default: return "cs8";
  }
}

}  // namespace

std::string describe_settings(const struct termios &io) {
  speed_t out = cfgetospeed(&io), in = cfgetispeed(&io);
  // An input speed of 0 means the output speed.
  std::string text = "ospeed " + speed_name(out) + " ispeed " + speed_name(in == B0 ? out : in);
  // A set flag prints as " icanon", a cleared one as " -icanon".
  for (const Flag &f : kFlags) text += std::string(io.*f.field & f.bits ? " " : " -") + f.name;
  text += std::string(" ") + size_name(io.c_cflag);
  text += " min " + std::to_string(io.c_cc[VMIN]) + " time " + std::to_string(io.c_cc[VTIME]);
  return text;
}

// Compares the whole flag words, so bits that describe_settings leaves out also count. Speeds go
// through cfget* so they are compared as decoded codes.
bool same_settings(const struct termios &a, const struct termios &b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b) &&
         memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
