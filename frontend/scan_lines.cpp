// Line and column bookkeeping behind the scanner's rules.
#include "frontend/scan_lines.h"

#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/scanner.h"

void scan_skip(size_t len) { col += static_cast<int>(len); }

node *scan_value = nullptr;

int scan_name(const char *text, int kind) {
  scan_value = sym_scan(text, kind);
  return scan_value->tok;
}

void scan_newline() {
  col++;
  scan_value = nullptr;
}

void scan_next_line(const char *text, size_t len) {
  line_num++;
  col = 0;
  // text[0] is the line break itself.
  line_buf.assign(text + 1, len - 1);
}

void scan_continued_line() {
  line_num++;
  col = 0;
}

bool scan_gosubs_line(const char *text, size_t len) {
  constexpr size_t kWord = 7;  // "#gosubs"
  if (len > kWord && text[kWord] == '\n') {
    // The hidden line is still a line of the source: count it and make it
    // the current one, so that every later line keeps its number.
    scan_next_line(text + kWord, len - kWord);
    col = static_cast<int>(line_buf.size());
    return true;
  }
  scan_skip(len);
  return false;
}

void scan_hidden_line_more(const char *text, size_t len) {
  line_buf.append(text, len);
  col = static_cast<int>(line_buf.size());
}

void scan_string_line_break(const char *text, size_t len) {
  fputc('\n', stdout);
  scan_next_line(text, len);
}

void scan_illegal(int ch) { nerr(nullptr, "Illegal character: (%s)\n", prtable_char(ch & 0xFF)); }
