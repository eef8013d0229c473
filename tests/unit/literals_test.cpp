// Number and string constants: notations, escapes, string assembly limits.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "frontend/literals.h"
#include "frontend/node.h"
#include "frontend/scanner.h"
#include "scan_helpers.h"
#include "tests/unit/run_ends.h"

using scan_test::literally;

namespace {

// Runs const_n as the scanner does for a whole token whose digits start at
// `skip`.
node *number(const std::string &token, size_t skip, int base) {
  // const_n takes the token's length from the global scan_length rather than from its argument, so
  // the column moves past the whole token, prefix included; for example, "0b1010" starting at
  // column 3 leaves col at 9.
  scan_length = static_cast<int>(token.size());
  EXPECT_EQ(const_n(token.c_str() + skip, base), leaf::T_CONST);
  // const_n returns only the token kind; the node itself is read from the scanner global
  // scan_value that the call fills.
  return scan_value;
}

// Assembles a string constant from the text between the quotes, as one
// final piece ending with the closing quote.
int string_const(const std::string &inside) {
  // Opening a constant empties the assembly buffer and counts the opening quote in the column, so
  // each call starts a fresh constant.
  begin_string_const();
  // The closing quote is appended because a final piece must end with it; without it the run ends
  // with the missing speech mark error, as MissingClosingQuote shows.
  std::string piece = inside + "\"";
  return end_string(piece.data(), piece.size());
}

}  // namespace

// Each case says where the digits start and which base to read them in, as the scanner would after
// seeing the prefix. "'\\777'" skips the quote and the backslash and reads octal 777 as 7*64+7*8+7
// = 511. Twenty nines, or eighteen hex F digits, exceed int64 and saturate at INT64_MAX.
TEST(Literals, NumberNotations) {
  struct Case {
    const char *token;
    size_t skip;
    int base;
    int64_t value;
  } cases[] = {
      {"%1010", 1, 2, 10},
      {"0b1010", 2, 2, 10},
      {"0B11", 2, 2, 3},
      {"10", 0, 10, 10},
      {"0x0A", 2, 16, 10},
      {"0XfF", 2, 16, 255},
      {"$0a", 1, 16, 10},
      {"'\\12'", 2, 8, 10},
      {"'\\777'", 2, 8, 511},
      {"65535", 0, 10, 65535},
      {"99999999999999999999", 0, 10, INT64_MAX},
      {"$FFFFFFFFFFFFFFFFFF", 1, 16, INT64_MAX},
  };
  for (const Case &c : cases) {
    // A known starting column lets the node's column and the advance over the token both be
    // checked.
    col = 3;
    node *n = number(c.token, c.skip, c.base);
    EXPECT_EQ(n->value, c.value) << c.token;
    EXPECT_EQ(n->tok, leaf::T_CONST) << c.token;
    EXPECT_EQ(n->flags, F_USED | F_CONST | F_LEAF) << c.token;
    EXPECT_EQ(n->col, 3) << "the node stands at the token's start: " << c.token;
    EXPECT_EQ(col, 3 + static_cast<int>(strlen(c.token))) << c.token;
  }
}

TEST(Literals, SaturatedNumberLeavesNoSystemError) {
  // errno is cleared first, so a nonzero value afterwards can only come from the saturating
  // conversion itself.
  errno = 0;
  number("99999999999999999999", 0, 10);
  EXPECT_EQ(errno, 0);
}

TEST(Literals, NoDigitsIsAnError) {
  // Skipping the "$" leaves no digits at all, and the run ends with status 1.
  EXPECT_RUN_ENDS(number("$", 1, 16), 1, "Error: Const_N: no number!");
}

// Octal takes at most three digits: "1234" stops after 123, which is 1*64+2*8+3 = 83. Hex takes at
// most two digits after x, so "x123" gives 0x12. A bare "x" with no hex digit gives 0 and uses
// only the x.
TEST(Literals, EscapeTable) {
  struct Case {
    const char *after;  // text after the backslash
    int value;
    size_t used;        // characters of `after` the escape takes
  } cases[] = {
      {"\"", 34, 1}, {"'", 39, 1},   {"\\", 92, 1},  {"a", 7, 1},    {"b", 8, 1},
      {"f", 12, 1},  {"n", 10, 1},   {"r", 13, 1},   {"t", 9, 1},    {"101", 65, 3},
      {"0", 0, 1},   {"7x", 7, 1},   {"12", 10, 2},  {"1234", 83, 3}, {"777", 511, 3},
      {"x41", 65, 3}, {"xfF", 255, 3}, {"x", 0, 1},  {"xg", 0, 1},   {"x4g", 4, 2},
      {"x123", 0x12, 3},
  };
  for (const Case &c : cases) {
    const char *p = c.after;
    // backslash moves the pointer past what it used; the end bound keeps it within the piece.
    EXPECT_EQ(backslash(p, c.after + strlen(c.after)), c.value) << c.after;
    EXPECT_EQ(static_cast<size_t>(p - c.after), c.used) << c.after;
  }
}

TEST(Literals, BackslashAtEndOfPiece) {
  const char *text = "ab\\";
  // A backslash as the last character of a piece ends the run, since the escaped character would
  // lie beyond the piece's length.
  EXPECT_RUN_ENDS(str_proc(text, 3), 1, "Error: Unexpected end-of-file in backslash processing!");
}

TEST(Literals, BackslashBeforeLineBreak) {
  const char *text = "\\\n";
  // A backslash followed by a line break ends the run with the missing-quote message; the break is
  // not taken as an escaped character.
  EXPECT_RUN_ENDS(str_proc(text, 2), 1, literally("Error: New-line in string (missing \")!"));
}

TEST(Literals, UnrecognisedEscapeIsReportedAndTheRunGoesOn) {
  errno = ENOENT;  // a stale system error must not show in this report
  testing::internal::CaptureStderr();
  // The unknown escape is reported on stderr with its character code, and the character itself is
  // stored, so the constant becomes the three bytes aqb.
  int tok = string_const("a\\qb");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "line# 0, col# 0 \n\nError: Unrecognised escaped char 0x71 after \\ character. "
            "For \\ use \\\\.\n");
  ASSERT_EQ(tok, leaf::T_STRING);
  EXPECT_EQ(std::string(scan_value->text, 3), "aqb");
  EXPECT_EQ(scan_value->len, 3);
}

// Strings of at most one stored character become a T_CONST of that character's value, with no
// text. The empty string gives 0. "\\777" stores 511 cut to one byte, 511 & 0xFF = 255. A high
// byte comes out unsigned, not negative.
TEST(Literals, ShortStringsAreCharacterCodes) {
  struct Case {
    std::string inside;
    int64_t value;
  } cases[] = {
      {"", 0}, {"A", 65}, {"\\101", 65}, {"\\x41", 65}, {"\\x", 0}, {"\\777", 255},
      {"\\\"", 34}, {"\xE9", 0xE9}, {std::string(1, '\0'), 0},
  };
  for (const Case &c : cases) {
    ASSERT_EQ(string_const(c.inside), leaf::T_CONST) << c.inside;
    EXPECT_EQ(scan_value->tok, leaf::T_CONST) << c.inside;
    EXPECT_EQ(scan_value->value, c.value) << c.inside;
    EXPECT_EQ(scan_value->flags, F_USED | F_CONST | F_LEAF) << c.inside;
    EXPECT_EQ(scan_value->text, nullptr) << c.inside;
  }
}

// Two or more stored characters give a T_STRING with its own zero-terminated copy. "\\1234" is
// octal 123 followed by '4', and "\\x414" is hex 41 followed by '4'.
TEST(Literals, LongerStringsOwnTheirText) {
  struct Case {
    std::string inside;
    std::string text;
  } cases[] = {
      {"AB", "AB"},
      {"\\1234", "S4"},
      {"a\\tb\\n", "a\tb\n"},
      {"x\\0y", std::string("x\0y", 3)},  // a zero byte inside is kept
      {"\\x414", "A4"},
  };
  for (const Case &c : cases) {
    ASSERT_EQ(string_const(c.inside), leaf::T_STRING) << c.inside;
    EXPECT_EQ(scan_value->tok, leaf::T_STRING);
    ASSERT_EQ(scan_value->len, static_cast<int64_t>(c.text.size())) << c.inside;
    EXPECT_EQ(std::string(scan_value->text, c.text.size()), c.text);
    EXPECT_EQ(scan_value->text[c.text.size()], '\0') << "the text is terminated";
  }
}

TEST(Literals, StringPiecesAndColumn) {
  col = 10;
  begin_string_const();
  // The opening quote counts one column: 10 becomes 11.
  EXPECT_EQ(col, 11);
  const char middle[] = "ab\\\"c";
  str_proc(middle, 5);
  // The column counts source characters, not stored ones: the five bytes of the middle piece move
  // it from 11 to 16, though only four characters are stored.
  EXPECT_EQ(col, 16);
  const char last[] = "\\x41\"";
  ASSERT_EQ(end_string(last, 5), leaf::T_STRING);
  EXPECT_EQ(col, 21);
  EXPECT_EQ(std::string(scan_value->text, static_cast<size_t>(scan_value->len)), "ab\"cA");
  // The opening quote empties the buffer again.
  EXPECT_EQ(string_const("Z"), leaf::T_CONST);
  EXPECT_EQ(scan_value->value, 'Z');
}

// The limit counts stored characters.
TEST(Literals, StringOf254IsAccepted) {
  ASSERT_EQ(string_const(std::string(254, 'x')), leaf::T_STRING);
  EXPECT_EQ(scan_value->len, 254);
  // Escapes count as the one character they store.
  std::string escaped;
  for (int i = 0; i < 254; i++) escaped += "\\x41";
  // 254 escapes of four source characters each (1016 source bytes) still store only 254
  // characters.
  ASSERT_EQ(string_const(escaped), leaf::T_STRING);
  EXPECT_EQ(scan_value->len, 254);
}

TEST(Literals, StringOf255IsRefused) {
  // One stored character more than the accepted 254 ends the run.
  EXPECT_RUN_ENDS(string_const(std::string(255, 'x')), 1, "Error: String constant too long!");
}

TEST(Literals, MissingClosingQuote) {
  const std::string message =
      literally("Error: Missing speech mark at end of line or incorrect use of \\ character.");
  // Each piece is a final piece with no closing quote. "\\42" and "\\x22" both store a quote
  // character (octal 42 and hex 22 are both 34), yet an escaped quote does not close the string.
  for (std::string piece : {"abc", "", "ab\\42", "ab\\x22"}) {
    run_ends::Keep column(col);  // the quote moves the column on
    EXPECT_RUN_ENDS(
        {
          begin_string_const();
          end_string(piece.data(), piece.size());
        },
        1, message)
        << piece;
  }
}
