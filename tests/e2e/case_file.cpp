/*
 * Reads a case file into a CaseFile: lines before the first "=== " header are "key: value"
 * settings, and each header opens a CaseSection whose following lines, line breaks included,
 * become its content. parse_case_file walks the lines once, keeping a pointer to the open section.
 * parse_header sets the section's flags when it opens. finish_section applies noeol and escaped
 * only once the content is complete, when the next header or the end of the file arrives. unescape
 * and parse_hex decode values and contents for the test that checks the run.
 */
#include "tests/e2e/case_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string read_all(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> split_blanks(const std::string &text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ends_with(const std::string &s, const std::string &suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// substr(3) keeps the blank after "===", which split_blanks drops. A name ending in ".bas" already
// makes an input; modifiers can only add flags. noeol and escaped are accepted here but take
// effect in finish_section. A non-numeric size= or at= makes std::stol throw.
CaseSection parse_header(const std::string &line) {
  std::vector<std::string> words = split_blanks(line.substr(3));
  if (words.empty()) throw std::runtime_error("section without a name");
  CaseSection sec;
  sec.name = words[0];
  sec.input = ends_with(sec.name, ".bas");
  for (size_t i = 1; i < words.size(); i++) {
    const std::string &m = words[i];
    if (m == "input") sec.input = true;
    else if (m == "contains") sec.contains = true;
    else if (m == "hexprefix") sec.hexprefix = true;
    else if (m == "hex") sec.hex = true;
    else if (m == "absent") sec.absent = true;
    else if (m.rfind("size=", 0) == 0) sec.size = std::stol(m.substr(5));
    else if (m.rfind("at=", 0) == 0) sec.at = std::stol(m.substr(3));
    else if (m != "noeol" && m != "escaped") throw std::runtime_error("unknown modifier " + m);
  }
  return sec;
}

// Reads the header again because CaseSection keeps no noeol or escaped flag. noeol drops a single
// final '\n' ("ab\n" becomes "ab"), and it runs before unescape, so a line break written as an
// escape at the end survives.
void finish_section(CaseSection &sec, const std::string &header) {
  std::vector<std::string> words = split_blanks(header.substr(3));
  bool noeol = false, escaped = false;
  for (const auto &w : words) {
    noeol |= w == "noeol";
    escaped |= w == "escaped";
  }
  if (noeol && !sec.content.empty() && sec.content.back() == '\n') sec.content.pop_back();
  if (escaped) sec.content = unescape(sec.content);
}

}  // namespace

std::string unescape(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    // A lone backslash at the very end is kept as it is.
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    char e = text[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      // Takes exactly the next two characters as hex, so "\x0a" gives a line break; std::stoi
      // throws when they are not hex.
      case 'x': {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
        break;
      }
      default: out += e;
    }
  }
  return out;
}

std::vector<unsigned char> parse_hex(const std::string &text) {
  std::vector<unsigned char> bytes;
  std::istringstream in(text);
  // Each blank-separated word is read as hex and cut to its low 8 bits by the cast.
  for (std::string w; in >> w;) bytes.push_back(static_cast<unsigned char>(std::stoi(w, nullptr, 16)));
  return bytes;
}

CaseFile parse_case_file(const std::string &path) {
  CaseFile cf;
  cf.path = path;
  std::istringstream in(read_all(path));
  std::string line;
  CaseSection *current = nullptr;
  std::string current_header;
  while (std::getline(in, line)) {
    // getline sets eof only when the last line has no line break, so the content keeps the file's
    // final break exactly as written.
    bool had_eol = !in.eof();
    if (line.rfind("=== ", 0) == 0) {
      // Finished before push_back, because push_back can move the sections and leave current
      // dangling.
      if (current) finish_section(*current, current_header);
      cf.sections.push_back(parse_header(line));
      current = &cf.sections.back();
      current_header = line;
      continue;
    }
    if (current) {
      current->content += line;
      if (had_eol) current->content += '\n';
      continue;
    }
    // Blank and '#' lines are skipped only before the first section; inside a section they are
    // content.
    if (line.empty() || line[0] == '#') continue;
    size_t colon = line.find(':');
    if (colon == std::string::npos) throw std::runtime_error("bad line in " + path + ": " + line);
    std::string key = line.substr(0, colon);
    std::string value = line.substr(colon + 1);
    // Strips only the blanks after the colon; trailing blanks stay in the value.
    size_t start = value.find_first_not_of(' ');
    value = start == std::string::npos ? "" : value.substr(start);
    if (key == "program") cf.program = value;
    else if (key == "args") cf.args = split_blanks(value);
    else if (key == "stdin") cf.stdin_text = unescape(value);
    else if (key == "status") cf.status = std::stoi(value);
    else if (key == "chip") cf.chip_script = value;
    else throw std::runtime_error("unknown key " + key + " in " + path);
  }
  if (current) finish_section(*current, current_header);
  return cf;
}
