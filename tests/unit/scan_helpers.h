// Helpers for tests that run the scanner on a text held in memory.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/node.h"
#include "frontend/scan_lines.h"
#include "frontend/scanner.h"

namespace scan_test {

constexpr int kNewline = leaf::NEWLINE;

// One token as the parser would see it, with the position the scanner
// stood at when it returned it.
struct Token {
  int code;
  int64_t value;      // T_CONST: the value
  std::string text;   // T_STRING: the characters; names: the symbol's name
  int64_t node_line;  // the node's line and column (-1 without a node)
  int node_col;
  int64_t line_num;   // the scanner's line when the token was returned
  std::string line_text;  // and the text of that line (from the second line)
};

// Loads the predefined symbols once per process.
inline void load_symbols() {
  static bool loaded = false;
  if (!loaded) init_symbols();
  loaded = true;
}

// Starts the scanner on `source` (a temporary file holding it). The restart
// drops whatever the scanner held, so a scan after one that an error cut
// short (its input closed by the end of the run) starts clean.
inline void start(const std::string &source) {
  load_symbols();
  FILE *f = tmpfile();
  fwrite(source.data(), 1, source.size(), f);
  rewind(f);
  scan_restart(f);
  scan_in = f;
}

inline Token next_token() {
  Token t{scan_next(), 0, "", -1, -1, line_num, line_buf};
  if (scan_value && t.code != kNewline && t.code != 0) {
    t.node_line = scan_value->line;
    t.node_col = scan_value->col;
    if (t.code == leaf::T_CONST) t.value = scan_value->value;
    if (t.code == leaf::T_STRING) t.text.assign(scan_value->text, static_cast<size_t>(scan_value->len));
    if (scan_value->sp) t.text = scan_value->sp->name;
  }
  return t;
}

// Every token of `source` up to the end (the final 0 not included).
inline std::vector<Token> scan_all(const std::string &source) {
  start(source);
  std::vector<Token> tokens;
  for (Token t = next_token(); t.code != 0; t = next_token()) tokens.push_back(t);
  return tokens;
}

// The token codes alone.
inline std::vector<int> codes(const std::string &source) {
  std::vector<int> out;
  for (const Token &t : scan_all(source)) out.push_back(t.code);
  return out;
}

// A regular expression that matches `text` literally (for the checks of a
// run's end).
inline std::string literally(const std::string &text) {
  std::string re;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
    re += c;
  }
  return re;
}

}  // namespace scan_test
