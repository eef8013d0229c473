// The legacy scanner's words and operators: their token codes, and that they
// and the grammar's terminals cover each other.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>

#include "legacy/keywords.h"
#include "tests/tools/parser_report.h"

using leg::ScanWord;

namespace {

// Wraps each table and its count in a span so that range-for and code_of treat words and operators
// alike.
std::span<const ScanWord> words() { return {leg::legacy_words, leg::legacy_word_count}; }
std::span<const ScanWord> operators() { return {leg::legacy_operators, leg::legacy_operator_count}; }

// Linear search by exact text; it returns -1 when no entry matches, which the illegal-character
// and directive tests rely on to prove absence.
int code_of(std::span<const ScanWord> table, const std::string &text) {
  for (const ScanWord &w : table)
    if (text == w.text) return w.code;
  return -1;
}

}  // namespace

TEST(LegacyKeywords, WordsAndOperatorsGiveTheirCodes) {
  // Several texts share one code: "high" and "switchon" both give 64, and "data" and "eeprom" both
  // give 279. These spot checks therefore cover aliases as well as distinct words.
  const std::map<std::string, int> spot_words = {
      {"high", 64},       {"switchon", 64}, {"switchoff", 65}, {"pot", 71},        {"call", 78},
      {"return", 91},     {"sleep", 93},    {"xor", 94},       {"end", 95},        {"is", 61},
      {"and", 259},       {"xnor", 271},    {"debug", 274},    {"data", 279},      {"eeprom", 279},
      {"a", 288},         {"readowtemp", 293}, {"hi2cin", 303}, {"slavei2c", 305}, {"porta", 311},
      {"stop", 323},      {"outpins", 350}, {"hpwmout", 355},  {"run", 374},       {"#terminal", 377},
      {"downto", 380},    {"#title", 384}};
  for (auto &[text, code] : spot_words) EXPECT_EQ(code_of(words(), text), code) << text;
  // "//" and "%" both map to 37, so either spelling yields the same token.
  const std::map<std::string, int> spot_operators = {
      {"//", 37}, {"%", 37}, {"^", 94},   {"!=", 261}, {"=<", 262}, {"<", 263},
      {"=>", 264}, {">", 265}, {"**", 268}, {"^/", 271}, {"|/", 272}, {"&/", 273}};
  for (auto &[text, code] : spot_operators) EXPECT_EQ(code_of(operators(), text), code) << text;
}

TEST(LegacyKeywords, WordsAreLowerCaseAndUnique) {
  std::set<std::string> seen;
  for (const ScanWord &w : words()) {
    for (const char *c = w.text; *c; c++) EXPECT_FALSE(isupper(static_cast<unsigned char>(*c))) << w.text;
    EXPECT_TRUE(seen.insert(w.text).second) << w.text;
  }
  // One set spans both tables, so an operator may not repeat a word's text either.
  for (const ScanWord &w : operators()) EXPECT_TRUE(seen.insert(w.text).second) << w.text;
}

// Every code the scanner returns is a terminal of the legacy grammar, and
// every terminal but the literals and the line end has a word or operator.
TEST(LegacyKeywords, ScannerAndGrammarAgreeOnTheTokens) {
  // Terminal code to its name, as the grammar's report lists them.
  std::map<int, std::string> terminals = parser_report_terminals(KV_LEGACY_PARSER_XML);
  std::set<int> scanned;
  for (auto table : {words(), operators()})
    for (const ScanWord &w : table) {
      EXPECT_TRUE(terminals.count(w.code)) << w.text;
      scanned.insert(w.code);
    }
  for (auto &[code, name] : terminals) {
    // These tokens carry values read from the source text rather than fixed spellings, so no table
    // entry can stand for them.
    bool literal = name == "T_CONST" || name == "T_LABEL" || name == "T_STRING" || name == "T_VAR";
    if (!literal && name != "NEWLINE") {
      EXPECT_TRUE(scanned.count(code)) << name;
    }
  }
}

TEST(LegacyKeywords, IllegalCharactersStartNoOperator) {
  // Compared as a whole, so adding or removing any character changes this expectation. Each
  // character is then checked to have no single-character operator.
  EXPECT_STREQ(leg::legacy_illegal_chars, "[].!?@~\\");
  for (const char *c = leg::legacy_illegal_chars; *c; c++)
    EXPECT_EQ(code_of(operators(), std::string(1, *c)), -1) << *c;
}

TEST(LegacyKeywords, SkippedDirectivesEndInOneBlank) {
  std::set<std::string> skipped(leg::legacy_skipped_directives,
                                leg::legacy_skipped_directives + leg::legacy_skipped_directive_count);
  EXPECT_EQ(skipped, (std::set<std::string>{"#sim ", "#simtask ", "#slotfile ", "#slot ", "#freq "}));
  EXPECT_STREQ(leg::legacy_gosubs_directive, "#gosubs");
  // Each directive ends in one blank, and substr drops it: "#sim " becomes "#sim", which must not
  // be a scanner word.
  for (const std::string &d : skipped) EXPECT_EQ(code_of(words(), d.substr(0, d.size() - 1)), -1) << d;
}
