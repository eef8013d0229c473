// The master table of the legacy grammar's actions: one action for every
// rule, the master's refusals at the rule numbers the chip profiles name, and
// the parser running its reductions through the table.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chips/legacy/q33.h"
#include "frontend/node.h"
#include "legacy/actions.h"
#include "legacy/parser.hpp"
#include "legacy/profile.h"
#include "tests/tools/parser_report.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

using leg::kLegacyRuleCount;
using leg::legacy_master_actions;

namespace {

// Enough values for the longest rule (the button statement's 15 symbols).
struct Values {
  node *v[16] = {};
};

std::vector<std::string> words(const std::string &text) {
  std::istringstream in(text);
  std::vector<std::string> all;
  for (std::string w; in >> w;) all.push_back(w);
  return all;
}

const char *const kNotSupported = "command not supported by this chip";

struct CitedRefusal {
  int rule;
  const char *message;  // a pattern of the message
};

// Every statement the master refuses outright, by the number of the action
// that refuses it (a mid-rule action where the refusal comes before a list).
const CitedRefusal kRefusals[] = {
    {45, "'setint or' command not supported by this chip!"},
    {46, "'setint not' command not supported by this chip!"},
    {60, "'Forward' command not supported by this chip!"},
    {61, "'Backward' command not supported by this chip!"},
    {62, "'Halt' command not supported by this chip!"},
    {63, "'Forward' command not supported by this chip!"},
    {64, "'Backward' command not supported by this chip!"},
    {65, "'Halt' command not supported by this chip!"},
    {75, "'elseif porta' command not supported by this chip!"},
    {77, "'else if porta' command not supported by this chip!"},
    {97, "'if porta' command not supported by this chip!"},
    {99, "'Input' command not supported by this chip!"},
    {116, "'Output' command not supported by this chip!"},
    {120, "'Pot' command not supported by this chip!"},
    {121, "'calibadc' command not supported by this chip!"},
    {122, "'calibadc10' command not supported by this chip!"},
    {123, kNotSupported}, {124, kNotSupported}, {125, kNotSupported}, {126, kNotSupported},
    {127, "'rfout' command not supported by this chip, use KVB655 instead"},
    {129, "'rfin' command not supported by this chip, use KVB655 instead"},
    {130, kNotSupported}, {131, kNotSupported}, {132, kNotSupported}, {133, kNotSupported},
    {134, kNotSupported}, {135, kNotSupported}, {136, kNotSupported}, {137, kNotSupported},
    {138, kNotSupported}, {139, kNotSupported}, {140, kNotSupported}, {141, kNotSupported},
    {144, "'infrain' command not supported by this chip!"},
    {147, "'keyin' command not supported by this chip!"},
    {148, "'keyled' command not supported by this chip!"},
    {149, "'readi2c' command not supported by this chip!"},
    {153, "'writei2c' command not supported by this chip!"},
    {155, "'writei2c' command not supported by this chip!"},
    {157, "'i2cslave' command not supported by this chip!"},
    {158, "'hi2csetup' command not supported by this chip!"},
    {159, "i2c 'slave mode' is not supported by this chip!"},
    {160, "'resetowclk' command not supported by this chip!"},
    {161, "'readowclk' command not supported by this chip!"},
    {177, "'pwmduty' command not supported by this chip, use pwmout!"},
    {182, "'pwmdiv64' command not supported by this chip!"},
    {187, "'pwmdiv64' command not supported by this chip!"},
    {195, "'PWM' command not supported by this chip!"},
    {201, "'Readmem' command not supported by this chip!"},
    {203, "'Reverse' command not supported by this chip!"},
    {244, "'Writemem' command not supported by this chip!"},
};

// Codes that the operator rules give their node, by the operator's token.
const std::map<std::string, int> kMathCodes = {
    {"'-'", 2}, {"'+'", 3}, {"'*'", 4}, {"T_MULT_H", 5}, {"'%'", 6}, {"'/'", 7},
    {"T_ANDNOT", 8}, {"T_LOG_AND", 9}, {"'&'", 9}, {"T_ORNOT", 10}, {"T_LOG_OR", 11}, {"'|'", 11},
    {"T_XORNOT", 12}, {"'^'", 13}, {"T_MIN", 14}, {"T_MAX", 15}};
const std::map<std::string, int> kCompareCodes = {
    {"'='", 4}, {"T_LOG_NE", 3}, {"T_LOG_LE", 5}, {"T_LOG_GE", 6}, {"T_LOG_G", 2}, {"T_LOG_L", 1}};
constexpr int kNegate = 7;

}  // namespace

TEST(LegacyActions, EveryRuleHasAnAction) {
  for (int n = 1; n < kLegacyRuleCount; n++) EXPECT_NE(legacy_master_actions.rule[n], nullptr) << n;
}

// The refusal table holds the master's refusals at exactly these rules; the
// action at each of them fails loudly, should a build lift the refusal
// without giving the rule an action.
TEST(LegacyActions, TheMastersRefusalsStandAtTheirRuleNumbers) {
  std::map<int, const char *> refused;
  for (const CitedRefusal &r : kRefusals) refused[r.rule] = r.message;
  for (int n = 1; n < kLegacyRuleCount; n++) {
    SCOPED_TRACE(n);
    const char *message = leg::master_refusals.message[n];
    EXPECT_EQ(legacy_master_actions.rule[n] == &leg::refused, refused.count(n) == 1);
    if (!refused.count(n)) {
      EXPECT_EQ(message, nullptr);
      continue;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(std::regex_search(message, std::regex(refused[n]))) << message;
  }
}

// A build that lifts a refusal without giving the rule an action stops at
// the rule with an internal error naming it.
TEST(LegacyActions, ALiftedRefusalWithoutActionFailsLoudly) {
  static constexpr int kLifted[] = {120};
  static constexpr leg::LegacyRefusals kRefusalsInForce =
      refusal_table<kLegacyRuleCount>(leg::master_refusal_list, {}, kLifted);
  leg::StatementProfile profile = q33.statements;
  profile.refusals = &kRefusalsInForce;
  leg::chip = &profile;
  Values values;
  EXPECT_RUN_ENDS(leg::run_rule(120, values.v), 1,
                  "Internal error: this build refuses no statement of legacy rule 120 and has no action for it");
}

// The rest of a statement that the master refuses as soon as its first
// words are read (the lists of rfout, readi2c and writei2c, their ends) is
// never reached in this build; should a build lift the refusal without
// giving those rules actions, they stop with an internal error naming them.
TEST(LegacyActions, RulesAfterARefusalFailLoudly) {
  leg::chip = &q33.statements;
  for (int rule : {128, 150, 152, 154, 156, 312, 314, 315, 330}) {
    SCOPED_TRACE(rule);
    Values values;
    EXPECT_EQ(legacy_master_actions.rule[rule], &leg::after_refusal);
    EXPECT_RUN_ENDS(leg::run_rule(rule, values.v), 1,
                    "Internal error: legacy rule " + std::to_string(rule) + " follows a form this build refuses");
  }
}

namespace {

node *probe_value = nullptr;
node *probe(node **v) { return probe_value = v[1]; }

}  // namespace

// Rule 442 runs the entry of rule 166 in whatever build: its action where a
// build replaces it, its refusal where a build refuses it.
TEST(LegacyActions, ASharedRuleRunsItsEntry) {
  static constexpr Refusal kServoposRefused[] = {{166, "servopos refused here"}};
  static constexpr leg::LegacyRefusals kRefusalsInForce =
      refusal_table<kLegacyRuleCount>(leg::master_refusal_list, kServoposRefused);
  static leg::LegacyActionTable actions = legacy_master_actions;
  actions.rule[166] = probe;
  leg::StatementProfile profile = q33.statements;
  profile.actions = &actions;
  leg::chip = &profile;
  Values values;
  node pin{};
  values.v[1] = &pin;
  EXPECT_EQ(leg::run_rule(442, values.v), &pin);
  EXPECT_EQ(probe_value, &pin);
  profile.refusals = &kRefusalsInForce;
  EXPECT_RUN_ENDS(leg::run_rule(442, values.v), 1, "servopos refused here");
  leg::chip = &q33.statements;
}

// Each rule after the numbered block stands on the report's last places and
// has its entry's left side and symbols, but for a number or a variable
// where the entry reads either: the entry's action finds the same values.
TEST(LegacyActions, SharedRulesHaveTheShapeOfTheirEntry) {
  std::map<int, std::string> rhs = parser_report_rules(KV_LEGACY_PARSER_XML);
  std::map<int, std::string> lhs = parser_report_left_sides(KV_LEGACY_PARSER_XML);
  EXPECT_EQ(rhs.rbegin()->first, leg::kLegacyLastRule);
  for (const leg::SharedEntry &shared : leg::kSharedEntries) {
    SCOPED_TRACE(shared.rule);
    EXPECT_EQ(leg::legacy_entry(shared.rule), shared.entry);
    EXPECT_EQ(lhs[shared.rule], lhs[shared.entry]);
    std::vector<std::string> symbols = words(rhs[shared.rule]), entry_symbols = words(rhs[shared.entry]);
    ASSERT_EQ(symbols.size(), entry_symbols.size()) << rhs[shared.rule];
    for (size_t i = 0; i < symbols.size(); i++)
      EXPECT_TRUE(symbols[i] == entry_symbols[i] ||
                  (entry_symbols[i] == "cccvvv" && (symbols[i] == "T_CONST" || symbols[i] == "T_VAR")))
          << symbols[i] << " for " << entry_symbols[i];
  }
}

// The operator rules, found by their left side in the report, give the node
// of their token the operator's code.
TEST(LegacyActions, OperatorsAndComparisonsCarryTheirCodes) {
  std::map<int, std::string> rhs = parser_report_rules(KV_LEGACY_PARSER_XML);
  std::map<int, std::string> lhs = parser_report_left_sides(KV_LEGACY_PARSER_XML);
  int seen = 0;
  for (auto &[n, side] : lhs) {
    const std::map<std::string, int> *codes = side == "math_operator" ? &kMathCodes
                                              : side.ends_with("log_operator") ? &kCompareCodes
                                                                               : nullptr;
    if (!codes) continue;
    SCOPED_TRACE(n);
    ASSERT_TRUE(codes->count(rhs[n])) << rhs[n];
    int code = codes->at(rhs[n]);
    if (side == "not_log_operator") code ^= kNegate;
    node op{};
    node *values[1] = {&op};
    EXPECT_EQ(legacy_master_actions.rule[n](values), &op);
    EXPECT_EQ(op.tok, code);
    seen++;
  }
  EXPECT_EQ(seen, 16 + 6 + 6);
}

// The actions that only release punctuation release the one node the rule
// has there and pass the right value on.
TEST(LegacyActions, PunctuationIsReleasedAndTheValuePassedOn) {
  struct Case {
    int rule;
    int shape;  // the rule whose right-hand side the indexes refer to
    int released;
    int result;  // -1: no value
    const char *symbol;
  };
  const Case cases[] = {
      {9, 9, 1, 2, "':'"},    {13, 13, 0, -1, "'{'"},  {14, 14, 0, -1, "'}'"},
      {35, 35, 6, -1, "')'"}, {290, 291, 1, 0, "','"}, {313, 313, 2, 0, "','"},
      {318, 318, 2, 0, "','"}, {324, 324, 2, 0, "','"}, {329, 329, 2, 0, "','"},
      {349, 349, 2, 0, "','"}, {359, 359, 1, 0, "','"}, {439, 439, 1, 0, "','"},
  };
  std::map<int, std::string> rhs = parser_report_rules(KV_LEGACY_PARSER_XML);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ASSERT_EQ(words(rhs[c.shape]).at(c.released), c.symbol);
    Values values;
    for (node *&v : values.v) v = new_node(leaf::T_CONST);
    node *result = legacy_master_actions.rule[c.rule](values.v);
    EXPECT_EQ(result, c.result < 0 ? nullptr : values.v[c.result]);
    for (int i = 0; i < 8; i++) EXPECT_EQ((values.v[i]->flags & F_USED) == 0, i == c.released) << i;
  }
}

namespace {

// The parser on a source text, through the build's scanner (korvelq33).
void run_parser(const std::string &source) {
  install(q33);
  scan_test::start(source);
  EXPECT_EQ(leg_parse(), 0);
}

}  // namespace

// Lines, label-less statement lists, separators and braces reduce through
// the table's own actions, each checked against the rule being reduced.
TEST(LegacyParser, ReducesThroughTheTable) {
  run_parser("{ }\n\n{ : }\n");
  EXPECT_EQ(scan_next(), 0);
}

TEST(LegacyParser, ReachesTheActionsOfItsStatements) {
  run_parser("servo 1, 2\nsound 1, (2, 3)\n");
  EXPECT_RUN_ENDS(run_parser("pot 1, 2, b0\n"), 1, "'Pot' command not supported by this chip!");
}

// A refusal in a mid-rule action comes as soon as the words before it are
// read: input is refused at its first pin, before its list (here one the
// grammar would not even take).
TEST(LegacyParser, RefusesWhereTheRefusedActionWouldBegin) {
  EXPECT_RUN_ENDS(run_parser("input 1, )\n"), 1, "'Input' command not supported by this chip!");
  EXPECT_RUN_ENDS(run_parser("rfout 1, ( )\n"), 1, "'rfout' command not supported");
}

TEST(LegacyParser, ReportsASyntaxErrorThroughTheFrontEnd) {
  EXPECT_RUN_ENDS(run_parser(")\n"), 1, "Error: syntax error");
}
