// The scanner's rules as data: a generation's own tables, a chip's patched
// words, and the checks every table passes at compile time.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/diag.h"
#include "frontend/keywords.h"
#include "multitasking/keywords.h"
#include "scan_helpers.h"
#include "tests/unit/run_ends.h"

using scan_test::codes;
using scan_test::kNewline;
using scan_test::literally;
using scan_test::scan_all;

namespace {

constexpr int C = leaf::T_CONST;
constexpr int L = leaf::T_LABEL;
constexpr int V = leaf::T_VAR;
constexpr int NL = kNewline;

// A made-up generation like the legacy one: no pin word, three more
// skipped directive lines, strings end with their line, '@' refused, no
// ">>" and no '[', ']' or '~'.
namespace made_up {
enum : int {
  T_HIGH = 64, T_END = 95, T_LOG_NE = 261, T_LOG_L = 263, T_LOG_G = 265, T_A = 288, T_TITLE = 384
};
constexpr ScanWord kWords[] = {
    {"high", T_HIGH}, {"end", T_END}, {"a", T_A}, {"xor", '^'}, {"#title", T_TITLE},
};
constexpr ScanWord kOperators[] = {
    {"#", '#'}, {"=", '='}, {":", ':'}, {",", ','}, {"<", T_LOG_L}, {">", T_LOG_G}, {"<>", T_LOG_NE},
    {"!=", T_LOG_NE}, {"^", '^'},
};
constexpr const char *kSkipped[] = {"#simtask ", "#slotfile ", "#slot "};
constexpr auto kWordTable = make_word_table(kWords);
constexpr auto kOperatorTable = make_operator_table(kOperators);
constexpr ScanRules kRules{.words = kWordTable.index(),
                           .operators = kOperatorTable.index(),
                           .skipped_lines = kSkipped,
                           .strings_cross_lines = false,
                           .illegal = "[].!?@~\\"};
static_assert(valid_rules(kRules));
}  // namespace made_up

// A later chip of the multitasking generation: outpinsc is a second word
// for portc, touch16 is gone.
constexpr WordPatch kChipPatches[] = {{"outpinsc", T_PORTC}, {"touch16", kDropWord}};
constexpr auto kChipWords =
    patch_words<std::size(mt_words) + std::size(kChipPatches)>(mt_words, kChipPatches);
constexpr ScanRules kChipRules = mt_rules_with(kChipWords.index());
static_assert(kChipWords.find("OutPinsC") == T_PORTC && kChipWords.find("touch16") == kNoWord);

// Runs the scanner with other rules; the process's own rules come back after.
class OtherRules : public testing::Test {
 protected:
  void use(const ScanRules &rules) { scan_rules = &rules; }
  void TearDown() override { scan_rules = saved_; }

 private:
  const ScanRules *saved_ = scan_rules;
};

std::string illegal_at(int line, int column, const std::string &shown) {
  return literally("line# " + std::to_string(line) + ", col# " + std::to_string(column) +
                   "\n\nError: Illegal character: (" + shown + ")");
}

}  // namespace

TEST_F(OtherRules, MadeUpGenerationTakesItsOwnWords) {
  use(made_up::kRules);
  struct Case {
    const char *source;
    std::vector<int> codes;
  } cases[] = {
      {"HIGH end xor ^ #TITLE\n", {made_up::T_HIGH, made_up::T_END, '^', '^', made_up::T_TITLE, NL}},
      {"low readadc10 touch16\n", {V, V, V, NL}},  // words of the other generation are names
      {"end: ends:\n", {made_up::T_END, ':', L, NL}},
      // ">>" is missing: two '>'; "<>" and "!=" are there.
      {">> <> != <<\n", {made_up::T_LOG_G, made_up::T_LOG_G, made_up::T_LOG_NE, made_up::T_LOG_NE,
                         made_up::T_LOG_L, made_up::T_LOG_L, NL}},
  };
  for (const Case &c : cases) EXPECT_EQ(codes(c.source), c.codes) << c.source;
}

// Without the pin word, what it would have matched is names and words.
TEST_F(OtherRules, MadeUpGenerationHasNoPinWord) {
  use(made_up::kRules);
  struct Case {
    const char *source;
    std::vector<int> codes;
  } cases[] = {
      // A.0 is then the chip's predefined constant.
      {"a.0 a_0 ax0 a00\n", {C, V, V, V, NL}},
      {"a 0 a=0,a:0\n", {made_up::T_A, C, made_up::T_A, '=', C, ',', made_up::T_A, ':', C, NL}},
      {"a_0: a.0:\n", {L, C, NL}},
  };
  for (const Case &c : cases) EXPECT_EQ(codes(c.source), c.codes) << c.source;
  std::vector<scan_test::Token> tokens = scan_all("a.0\n");
  EXPECT_EQ(tokens[0].text, "A.0");
  // At the end of the input the word before the '.' is taken, as 'a' is.
  EXPECT_RUN_ENDS(codes("b0 = 1\na.0."), 1, illegal_at(2, 1, "'.' (0x2E)"));
}

TEST_F(OtherRules, MadeUpGenerationSkipsItsDirectiveLines) {
  use(made_up::kRules);
  std::vector<scan_test::Token> tokens =
      scan_all("#slot 1\n#SLOTFILE x ? @\n#simtask \n#sim 1\n#freq m8\nhigh\n");
  ASSERT_EQ(tokens.size(), 7u);
  for (int i = 0; i < 5; i++) EXPECT_EQ(tokens[i].code, NL) << i;
  EXPECT_EQ(tokens[5].code, made_up::T_HIGH);
  EXPECT_EQ(tokens[5].node_line, 5);
  // Without the blank, or as a longer word, it is '#' and a name.
  EXPECT_EQ(codes("#slot\n#slots x\n#title 1\n"),
            (std::vector<int>{'#', V, NL, '#', V, V, NL, made_up::T_TITLE, C, NL}));
}

TEST_F(OtherRules, MadeUpGenerationRefusesItsIllegalCharacters) {
  use(made_up::kRules);
  // Each refused where a statement would have it; '@' also where a name
  // would start with it.
  for (const char *c : {"[", "]", "~", "\\", ".", "!", "?", "@", "@x", "@x:"}) {
    EXPECT_RUN_ENDS(codes("b0 = 1\nb0 " + std::string(c) + " 1\n"), 1, illegal_at(2, 3, prtable_char(c[0]))) << c;
  }
  // The multitasking rules take them.
  use(mt_scan_rules);
  EXPECT_EQ(codes("[ ] ~ @x\n"), (std::vector<int>{'[', ']', T_INV, V, NL}));
}

// A line break right after the opening quote, or after an escaped quote,
// ends the string there without its closing quote; the same sources go on
// with the next line under the multitasking rules.
TEST_F(OtherRules, MadeUpGenerationEndsStringsWithTheirLine) {
  use(made_up::kRules);
  const std::string message =
      "Error: Missing speech mark at end of line or incorrect use of \\ character.";
  EXPECT_RUN_ENDS(codes("b0 = 1\nb0 = \"\nAB\"\n"), 1, literally("b0 = \"\n      ^\nline# 2, col# 6\n\n" + message));
  EXPECT_RUN_ENDS(codes("b0 = \"a\\\"\nb\"\n"), 1, literally("line# 1, col# 9\n\n" + message));
  std::string nuls = "b0 = \"\n" + std::string(3, '\0') + "\"\n";
  EXPECT_RUN_ENDS(codes(nuls), 1, literally("line# 1, col# 6\n\n" + message));
  EXPECT_EQ(codes("b0 = \"AB\" \"a\\\"b\"\n"),
            (std::vector<int>{V, '=', leaf::T_STRING, leaf::T_STRING, NL}));
  use(mt_scan_rules);
  testing::internal::CaptureStdout();
  EXPECT_EQ(codes("b0 = \"\nAB\"\n"), (std::vector<int>{V, '=', leaf::T_STRING, NL}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
}

TEST_F(OtherRules, ChipPatchesChangeOnlyTheChipsWords) {
  // The chip's table: the word added with an existing code, the one dropped.
  EXPECT_EQ(kChipWords.size, std::size(mt_words));
  use(kChipRules);
  EXPECT_EQ(codes("outpinsc OUTPINSC touch16 portc touch\n"),
            (std::vector<int>{T_PORTC, T_PORTC, V, T_PORTC, T_TOUCH, NL}));
  // The generation's own table is untouched.
  use(mt_scan_rules);
  EXPECT_EQ(codes("outpinsc touch16 portc\n"), (std::vector<int>{V, T_TOUCH16, T_PORTC, NL}));
  EXPECT_EQ(mt_scan_rules.words.find("outpinsc", 8), kNoWord);
  // A patch may also give an existing word another code.
  constexpr WordPatch recode[] = {{"TOUCH16", T_TOUCH}};
  auto recoded = patch_words<std::size(mt_words)>(mt_words, recode);
  EXPECT_EQ(recoded.find("touch16"), T_TOUCH);
  EXPECT_EQ(mt_scan_rules.words.find("touch16", 7), T_TOUCH16);
}

// Every row of the multitasking table is found, in any case, among the
// words of its length; texts that are no word are not.
TEST(ScanTables, EveryRowIsFound) {
  for (const ScanWord &row : mt_words) {
    std::string upper = row.text;
    for (char &c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(mt_scan_rules.words.find(row.text, upper.size()), row.code) << row.text;
    EXPECT_EQ(mt_scan_rules.words.find(upper.c_str(), upper.size()), row.code) << upper;
  }
  for (const ScanWord &row : mt_operators)
    EXPECT_EQ(mt_scan_rules.operators.find(row.text, strlen(row.text)), row.code) << row.text;
  for (const char *text : {"hig", "highh", "a.0", "_", "", "readinternaltempx", "abcdefghijklmnopqrst"})
    EXPECT_EQ(mt_scan_rules.words.find(text, strlen(text)), kNoWord) << text;
  // Only the given length counts: "high" within "highway".
  EXPECT_EQ(mt_scan_rules.words.find("highway", 4), T_HIGH);
}

// Every operator character reaches the operator table alone: the scanner's
// class of operator characters holds them all.
TEST_F(OtherRules, EveryOperatorCharacterIsLookedUp) {
  std::vector<std::string> texts;
  for (char c : kOperatorChars) texts.emplace_back(1, c);
  std::vector<ScanWord> rows;
  for (size_t i = 0; i < texts.size(); i++)
    rows.push_back({texts[i].c_str(), 500 + static_cast<int>(i)});
  auto table = build_table<kOperatorChars.size()>(rows, scan_words::operator_shape);
  ScanRules rules{.operators = table.index()};
  use(rules);
  for (size_t i = 0; i < texts.size(); i++)
    EXPECT_EQ(codes(texts[i] + "\n"), (std::vector<int>{500 + static_cast<int>(i), NL})) << texts[i];
}

// A table the scanner could not use is refused (at compile time where it is
// constexpr; here at run time, as an exception).
TEST(ScanTables, FaultyTablesAreRefused) {
  auto words = [](std::vector<ScanWord> rows) { return build_table<8>(rows, scan_words::word_shape); };
  EXPECT_THROW(words({{"high", 1}, {"HIGH", 2}}), std::logic_error);  // twice, in another case
  for (const char *bad : {"", "1st", "a.b", "#", "@x", "high low", "abcdefghijklmnopqrstu"})
    EXPECT_THROW(words({{bad, 1}}), std::logic_error) << bad;
  EXPECT_THROW(words({{"high", 0}}), std::logic_error);
  EXPECT_NO_THROW(words({{"_x1", 1}, {"#x_1", 2}, {"abcdefghijklmnopqrst", 3}}));
  auto operators = [](std::vector<ScanWord> rows) {
    return build_table<8>(rows, scan_words::operator_shape);
  };
  for (const char *bad : {">>=", "a", "$", "\"", ";", " "})
    EXPECT_THROW(operators({{bad, 1}}), std::logic_error) << bad;
  // Patches: a dropped word must exist, and the result must fit.
  constexpr ScanWord base[] = {{"high", 1}, {"low", 2}};
  constexpr WordPatch drop_missing[] = {{"halt", kDropWord}};
  constexpr WordPatch add[] = {{"halt", 3}};
  EXPECT_THROW(patch_words<2>(base, drop_missing), std::logic_error);
  EXPECT_THROW(patch_words<2>(base, add), std::logic_error);
  EXPECT_EQ(patch_words<3>(base, add).find("HALT"), 3);
  // Rules: skipped lines are '#', a word and a blank; an illegal character
  // is no letter, digit or '_', nor an operator of the table.
  auto valid = [](std::vector<const char *> skipped, const char *illegal) {
    ScanRules rules = made_up::kRules;
    rules.skipped_lines = skipped;
    rules.illegal = illegal;
    return valid_rules(rules);
  };
  EXPECT_TRUE(valid({"#slot "}, "@["));
  EXPECT_THROW(valid({"#slot"}, ""), std::logic_error);
  EXPECT_THROW(valid({"slot "}, ""), std::logic_error);
  EXPECT_THROW(valid({"# "}, ""), std::logic_error);
  EXPECT_THROW(valid({}, "_"), std::logic_error);
  EXPECT_THROW(valid({}, "="), std::logic_error);
}
