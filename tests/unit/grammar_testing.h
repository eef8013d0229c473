// Helpers of the tests of a grammar: a rule by its number and both sides,
// checked against the report that bison writes, and the names that a pattern
// finds in the grammar's text.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>

#include "tests/tools/parser_report.h"

namespace grammar_test {

// Rule numbers count the start rule as 1; each mid-rule action is a rule of
// its own just before the rule that holds it.
struct Rule {
  int number;
  const char *lhs;
  const char *rhs;
};

// The report holds `count` rules, each pinned rule at its number with both
// its sides.
inline void expect_rules_in_report(const std::string &xml_path, size_t count, std::span<const Rule> pinned) {
  std::map<int, std::string> rhs = parser_report_rules(xml_path);
  std::map<int, std::string> lhs = parser_report_left_sides(xml_path);
  ASSERT_EQ(rhs.size(), count);
  for (const Rule &r : pinned) {
    SCOPED_TRACE(r.number);
    EXPECT_EQ(lhs[r.number], r.lhs);
    EXPECT_EQ(rhs[r.number], r.rhs);
  }
}

// What the pattern's first group captures, at every match in the text.
inline std::set<std::string> matches(const std::string &text, const char *pattern) {
  std::set<std::string> names;
  std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

}  // namespace grammar_test
