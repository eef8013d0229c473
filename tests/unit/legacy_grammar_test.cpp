// The legacy grammar's rule numbering is fixed: the chip profiles replace the
// actions of single rules named by number, so every rule must stand at the
// number they cite, and a rule moved by one place must fail here.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/tools/parser_report.h"

namespace {

// One cited rule. An empty right side marks a rule that derives nothing, as every $@N entry here
// does.
struct Rule {
  int number;
  const char *lhs;
  // Symbols are joined by single blanks and compared as whole strings against the report's text,
  // so the spacing must match exactly.
  const char *rhs;
};

// Rules named by number and right-hand side where the chip profiles change
// or rely on the master's actions. A mid-rule action ($@N) is a rule of its
// own, numbered just before the rule that holds it.
const Rule kCitedRules[] = {
    {1, "$accept", "program $end"},
    {2, "program", ""},
    {19, "$@3", ""},
    {20, "cmd", "T_ON cccvvv T_GOSUB $@3 gosub_label_list"},
    {21, "cmd", "T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label"},
    {22, "cmd", "T_DEBUG"},
    {32, "cmd", "T_DEBUG T_VAR"},
    {33, "cmd", "T_EEPROM '(' data_list ')'"},
    {34, "$@4", ""},
    {35, "cmd", "T_EEPROM T_CONST ',' '(' $@4 data_list ')'"},
    {42, "cmd", "T_GOSUB label"},
    {43, "cmd", "T_SETINT cccvvv ',' cccvvv"},
    {44, "cmd", "T_SETINT T_LOG_AND cccvvv ',' cccvvv"},
    {45, "cmd", "T_SETINT T_LOG_OR cccvvv ',' cccvvv"},
    {46, "cmd", "T_SETINT T_NOT cccvvv ',' cccvvv"},
    {47, "cmd", "T_SETINT T_OFF"},
    {49, "cmd", "T_STOP"},
    {50, "$@5", ""},
    {51, "cmd", "T_HIGH cccvvv $@5 high_list"},
    {52, "$@6", ""},
    {53, "cmd", "T_HIGH T_PORTB cccvvv $@6 high_list"},
    {54, "$@7", ""},
    {55, "cmd", "T_HIGH T_PORTC cccvvv $@7 high_list"},
    {56, "$@8", ""},
    {57, "cmd", "T_SWITCH T_ON cccvvv $@8 high_list"},
    {58, "$@9", ""},
    {59, "cmd", "T_SWITCH T_OFF cccvvv $@9 high_list"},
    {60, "cmd", "T_FORWARD T_A"},
    {61, "cmd", "T_BACKWARD T_A"},
    {62, "cmd", "T_HALT T_A"},
    {63, "cmd", "T_FORWARD T_B"},
    {64, "cmd", "T_BACKWARD T_B"},
    {65, "cmd", "T_HALT T_B"},
    {67, "cmd", "T_DO $@10 do_list"},
    {69, "cmd", "T_LOOP $@11 loop_list"},
    {70, "cmd", "T_EXIT"},
    {71, "$@12", ""},
    {72, "cmd", "T_ELSEIF $@12 log_list_else"},
    {73, "$@13", ""},
    {74, "cmd", "T_ELSE T_IF $@13 log_list_else"},
    {75, "$@14", ""},
    {76, "cmd", "T_ELSEIF T_PORTA $@14 log_list_else"},
    {77, "$@15", ""},
    {78, "cmd", "T_ELSE T_IF T_PORTA $@15 log_list_else"},
    {79, "$@16", ""},
    {80, "cmd", "T_ELSEIF T_PORTC $@16 log_list_else"},
    {81, "$@17", ""},
    {82, "cmd", "T_ELSE T_IF T_PORTC $@17 log_list_else"},
    {83, "cmd", "T_ELSE"},
    {84, "cmd", "T_ENDIF"},
    {85, "cmd", "T_END T_IF"},
    {86, "cmd", "T_ENDSELECT"},
    {87, "cmd", "T_END T_SELECT"},
    {88, "cmd", "T_SELECT T_VAR"},
    {89, "cmd", "T_SELECT T_CASE T_VAR"},
    {90, "cmd", "T_CASE log_operator cccvvv"},
    {91, "$@18", ""},
    {92, "cmd", "T_CASE $@18 case_list"},
    {94, "cmd", "T_IF $@19 log_list"},
    {95, "$@20", ""},
    {96, "cmd", "T_IF T_PORTC $@20 log_list"},
    {97, "$@21", ""},
    {99, "$@22", ""},
    {100, "cmd", "T_INPUT cccvvv $@22 high_list"},
    {107, "$@27", ""},
    {108, "cmd", "T_LOW cccvvv $@27 high_list"},
    {109, "$@28", ""},
    {110, "cmd", "T_LOW T_PORTB cccvvv $@28 high_list"},
    {111, "$@29", ""},
    {112, "cmd", "T_LOW T_PORTC cccvvv $@29 high_list"},
    {113, "cmd", "T_NAP cccvvv"},
    {114, "cmd", "T_NEXT"},
    {115, "cmd", "T_NEXT T_VAR"},
    {116, "$@30", ""},
    {117, "cmd", "T_OUTPUT cccvvv $@30 high_list"},
    {121, "cmd", "T_CALIBADC T_VAR"},
    {122, "cmd", "T_CALIBADC10 T_VAR"},
    {142, "cmd", "T_READADC cccvvv ',' T_VAR"},
    {143, "cmd", "T_READADC10 cccvvv ',' T_VAR"},
    {144, "cmd", "T_INFRAIN"},
    {145, "cmd", "T_INFRAIN2"},
    {146, "cmd", "T_INFRAOUT cccvvv ',' cccvvv"},
    {147, "cmd", "T_KEYIN"},
    {148, "cmd", "T_KEYLED cccvvv"},
    {149, "$@32", ""},
    {150, "cmd", "T_I2CREAD cccvvv ',' '(' $@32 i2cin_list ')'"},
    {151, "$@33", ""},
    {152, "cmd", "T_I2CREAD '(' $@33 i2cin_list ')'"},
    {153, "$@34", ""},
    {154, "cmd", "T_I2CWRITE cccvvv ',' '(' $@34 i2c_list ')'"},
    {155, "$@35", ""},
    {156, "cmd", "T_I2CWRITE '(' $@35 i2c_list ')'"},
    {157, "cmd", "T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv"},
    {158, "cmd", "T_HI2CSETUP T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv"},
    {160, "cmd", "T_RESETOWCLK cccvvv"},
    {161, "cmd", "T_READOWCLK cccvvv"},
    {162, "cmd", "T_READOWSN cccvvv"},
    {163, "cmd", "T_SERVO cccvvv ',' cccvvv"},
    {164, "cmd", "T_SERVO cccvvv ',' T_OFF"},
    {165, "cmd", "T_SERVOPOS T_CONST ',' cccvvv"},
    {166, "cmd", "T_SERVOPOS cccvvv ',' T_OFF"},
    {167, "$@36", ""},
    {168, "cmd", "T_PEEK cccvvv ',' T_VAR $@36 read_list"},
    {170, "cmd", "T_PEEK cccvvv ',' T_WORD T_VAR $@37 read_list"},
    {171, "$@38", ""},
    {172, "cmd", "T_POKE cccvvv ',' cccvvv $@38 write_list"},
    {174, "cmd", "T_POKE cccvvv ',' T_WORD T_VAR $@39 write_list"},
    {175, "cmd", "T_PULSIN cccvvv ',' cccvvv ',' T_VAR"},
    {176, "cmd", "T_COUNT cccvvv ',' cccvvv ',' T_VAR"},
    {177, "cmd", "T_PWMDUTY cccvvv ',' cccvvv"},
    {178, "cmd", "T_PWMOUT cccvvv ',' T_OFF"},
    {179, "cmd", "T_PWMOUT cccvvv ',' cccvvv ',' cccvvv"},
    {180, "cmd", "T_PWMOUT T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv"},
    {181, "cmd", "T_PWMOUT T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv"},
    {182, "cmd", "T_PWMOUT T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv"},
    {183, "cmd", "T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv"},
    {184, "cmd", "T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv"},
    {185, "cmd", "T_HPWM T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv"},
    {186, "cmd", "T_HPWM T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv"},
    {187, "cmd", "T_HPWM T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv"},
    {188, "cmd", "T_HPWM T_OFF"},
    {189, "cmd", "T_READTEMP cccvvv ',' T_VAR"},
    {190, "cmd", "T_READTEMP12 cccvvv ',' T_VAR"},
    {191, "cmd", "T_PLAY cccvvv ',' cccvvv"},
    {192, "$@40", ""},
    {193, "cmd", "T_TUNE cccvvv ',' cccvvv ',' '(' $@40 i2c_list ')'"},
    {194, "cmd", "T_PULSOUT cccvvv ',' cccvvv"},
    {195, "cmd", "T_PWM cccvvv ',' cccvvv ',' cccvvv"},
    {197, "$@41", ""},
    {198, "cmd", "T_READ cccvvv ',' T_VAR $@41 read_list"},
    {199, "$@42", ""},
    {200, "cmd", "T_READ cccvvv ',' T_WORD T_VAR $@42 read_list"},
    {201, "cmd", "T_READMEM cccvvv ',' T_VAR"},
    {203, "$@43", ""},
    {204, "cmd", "T_REVERSE cccvvv $@43 high_list"},
    {205, "$@44", ""},
    {206, "cmd", "T_SERIN cccvvv ',' cccvvv ',' $@44 serv_list"},
    {207, "$@45", ""},
    {209, "cmd", "T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv $@45 serq_list ')' $@46 serv2_list"},
    {210, "$@47", ""},
    {212, "cmd", "T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING $@47 serq3_list ')' $@48 serv2_list"},
    {213, "$@49", ""},
    {214, "cmd", "T_SERRXD $@49 serv_list"},
    {215, "$@50", ""},
    {217, "cmd", "T_SERRXD '(' cccvvv $@50 serq_list ')' $@51 serv2_list"},
    {218, "$@52", ""},
    {220, "cmd", "T_SERRXD '(' T_STRING $@52 serq3_list ')' $@53 serv2_list"},
    {221, "$@54", ""},
    {222, "cmd", "T_SEROUT cccvvv ',' cccvvv ',' '(' $@54 ser_list ')'"},
    {223, "$@55", ""},
    {224, "cmd", "T_SERTXD '(' $@55 ser_list ')'"},
    {225, "cmd", "T_SETFREQ cccvvv"},
    {226, "cmd", "T_CALIBFREQ cccvvv"},
    {227, "cmd", "T_READOUTPUTS T_VAR"},
    {228, "cmd", "T_DISABLEBOD"},
    {229, "cmd", "T_ENABLEBOD"},
    {230, "cmd", "T_DISCONNECT"},
    {231, "cmd", "T_RECONNECT"},
    {232, "cmd", "T_CALIBFREQ '-' cccvvv"},
    {233, "cmd", "T_SLEEP cccvvv"},
    {234, "$@56", ""},
    {235, "cmd", "T_SOUND cccvvv ',' '(' $@56 sound_list ')'"},
    {238, "$@57", ""},
    {239, "cmd", "T_TOGGLE cccvvv $@57 high_list"},
    {240, "$@58", ""},
    {241, "cmd", "T_WRITE cccvvv ',' cccvvv $@58 write_list"},
    {242, "$@59", ""},
    {243, "cmd", "T_WRITE cccvvv ',' T_WORD T_VAR $@59 write_list"},
    {244, "cmd", "T_WRITEMEM cccvvv ',' cccvvv"},
    {272, "assign", "T_LET T_VAR '=' cccvvv"},
    {274, "assign", "T_LET T_VAR '=' '-' cccvvv"},
    {275, "assign", "T_LET T_PORTC '=' cccvvv"},
    {276, "assign", "T_PORTC '=' cccvvv"},
    {277, "assign", "T_LET T_DIRSC '=' cccvvv"},
    {278, "assign", "T_DIRSC '=' cccvvv"},
    {279, "assign", "T_LET T_TRISC '=' cccvvv"},
    {280, "assign", "T_TRISC '=' cccvvv"},
    {292, "do_gosub_label", "label"},
    {332, "$@72", ""},
    {333, "read_list", "',' T_VAR $@72 read_list"},
    {334, "$@73", ""},
    {335, "read_list", "',' T_WORD T_VAR $@73 read_list"},
    {337, "$@74", ""},
    {338, "write_list", "',' cccvvv $@74 write_list"},
    {339, "$@75", ""},
    {340, "write_list", "',' T_WORD T_VAR $@75 write_list"},
    {342, "$@76", ""},
    {343, "high_list", "',' cccvvv $@76 high_list"},
    {352, "serq_list", ""},
    {353, "$@79", ""},
    {354, "serq_list", "',' $@79 serq2_list"},
    {374, "do_list", "T_WHILE log_expr $@83 do_notandor"},
    {376, "do_list", "T_UNTIL log_expr $@84 do_andor"},
    {394, "log_list", "log_expr T_THEN"},
    {395, "log_list", "log_expr T_THEN T_EXIT"},
    {398, "log_list", "log_expr T_THEN T_GOSUB label"},
    {440, "data_eeprom", "T_CONST"},
    {441, "data_eeprom", "T_STRING"},
    // After the numbered block: a second path to rule 166's form.
    {442, "cmd", "T_SERVOPOS T_CONST ',' T_OFF"},
};

// Ranges cited by the nonterminals they belong to.
struct RuleRange {
  // Both bounds are inclusive because the loop runs n from first to last: {322, 326} checks the
  // five rules 322 to 323 to 326.
  int first, last;
  // Any nonterminal in the set may stand at any number in the range. Rules may trade places inside
  // the range, but a rule from elsewhere that moves in fails.
  std::set<std::string> lhs;
};
// These ranges overlap single cited rules (333 to 340 and 440 to 441 are also listed above), so
// those numbers must pass both checks.
const RuleRange kCitedRanges[] = {
    {322, 326, {"i2c_list", "$@70", "i2c_expr"}},
    {327, 330, {"i2cin_list", "$@71", "i2cin_expr"}},
    {331, 340, {"read_list", "write_list", "$@72", "$@73", "$@74", "$@75"}},
    {438, 441, {"data_list", "data_eeprom"}},
};

// The number of rules the first test demands in both report maps, and the highest rule number.
constexpr int kRules = 442;
// The count of $@N actions; the mid-rule test requires the last one met in rule order to be $@95.
constexpr int kMidRuleActions = 95;

// Each test gets a fresh fixture, so both maps are read anew from the report and lookups that
// insert keys cannot leak into another test.
class LegacyGrammar : public ::testing::Test {
 protected:
  // Rule number to right-hand side text, in the form the cited rules are written.
  std::map<int, std::string> rhs = parser_report_rules(KV_LEGACY_PARSER_XML);
  // Rule number to left-hand side name; mid-rule actions appear here under their $@N names.
  std::map<int, std::string> lhs = parser_report_left_sides(KV_LEGACY_PARSER_XML);
};

// Splits on any run of whitespace, so an empty right side yields no words and each $@N comes out
// as a whole word for regex_match.
std::vector<std::string> words(const std::string &text) {
  std::istringstream in(text);
  std::vector<std::string> all;
  for (std::string w; in >> w;) all.push_back(w);
  return all;
}

}  // namespace

// With 442 distinct integer keys whose smallest is 1 and largest is 442, no number in between can
// be missing. So any gap or extra rule fails here.
TEST_F(LegacyGrammar, RulesRunFromOneTo442) {
  // ASSERT stops the test early, since the checks that follow index both maps by number.
  ASSERT_EQ(rhs.size(), static_cast<size_t>(kRules));
  ASSERT_EQ(lhs.size(), static_cast<size_t>(kRules));
  EXPECT_EQ(rhs.begin()->first, 1);
  EXPECT_EQ(rhs.rbegin()->first, kRules);
}

// operator[] on a number absent from the report inserts an empty string, so a missing rule shows
// as a mismatch rather than throwing.
TEST_F(LegacyGrammar, EveryCitedRuleStandsAtItsNumber) {
  for (const Rule &r : kCitedRules) {
    SCOPED_TRACE(r.number);
    EXPECT_EQ(lhs[r.number], r.lhs);
    EXPECT_EQ(rhs[r.number], r.rhs);
  }
  for (const RuleRange &range : kCitedRanges)
    for (int n = range.first; n <= range.last; n++) {
      SCOPED_TRACE(n);
      // count gives 1 only when the left side found is in the range's set. The streamed value
      // names the intruder when the check fails.
      EXPECT_TRUE(range.lhs.count(lhs[n])) << lhs[n];
    }
}

// $@1 to $@95, each a rule of its own, in order, each just before the rule
// that holds it (two in one rule stand one after the other before it).
TEST_F(LegacyGrammar, MidRuleActionsStandJustBeforeTheirRules) {
  // regex_match must match the whole word, so only a word that is exactly $@ followed by digits
  // counts as a held action.
  std::regex mid_re("\\$@(\\d+)");
  // The map iterates in ascending rule number, so the $@N must first appear in rule order as 1, 2,
  // 3 and onward with no gap or repeat.
  int next_mid = 1;
  for (auto &[number, side] : rhs) {
    std::vector<std::string> held;
    for (const std::string &w : words(side))
      if (std::regex_match(w, mid_re)) held.push_back(w);
    for (size_t i = 0; i < held.size(); i++) {
      // Held actions stand just before their rule, in order. Rule 209 holds $@45 and $@46: for i =
      // 0, at = 209 - 2 = 207, and for i = 1, at = 208. A lone $@3 in rule 20 gives at = 20 - 1 =
      // 19.
      int at = number - static_cast<int>(held.size() - i);
      SCOPED_TRACE(number);
      EXPECT_EQ(lhs[at], held[i]);
      // The action's own rule must derive nothing; a non-empty side at that number means a real
      // rule has shifted into its place.
      EXPECT_EQ(rhs[at], "");
      // Post-increment checks the current expected name and moves the counter on for the next
      // action met.
      EXPECT_EQ(held[i], "$@" + std::to_string(next_mid++));
    }
  }
  // next_mid ends one past the last action checked, so subtracting one gives how many were seen.
  EXPECT_EQ(next_mid - 1, kMidRuleActions);
}

// The ten conflicts that the grammar declares are all resolved by shifting;
// each shows in the report as a reduction that the parser does not take.
// After servopos and a number the ',' is shifted, not the number taken as
// the pin of servopos P, off: rule 442 takes servopos N, off on that path.
TEST_F(LegacyGrammar, ConflictsAreTheDeclaredShifts) {
  // Each pair is a rule whose reduction the report shows as not taken and the lookahead that is
  // shifted instead. For example, {22, "T_VAR"}: after debug, a variable is shifted toward rule 32
  // rather than rule 22 being reduced. Rule 394 appears for four lookaheads.
  const std::set<std::pair<int, std::string>> expected = {
      {22, "T_VAR"},    // debug | debug var
      {36, "T_IF"},     // end | end if
      {36, "T_SELECT"}, // end | end select
      {83, "T_IF"},     // else | else if
      {114, "T_VAR"},   // next | next var
      {283, "','"},     // servopos N, value | servopos P, off with a number P
      {394, "T_VAR"},   // if ... then | then label
      {394, "T_EXIT"},  // if ... then | then exit
      {394, "T_GOTO"},  // if ... then | then goto
      {394, "T_GOSUB"}, // if ... then | then gosub
  };
  // Set equality fails both on a conflict that is no longer present and on a new one the grammar
  // does not declare.
  EXPECT_EQ(parser_report_disabled_reductions(KV_LEGACY_PARSER_XML), expected);
}
