// The rule numbering of the grammar is fixed: statement actions are cited by
// rule number, and a reordered or dropped alternative must never slip in.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "tests/tools/parser_report.h"
#include "tests/unit/grammar_testing.h"

#include "multitasking/trace.h"

using mt::grammar_rule_count;
using mt::grammar_rule_lhs;
using mt::grammar_rule_length;

namespace {

using grammar_test::Rule;

// These rules are pinned by number. A mid-rule action appears as an empty rule named $@N, numbered
// just before the rule that holds it: rule 15 ($@1) precedes rule 16.
const Rule kRules[] = {
    {1, "$accept", "program $end"},
    {2, "program", ""},
    {3, "program", "program line"},
    {5, "line", "opt_label stmt_list NEWLINE"},
    {7, "opt_label", "T_LABEL"},
    {10, "stmt_list", "stmt_list stmt"},
    {13, "cmd", "'{'"},
    {15, "$@1", ""},
    {16, "cmd", "T_BRANCH cccvvv ',' '(' $@1 label_list ')'"},
    {19, "$@3", ""},
    {20, "cmd", "T_ON cccvvv T_GOSUB $@3 gosub_label_list"},
    {34, "cmd", "T_DEBUG"},
    {35, "cmd", "T_DEBUG T_VAR"},
    {50, "cmd", "T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv"},
    {88, "cmd", "T_DO $@11 do_list"},
    {100, "$@17", ""},
    {142, "cmd", "T_TOUCH cccvvv ',' T_VAR"},
    {143, "cmd", "T_TOUCH cccvvv ',' T_VAR '-' T_CONST"},
    {148, "cmd", "T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR"},
    {149, "cmd", "T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR"},
    {200, "cmd", "T_SETUPTIMER T_OFF"},
    {250, "cmd", "T_READREVISION T_VAR"},
    {279, "cmd", "T_ULTRA cccvvv ',' cccvvv ',' T_VAR"},
    {280, "cmd", "T_ULTRA cccvvv ',' T_VAR"},
    {300, "$@59", ""},
    {350, "cmd", "T_SERRCV '[' cccvvv ',' label ']' ',' $@84 serv_list"},
    {372, "$@97", ""},
    {373, "cmd", "T_SEROUT T_A0 ',' T_CONST ',' '(' $@97 ser_list ')'"},
    {376, "$@99", ""},
    {380, "$@101", ""},
    {381, "cmd", "T_RFOUT cccvvv ',' '(' $@101 rfout_list ')'"},
    {382, "cmd", "T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR"},
    {400, "cmd", "T_PUSHVAR_POP"},
    {430, "$@111", ""},
    {450, "$@117", ""},
    {480, "gosub_label_list", "gosub_label_list ',' $@124 do_gosub_label"},
    {500, "math_operator", "'|'"},
    {520, "rfout_expr", "T_STRING"},
    {540, "read_list", "',' T_WORD T_VAR $@130 read_list"},
    {560, "serq3_list", ""},
    {580, "shiftin_pair", "T_VAR '/' cccvvv"},
    {600, "do_notandor", "T_LOG_OR $@146 not_log_expr2 do_notandor"},
    {620, "log_list_else", "not_log_expr T_LOG_OR $@152 log_list_else"},
    {640, "log_expr2", "T_VAR T_BIT cccvvv T_SET"},
    {660, "not_log_operator", "T_LOG_L"},
    {668, "data_eeprom", "T_STRING"},
};

// An empty right side such as $@1 counts 0 words, which matches the length of an empty rule.
int words(const std::string &text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) n++;
  return n;
}

}  // namespace

// The count and each pinned rule's left side and length come from the parser's own tables, so a
// reordered or dropped alternative shifts a number and fails here.
TEST(GrammarRules, NumbersLeftSidesAndLengthsFromTheParserTables) {
  EXPECT_EQ(grammar_rule_count(), 668);
  for (const Rule &r : kRules) {
    SCOPED_TRACE(r.number);
    EXPECT_STREQ(grammar_rule_lhs(r.number), r.lhs);
    int length = words(r.rhs);
    if (r.number == 1) length = 2;
    EXPECT_EQ(grammar_rule_length(r.number), length);
  }
}

// The report's left sides agree with the parser's tables too.
TEST(GrammarRules, RightHandSidesFromTheParserReport) {
  // The bison report must hold exactly 668 rules, and each pinned rule's sides must match as text,
  // symbol order included.
  grammar_test::expect_rules_in_report(KV_PARSER_XML, 668u, kRules);
}
