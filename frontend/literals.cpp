// Number and string constants of the source.
#include "frontend/literals.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/scanner.h"

namespace {

// The string constant being assembled; its size is the fill position.
// It grows as needed, but a constant holds at most 255 stored characters
// (the closing quote included), as the chip's string operands expect.
std::string string;
constexpr size_t kStringMax = 255;

node *const_node(int tok) {
  node *n = new_node(tok);
  n->flags |= F_CONST | F_LEAF;
  scan_value = n;
  return n;
}

int octal_digit(int c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

int hex_digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to `most` further digits of a number begun with `value`.
int more_digits(const char *&p, const char *end, int value, int base, int most, int (*digit)(int)) {
  for (int i = 0; i < most && p < end && digit(static_cast<unsigned char>(*p)) >= 0; i++)
    value = value * base + digit(static_cast<unsigned char>(*p++));
  return value;
}

}  // namespace

int const_n(const char *text, int base) {
  node *n = const_node(leaf::T_CONST);
  col += scan_length;
  // A number beyond the 64-bit range saturates; that is no system error to
  // show in a later report, so the error number is kept as it was.
  int saved = errno;
  char *end = nullptr;
  n->value = strtoll(text, &end, base);
  errno = saved;
  if (n->value == 0 && end == text) nerr(n, "Const_N: no number!");
  return leaf::T_CONST;
}

int backslash(const char *&cursor, const char *end) {
  if (cursor >= end) nerr(nullptr, "Unexpected end-of-file in backslash processing!");
  int c = static_cast<unsigned char>(*cursor++);
  switch (c) {
    case '"': return 34;
    case '\'': return 39;
    case '\\': return 92;
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'x': return more_digits(cursor, end, 0, 16, 2, hex_digit);
    case '\n': nerr(nullptr, "New-line in string (missing \")!");
    default: break;
  }
  if (octal_digit(c) >= 0) return more_digits(cursor, end, octal_digit(c), 8, 2, octal_digit);
  // Not a failed system call: the report carries no system error.
  errno = 0;
  err("Unrecognised escaped char 0x%02X after \\ character. For \\ use \\\\.", c);
  return c;
}

void str_proc(const char *text, size_t n) {
  const char *p = text;
  const char *end = text + n;
  while (p < end) {
    col++;
    int ch = static_cast<unsigned char>(*p++);
    if (ch == '\\') {
      const char *escape = p;
      ch = backslash(p, end);
      col += static_cast<int>(p - escape);
    }
    if (string.size() >= kStringMax) nerr(nullptr, "String constant too long!");
    string += static_cast<char>(ch & 0xFF);
  }
}

int end_string(const char *text, size_t n) {
  // Only a quote that ends the raw piece closes the string; a quote written
  // as an escape (\42, \x22) at the end of the line does not.
  bool closed = n > 0 && text[n - 1] == '"';
  str_proc(text, n);
  if (!closed || string.empty() || string.back() != '"')
    nerr(nullptr, "Missing speech mark at end of line or incorrect use of \\ character.");
  string.pop_back();
  node *node = const_node(leaf::T_STRING);
  if (string.size() >= 2) {
    node->len = static_cast<int64_t>(string.size());
    node->text = static_cast<char *>(alloc(string.size() + 1, "String constant"));
    memcpy(node->text, string.data(), string.size());
    return leaf::T_STRING;
  }
  node->tok = leaf::T_CONST;
  node->value = string.empty() ? 0 : static_cast<unsigned char>(string[0]);
  return leaf::T_CONST;
}

void begin_string_const() {
  string.clear();
  col += 1;
}

void more_string_const() { str_proc(scan_text, static_cast<size_t>(scan_length)); }

int end_string_const() { return end_string(scan_text, static_cast<size_t>(scan_length)); }
