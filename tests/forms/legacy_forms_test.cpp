// Every statement form of the legacy grammar, compiled or refused by name by
// korvelq33: the sources under legacy/accepted/ must compile, each form of
// legacy/refused.txt must end with its message, and together they must make
// the parser reduce every rule of the grammar except those listed below,
// which only a refused form leads to (no action of the build is left
// unbuilt: a rule that a source reduces runs its action, and the refused
// form's rule is reduced before its refusal ends the run).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/forms/examples.h"
#include "tests/forms/form_checks.h"
#include "tests/tools/parser_report.h"

namespace {

constexpr char kRfout[] = "'rfout' command not supported by this chip, use KVB655 instead";
constexpr char kReadi2c[] = "'readi2c' command not supported by this chip!";
constexpr char kWritei2c[] = "'writei2c' command not supported by this chip!";

const Unreduced kUnreduced[] = {
    // The start rule: the parser accepts at the end of input without reducing it.
    {1, "$accept", 0, nullptr},
    // elseif porta, else if porta, if porta
    {76, "cmd", 75, "'elseif porta' command not supported by this chip!"},
    {78, "cmd", 77, "'else if porta' command not supported by this chip!"},
    {98, "cmd", 97, "'if porta' command not supported by this chip!"},
    // input, output and reverse with their pin lists
    {100, "cmd", 99, "'Input' command not supported by this chip!"},
    {117, "cmd", 116, "'Output' command not supported by this chip!"},
    {204, "cmd", 203, "'Reverse' command not supported by this chip!"},
    // rfout and its list
    {128, "cmd", 127, kRfout},
    {311, "rfout_list", 127, kRfout},
    {312, "$@68", 127, kRfout},
    {313, "rfout_list", 127, kRfout},
    {314, "rfout_expr", 127, kRfout},
    {315, "rfout_expr", 127, kRfout},
    // readi2c (with and without an address) and writei2c, and the list of readi2c
    {150, "cmd", 149, kReadi2c},
    {152, "cmd", 151, kReadi2c},
    {154, "cmd", 153, kWritei2c},
    {156, "cmd", 155, kWritei2c},
    {327, "i2cin_list", 149, kReadi2c},
    {328, "$@71", 149, kReadi2c},
    {329, "i2cin_list", 149, kReadi2c},
    {330, "i2cin_expr", 149, kReadi2c},
};

// All examples, compiled once for all the tests of this program.
const std::vector<Compiled> &compiled() {
  static const std::vector<Compiled> all = compile_examples(KV_FORMS_DIR, KV_FORMS_TOOL);
  return all;
}

}  // namespace

TEST(LegacyForms, AcceptedSourcesCompile) { expect_accepted_sources_compile(compiled()); }

TEST(LegacyForms, RefusedFormsEndWithTheirMessageOnTheirLine) { expect_refused_forms_on_their_line(compiled()); }

// Every rule is reduced by some example, except the listed ones, which none
// may reduce (a listed rule that is reduced has been mended: drop it).
TEST(LegacyForms, EveryRuleIsReducedButTheListedOnes) {
  std::map<int, std::string> rhs = parser_report_rules(KV_PARSER_XML);
  std::map<int, std::string> lhs = parser_report_left_sides(KV_PARSER_XML);
  ASSERT_FALSE(rhs.empty());
  std::map<int, std::string> rules;
  for (const auto &[rule, right] : rhs) rules[rule] = lhs[rule] + ": " + right;
  expect_reduced_but_listed(compiled(), rules, kUnreduced);
}

// A listed rule follows a refusal: some example reaches the refusing rule,
// and every example that reaches it ends with its refusal.
TEST(LegacyForms, ListedRulesFollowARefusal) {
  std::map<int, std::string> lhs = parser_report_left_sides(KV_PARSER_XML);
  for (const Unreduced &u : kUnreduced) {
    SCOPED_TRACE("rule " + std::to_string(u.rule));
    EXPECT_EQ(lhs[u.rule], u.lhs);
    if (u.refused_at == 0) continue;
    expect_reaching_examples_refused(compiled(), u.refused_at, u.message);
  }
}
