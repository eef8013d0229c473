// Every statement form of the extended grammar, compiled or refused by name
// by korvelq74: the sources under extended/accepted/ must compile, each form
// of extended/refused.txt must end with its message, no source may reach a
// routine that is not built, and together they must make the parser reduce
// every rule of the grammar, except a rule whose mid-rule action refuses the
// statement before the rule can be reduced.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/forms/examples.h"
#include "tests/forms/form_checks.h"
#include "tests/tools/parser_report.h"

namespace {

// Rules that no source can reduce, by their left side and right side: the
// start rule, which the parser accepts at the end of input without reducing,
// and the assignments to dirsc, since no word is scanned as T_DIRSC (dirsc
// is the name of a variable).
const std::pair<const char *, const char *> kNeverReduced[] = {
    {"$accept", "program $end"},
    {"assign", "T_LET T_DIRSC '=' cccvvv"},
    {"assign", "T_DIRSC '=' cccvvv"},
};

// All examples, compiled once for all the tests of this program.
const std::vector<Compiled> &compiled() {
  static const std::vector<Compiled> all = compile_examples(KV_FORMS_DIR, KV_FORMS_TOOL);
  return all;
}

std::vector<std::string> symbols(const std::string &rhs) {
  std::istringstream in(rhs);
  std::vector<std::string> all;
  for (std::string symbol; in >> symbol;) all.push_back(symbol);
  return all;
}

}  // namespace

TEST(ExtForms, AcceptedSourcesCompile) { expect_accepted_sources_compile(compiled()); }

TEST(ExtForms, RefusedFormsEndWithTheirMessageOnTheirLine) { expect_refused_forms_on_their_line(compiled()); }

TEST(ExtForms, NoFormReachesARoutineThatIsNotBuilt) {
  for (const Compiled &c : compiled()) {
    SCOPED_TRACE(c.example.name);
    EXPECT_EQ(c.outcome.err.find("Internal error"), std::string::npos) << c.outcome.err;
  }
}

// Every rule is reduced by some example; a rule that none reduces holds a
// mid-rule action that some example reaches, and every example that reaches
// it is refused there (so the routine behind it refuses the form).
TEST(ExtForms, EveryRuleIsReducedOrRefusedByItsMidRuleAction) {
  std::set<int> reduced = reduced_rules(compiled());
  std::map<int, std::string> rhs = parser_report_rules(KV_PARSER_XML);
  std::map<int, std::string> lhs = parser_report_left_sides(KV_PARSER_XML);
  ASSERT_FALSE(rhs.empty());
  std::map<std::string, int> mid_rule;  // "$@N" by its rule
  for (const auto &[rule, side] : lhs)
    if (side.rfind("$@", 0) == 0) mid_rule[side] = rule;
  for (const auto &[rule, text] : rhs) {
    if (reduced.count(rule)) continue;
    bool never = false;
    for (const auto &[left, right] : kNeverReduced) never |= lhs[rule] == left && text == right;
    if (never) continue;
    SCOPED_TRACE("rule " + std::to_string(rule) + " " + lhs[rule] + ": " + text);
    int refusing = 0;
    for (const std::string &symbol : symbols(text)) {
      auto at = mid_rule.find(symbol);
      if (at == mid_rule.end() || !reduced.count(at->second)) continue;
      refusing++;
      for (const Compiled &c : compiled()) {
        if (!c.outcome.rules.count(at->second)) continue;
        SCOPED_TRACE(c.example.name + ": " + c.example.source);
        EXPECT_TRUE(c.example.refused) << "reaches " << symbol << " and compiles";
      }
    }
    EXPECT_GT(refusing, 0) << "never reduced";
  }
}
