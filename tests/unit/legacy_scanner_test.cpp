// The scanner with the legacy generation's rules (korvelq33): its words, the
// lines it skips, strings that end with their line, "#gosubs" that skips its
// own line only, and the characters it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chips/legacy/q33.h"
#include "legacy/parser.hpp"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

using scan_test::codes;
using scan_test::kNewline;
using scan_test::literally;
using scan_test::scan_all;

namespace {

class LegacyScanner : public testing::Test {
 protected:
  void SetUp() override { install(q33); }
};

}  // namespace

TEST_F(LegacyScanner, WordsAndOperators) {
  EXPECT_EQ(codes("HIGH high.1 Xor ** <> =< goto\n"),
            (std::vector<int>{T_HIGH, T_VAR, '^', T_MULT_H, T_LOG_NE, T_LOG_LE, T_GOTO, kNewline}));
  // No pin word: A.0 is a name.
  EXPECT_EQ(codes("a.0 a\n"), (std::vector<int>{T_VAR, T_A, kNewline}));
}

TEST_F(LegacyScanner, SkippedLinesKeepTheLineNumbers) {
  auto tokens = scan_all("#FREQ M8\n#simtask 1\n#slot 1\n#slotfile x\n#sim 3\nend\n");
  ASSERT_EQ(tokens.size(), 7u);
  EXPECT_EQ(tokens[5].code, T_END);
  EXPECT_EQ(tokens[5].node_line, 5);
}

// "#slot" without its blank is no skipped line.
TEST_F(LegacyScanner, SlotWithoutBlank) {
  EXPECT_EQ(codes("#slot\n"), (std::vector<int>{'#', T_VAR, kNewline}));
}

// "#gosubs" at the line end skips its own line only; with text after it, the
// rest of its line.
TEST_F(LegacyScanner, GosubsSkipsItsOwnLine) {
  auto tokens = scan_all("#gosubs\nend\n#gosubs 5 end\nend\n");
  std::vector<int> got;
  for (const auto &t : tokens) got.push_back(t.code);
  EXPECT_EQ(got, (std::vector<int>{kNewline, T_END, kNewline, kNewline, T_END, kNewline}));
  EXPECT_EQ(tokens[1].node_line, 1);
  EXPECT_EQ(tokens[4].node_line, 3);
}

TEST_F(LegacyScanner, CharacterConstantOnlyAtTheLineEnd) {
  auto tokens = scan_all("'\\101'\n'\\101' \n");
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].code, T_CONST);
  EXPECT_EQ(tokens[0].value, 65);
  EXPECT_EQ(tokens[2].code, kNewline);
}

TEST_F(LegacyScanner, StringsEndWithTheirLine) {
  const std::string missing = "Missing speech mark at end of line or incorrect use of \\ character.";
  for (const char *source : {"\"abc\n", "\"\n", "\"a\\\"\n"}) {
    SCOPED_TRACE(source);
    EXPECT_RUN_ENDS(codes(source), 1, literally(missing));
  }
  auto tokens = scan_all("\"ab\" \"c\"\n");
  EXPECT_EQ(tokens[0].code, T_STRING);
  EXPECT_EQ(tokens[0].text, "ab");
  EXPECT_EQ(tokens[1].code, T_CONST);
  EXPECT_EQ(tokens[1].value, 'c');
}

TEST_F(LegacyScanner, IllegalCharacters) {
  struct Case {
    const char *source;
    const char *shown;
  };
  const Case cases[] = {
      {"@\n", "'@' (0x40)"}, {"x!\n", "'!' (0x21)"}, {"[\n", "'[' (0x5B)"}, {"]\n", "']' (0x5D)"},
      {".\n", "'.' (0x2E)"}, {"?\n", "'?' (0x3F)"},  {"~\n", "'~' (0x7E)"}, {"\\\n", "'\\' (0x5C)"},
      {"x\r\n", "'^M' (0x0D)"}, {"\xe9\n", "(0xE9)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_RUN_ENDS(codes(c.source), 1, literally(std::string("Illegal character: (") + c.shown + ")"));
  }
  // 0x91 starts a comment; "!=" is an operator.
  EXPECT_EQ(codes("\x91 x\nb0 != 1\n"), (std::vector<int>{kNewline, T_VAR, T_LOG_NE, T_CONST, kNewline}));
}
