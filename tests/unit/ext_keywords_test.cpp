// The extended scanner's keyword tables against the grammar's own tokens and
// the codes the scanner must return.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "extended/keywords.h"

namespace {

std::map<std::string, int> as_map(std::span<const ScanWord> rows) {
  std::map<std::string, int> map;
  for (const ScanWord &row : rows) map[row.text] = row.code;
  return map;
}

const std::map<std::string, int> &words() {
  static const auto map = as_map(ext_words);
  return map;
}

const std::map<std::string, int> &operators() {
  static const auto map = as_map(ext_operators);
  return map;
}

// Token numbers of the terminals that the grammar declares, from its report.
std::set<int> grammar_tokens() {
  std::ifstream in(KV_EXT_PARSER_XML);
  std::stringstream all;
  all << in.rdbuf();
  std::string xml = all.str();
  std::set<int> tokens;
  std::regex term_re("<terminal symbol-number=\"\\d+\" token-number=\"(\\d+)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), term_re); it != std::sregex_iterator(); ++it)
    tokens.insert(std::stoi((*it)[1]));
  return tokens;
}

}  // namespace

TEST(ExtKeywords, RowsAreUniqueAndOfTheirKind) {
  EXPECT_EQ(words().size(), std::size(ext_words)) << "a word is listed twice";
  EXPECT_EQ(operators().size(), std::size(ext_operators)) << "an operator is listed twice";
  for (auto &[word, code] : words()) {
    SCOPED_TRACE(word);
    for (size_t i = 0; i < word.size(); i++) {
      unsigned char c = word[i];
      EXPECT_TRUE(std::islower(c) || std::isdigit(c) || c == '_' || (c == '#' && i == 0));
    }
  }
  for (auto &[text, code] : operators()) {
    SCOPED_TRACE(text);
    for (unsigned char c : text) EXPECT_FALSE(std::isalnum(c) || c == '_');
  }
}

// Every code of the tables is a token of the grammar, and every token of the
// grammar but the literals, the line end and the two that no word returns is
// reached by some word or operator.
TEST(ExtKeywords, CodesAreExactlyTheGrammarsScannedTokens) {
  // End of input, the four literal kinds, the parser's error and undefined
  // tokens, the line end, T_DATA and T_DIRSC.
  const std::set<int> not_scanned = {0, 1, 2, 3, 4, 256, 257, 258, 286, 305};
  std::set<int> expected;
  for (int token : grammar_tokens())
    if (!not_scanned.count(token)) expected.insert(token);
  std::set<int> codes;
  for (auto &[text, code] : words()) codes.insert(code);
  for (auto &[text, code] : operators()) codes.insert(code);
  EXPECT_EQ(codes, expected);
}

TEST(ExtKeywords, CodesOfThisGeneration) {
  const std::map<std::string, int> word_codes = {
      {"high", 64},      {"switchon", 64},   {"input", 66},      {"irin", 96},     {"count", 122},
      {"end", 127},      {"touch16", 407},   {"touch10", 407},   {"xor", 94},      {"is", '='},
      {"neg", '-'},      {"data", 285},      {"eeprom", 285},    {"hi2cout", 112}, {"readpinsc", 373},
      {"#title", 435},   {"_backup_clr_pop", 417}, {"thisisdummyunary", 126}, {"and", 259},
  };
  for (auto &[word, code] : word_codes) {
    SCOPED_TRACE(word);
    ASSERT_TRUE(words().count(word));
    EXPECT_EQ(words().at(word), code);
  }
  const std::map<std::string, int> operator_codes = {
      {"^", 94}, {"//", '%'}, {"!=", 261}, {"=<", 262}, {"~", 354}, {"[", 91}, {"}", 125},
  };
  for (auto &[text, code] : operator_codes) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(operators().count(text));
    EXPECT_EQ(operators().at(text), code);
  }
}

TEST(ExtKeywords, MultitaskingOnlyWordsAreNames) {
  for (const char *word :
       {"_peek", "_poke", "_secretpeek", "_secretpoke", "_sticky_task", "_run", "_secretrun", "pause_int", "all"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(words().count(word));
  }
}
