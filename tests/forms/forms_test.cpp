// Every statement form of the grammar, compiled or refused by name: the
// sources under accepted/ must compile, each form of refused.txt must end
// with its message, and together they must make the parser reduce every
// rule of the grammar except the few listed below, which no source can.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "tests/forms/examples.h"
#include "tests/forms/form_checks.h"
#include "tests/tools/parser_report.h"

#include "multitasking/trace.h"

using mt::grammar_rule_count;
using mt::grammar_rule_lhs;
using mt::grammar_rule_length;

namespace {

// The rules that no source reduces. A rule's `refused_at` is the mid-rule
// action (an empty rule "$@N") that refuses the statement before the rule
// can be reduced.
constexpr char kHspiout[] = "'hspiout' command not supported by this chip!";
constexpr char kHspiin[] = "'hspiin' command not supported by this chip!";
constexpr char kPrefix[] = "prefix slave address not supported by this chip!";
constexpr char kPorta[] = "'porta' command not supported by this chip!";
constexpr char kPortc[] = "'portc' command not supported by this chip!";
constexpr char kGet[] = "'get' command not supported by this chip!";
constexpr char kPut[] = "'put' command not supported by this chip!";
constexpr char kUniin[] = "'uniin' command not supported by this chip!";
constexpr char kUniout[] = "'uniout' command not supported by this chip!";
constexpr char kShiftin[] = "'shiftin' command not supported directly, use routines within manual";
constexpr char kShiftout[] = "'shiftout' command not supported directly, use routines within manual";
constexpr char kUnary[] = "unary mathematics command not supported by this chip!";

const Unreduced kUnreduced[] = {
    // The start rule: the parser accepts at the end of input without reducing it.
    {1, "$accept", 0, nullptr},
    // high portb / portc ... and low portb / portc ...
    {74, "cmd", 73, "'high portb' command not supported by this chip!"},
    {76, "cmd", 75, "'high portc' command not supported by this chip!"},
    {131, "cmd", 130, "'low portb' command not supported by this chip!"},
    {133, "cmd", 132, "'low portc' command not supported by this chip!"},
    // elseif porta, else if porta, elseif portc, else if portc, if portc, if porta
    {97, "cmd", 96, kPorta},
    {99, "cmd", 98, kPorta},
    {101, "cmd", 100, kPortc},
    {103, "cmd", 102, kPortc},
    {117, "cmd", 116, kPortc},
    {119, "cmd", 118, kPorta},
    // readi2c and writei2c with a bracketed slave address
    {181, "cmd", 180, kPrefix},
    {185, "cmd", 184, kPrefix},
    {189, "cmd", 188, kPrefix},
    {191, "cmd", 190, kPrefix},
    // hspiout (list), hspiin (list)
    {195, "cmd", 194, kHspiout},
    {197, "cmd", 196, kHspiin},
    // get a, v ... and get a, word w ...; put a, b ... and put a, word w ...
    {227, "cmd", 226, kGet},
    {229, "cmd", 228, kGet},
    {261, "cmd", 260, kPut},
    {263, "cmd", 262, kPut},
    // owin, uniin (two forms), owout, uniout with a list (two forms)
    {307, "cmd", 306, "'owin' command not supported by this chip!"},
    {309, "cmd", 308, kUniin},
    {311, "cmd", 310, kUniin},
    {366, "cmd", 365, "'owout' command not supported by this chip!"},
    {369, "cmd", 368, kUniout},
    {371, "cmd", 370, kUniout},
    // serout a.0, ...
    {373, "cmd", 372, "'serout sertxd' command not supported, use 'serout PORT.PIN'!"},
    // push list, pop list
    {394, "cmd", 393, "'push' command not supported by this chip!"},
    {396, "cmd", 395, "'pop' command not supported by this chip!"},
    // shiftin and shiftout, and their lists, read only after the refusal
    {409, "cmd", 408, kShiftin},
    {577, "shiftin_list", 408, kShiftin},
    {578, "$@140", 408, kShiftin},
    {579, "shiftin_list", 408, kShiftin},
    {580, "shiftin_pair", 408, kShiftin},
    {581, "shiftin_pair", 408, kShiftin},
    {411, "cmd", 410, kShiftout},
    {582, "shiftout_list", 410, kShiftout},
    {583, "$@141", 410, kShiftout},
    {584, "shiftout_list", 410, kShiftout},
    {585, "shiftout_pair", 410, kShiftout},
    {586, "shiftout_pair", 410, kShiftout},
    // x = unary a ..., let x = unary a ...
    {431, "assign", 430, kUnary},
    {449, "assign", 448, kUnary},
    // let dirsc = a, dirsc = a: no word is scanned as T_DIRSC (dirsc is the
    // name of a variable).
    {466, "assign", 0, nullptr},
    {467, "assign", 0, nullptr},
};

// All examples, compiled once for all the tests of this program.
const std::vector<Compiled> &compiled() {
  static const std::vector<Compiled> all = compile_examples(KV_FORMS_DIR, KV_FORMS_TOOL);
  return all;
}

}  // namespace

TEST(Forms, AcceptedSourcesCompile) { expect_accepted_sources_compile(compiled()); }

TEST(Forms, RefusedFormsEndWithTheirMessageOnTheirLine) { expect_refused_forms_on_their_line(compiled()); }

// Every rule is reduced by some example, except the listed ones, which none
// may reduce (a listed rule that is reduced has been mended: drop it).
TEST(Forms, EveryRuleIsReducedButTheListedOnes) {
  std::map<int, std::string> rhs = parser_report_rules(KV_PARSER_XML);
  std::map<int, std::string> rules;
  for (int rule = 1; rule <= grammar_rule_count(); rule++)
    rules[rule] = std::string(grammar_rule_lhs(rule)) + ": " + rhs[rule];
  expect_reduced_but_listed(compiled(), rules, kUnreduced);
}

// A listed rule that a mid-rule action refuses: some example reaches that
// action, and every example that reaches it ends with its refusal.
TEST(Forms, ListedRulesAreRefusedByTheirMidRuleAction) {
  for (const Unreduced &u : kUnreduced) {
    SCOPED_TRACE("rule " + std::to_string(u.rule));
    EXPECT_STREQ(grammar_rule_lhs(u.rule), u.lhs);
    if (u.refused_at == 0) continue;
    EXPECT_EQ(strncmp(grammar_rule_lhs(u.refused_at), "$@", 2), 0) << grammar_rule_lhs(u.refused_at);
    EXPECT_EQ(grammar_rule_length(u.refused_at), 0);
    expect_reaching_examples_refused(compiled(), u.refused_at, u.message);
  }
}
