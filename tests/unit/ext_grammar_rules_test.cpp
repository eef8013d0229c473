// The rule numbering of the extended grammar is fixed like that of the
// multitasking one: a moved, dropped or reordered alternative, or a mid-rule
// action that slipped to another place, must never pass unnoticed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/tools/parser_report.h"
#include "tests/unit/grammar_testing.h"

namespace {

using grammar_test::Rule;

// At least one rule of every topic of the grammar, in the order the groups
// stand.
const Rule kRules[] = {
    // Frame, labels, flow, directives and data.
    {1, "$accept", "program $end"},
    {2, "program", ""},
    {5, "line", "opt_label stmt_list NEWLINE"},
    {7, "opt_label", "T_LABEL"},
    {10, "stmt_list", "stmt_list stmt"},
    {13, "cmd", "'{'"},
    {16, "label", "T_VAR"},
    {21, "label_list", "label_list ',' $@1 do_label"},
    {28, "data_list", "data_list ',' data_eeprom"},
    {45, "cmd", "T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label"},
    {47, "cmd", "T_BRANCH cccvvv ',' '(' $@3 label_list ')'"},
    {51, "cmd", "T_ON cccvvv T_GOSUB $@5 gosub_label_list"},
    {72, "cmd", "T_TABLE T_CONST ',' '(' $@7 table_list ')'"},
    // Interrupts and pins.
    {73, "cmd", "T_SETINT T_OFF"},
    {100, "cmd", "T_HIGH cccvvv $@8 high_list"},
    {125, "high_list", "',' cccvvv $@20 high_list"},
    {137, "cmd", "T_HALT T_D"},
    // Conditions and if blocks.
    {139, "cmd", "T_IF $@21 log_list"},
    {150, "log_list", "log_expr T_LOG_AND $@24 log_list"},
    {156, "cmd", "T_ELSE T_IF $@27 log_list_else"},
    {186, "log_operator", "'='"},
    {192, "not_log_operator", "'='"},
    // Timing, analogue, set-up and system statements.
    {195, "cmd", "T_PAUSE cccvvv"},
    {216, "cmd", "T_TOUCH cccvvv ',' T_VAR '-' T_CONST"},
    // Memory access and stacks.
    {269, "cmd", "T_PEEK cccvvv ',' T_VAR $@34 read_list"},
    {308, "read_list", "',' T_WORD T_VAR $@53 read_list"},
    {315, "cmd", "T_PUSH $@56 i2c_list"},
    // Pulses, PWM and sound.
    {330, "cmd", "T_PULSIN cccvvv ',' cccvvv ',' T_VAR"},
    {353, "cmd", "T_TUNE cccvvv ',' cccvvv ',' '(' $@58 i2c_list ')'"},
    {355, "cmd", "T_PWMOUT T_PWMDIV64 ',' T_CONST"},
    // Serial, one-wire and radio.
    {359, "cmd", "T_SERIN cccvvv ',' cccvvv ',' $@59 serv_list"},
    {433, "cmd", "T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR"},
    {441, "ser_list", "ser_list $@100 ',' ser_expr"},
    {464, "serq_list", "',' $@105 serq2_list"},
    {469, "serq2_list", "serq2_list ',' serq_expr"},
    // Assignments, arithmetic, bit operations and swap.
    {472, "assign", "T_VAR '=' cccvvv"},
    {481, "op_list", "op_list math_operator cccvvv"},
    {504, "fixup_var", "T_VAR"},
    {533, "math_operator", "T_NOR"},
    {543, "unary_operator", "T_ATAN"},
    // Select and case.
    {544, "cmd", "T_SELECT T_VAR"},
    {551, "case_list", "case_list ',' $@116 case_exp2"},
    // Do and loop.
    {558, "cmd", "T_DO $@117 do_list"},
    {575, "do_andor", "T_LOG_AND $@123 log_expr2 do_andor"},
    {592, "not_log_expr2", "T_VAR T_BIT cccvvv T_CLEAR"},
    // For, next and exit.
    {593, "cmd", "T_FOR T_VAR '=' cccvvv T_TO cccvvv"},
    {600, "cmd", "T_EXIT"},
    // Key input, infrared, bus transfers and list statements.
    {601, "cmd", "T_KBIN '[' cccvvv ']' ',' T_VAR"},
    {643, "shiftin_pair", "T_VAR '/' cccvvv"},
    {655, "sound_pair", "cccvvv ',' cccvvv"},
    {661, "cmd", "T_LOOKDOWN cccvvv ',' '(' $@145 cv_list ')' ',' $@146 fixup_var"},
    // Bracketed maths.
    {668, "assign", "T_LETT T_VAR '=' $@148 bracket_maths"},
    {674, "inner_maths", "cccvvv"},
};

}  // namespace

TEST(ExtGrammarRules, CountAndPinnedRulesFromTheParserReport) {
  grammar_test::expect_rules_in_report(KV_EXT_PARSER_XML, 674u, kRules);
}

// The ten conflicts that the grammar declares are all resolved by shifting a
// word that could also start the next statement; each shows in the report as
// a reduction that the parser does not take. Rule numbers as above.
TEST(ExtGrammarRules, ConflictsAreTheDeclaredShifts) {
  const std::set<std::pair<int, std::string>> expected = {
      {39, "T_IF"},     // end | end if
      {39, "T_SELECT"}, // end | end select
      {63, "T_VAR"},    // debug | debug var
      {144, "T_VAR"},   // if ... then | then label
      {144, "T_EXIT"},  // if ... then | then exit
      {144, "T_GOTO"},  // if ... then | then goto
      {144, "T_GOSUB"}, // if ... then | then gosub
      {170, "T_IF"},    // else | else if
      {598, "T_VAR"},   // next | next var
      {668, "T_VAR"},   // lett ... | a name after the bracketed maths
  };
  EXPECT_EQ(parser_report_disabled_reductions(KV_EXT_PARSER_XML), expected);
}
