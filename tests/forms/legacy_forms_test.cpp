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
#include "tests/tools/parser_report.h"

namespace {

// A rule no source reduces: `refused_at` is the rule whose refusal ends every
// statement that would reach it, with its message; 0 where no source does.
struct Unreduced {
  int rule;
  const char *lhs;
  int refused_at;
  const char *message;
};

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

struct Compiled {
  FormExample example;
  FormOutcome outcome;
};

// All examples, compiled once for all the tests of this program.
const std::vector<Compiled> &compiled() {
  static const std::vector<Compiled> all = [] {
    std::vector<FormExample> examples = load_accepted(KV_LEGACY_FORMS_DIR "/accepted");
    std::vector<FormExample> refused = load_refused(KV_LEGACY_FORMS_DIR "/refused.txt");
    examples.insert(examples.end(), refused.begin(), refused.end());
    std::vector<Compiled> result;
    for (const FormExample &e : examples) result.push_back({e, compile_example(KV_LEGACY_FORMS_TOOL, e)});
    return result;
  }();
  return all;
}

std::string last_line(const std::string &text) {
  std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
  return trimmed.substr(trimmed.rfind('\n') + 1);
}

}  // namespace

TEST(LegacyForms, AcceptedSourcesCompile) {
  int count = 0;
  for (const Compiled &c : compiled()) {
    if (c.example.refused) continue;
    count++;
    SCOPED_TRACE(c.example.name);
    EXPECT_EQ(c.outcome.status, 0) << c.outcome.err;
    EXPECT_NE(c.outcome.out.find("Compiled successfully."), std::string::npos);
    EXPECT_EQ(c.outcome.err, "");
  }
  EXPECT_GT(count, 0);
}

TEST(LegacyForms, RefusedFormsEndWithTheirMessageOnTheirLine) {
  int count = 0;
  for (const Compiled &c : compiled()) {
    if (!c.example.refused) continue;
    count++;
    SCOPED_TRACE(c.example.name + ": " + c.example.source);
    EXPECT_EQ(c.outcome.status, 1);
    EXPECT_EQ(last_line(c.outcome.err), "Error: " + c.example.message);
    std::string at = "line# " + std::to_string(c.example.last_line) + ",";
    EXPECT_NE(c.outcome.err.find(at), std::string::npos) << c.outcome.err;
  }
  EXPECT_GT(count, 0);
}

// Every rule is reduced by some example, except the listed ones, which none
// may reduce (a listed rule that is reduced has been mended: drop it).
TEST(LegacyForms, EveryRuleIsReducedButTheListedOnes) {
  std::set<int> reduced;
  for (const Compiled &c : compiled()) reduced.insert(c.outcome.rules.begin(), c.outcome.rules.end());
  std::map<int, const Unreduced *> listed;
  for (const Unreduced &u : kUnreduced) listed[u.rule] = &u;
  std::map<int, std::string> rhs = parser_report_rules(KV_LEGACY_PARSER_XML);
  std::map<int, std::string> lhs = parser_report_left_sides(KV_LEGACY_PARSER_XML);
  ASSERT_FALSE(rhs.empty());
  for (const auto &[rule, right] : rhs) {
    bool is_listed = listed.count(rule) > 0;
    EXPECT_NE(reduced.count(rule) > 0, is_listed)
        << "rule " << rule << " " << lhs[rule] << ": " << right
        << (is_listed ? " is listed as unreduced but was reduced" : " was never reduced");
  }
  EXPECT_EQ(reduced.size() + listed.size(), rhs.size());
}

// A listed rule follows a refusal: some example reaches the refusing rule,
// and every example that reaches it ends with its refusal.
TEST(LegacyForms, ListedRulesFollowARefusal) {
  std::map<int, std::string> lhs = parser_report_left_sides(KV_LEGACY_PARSER_XML);
  for (const Unreduced &u : kUnreduced) {
    SCOPED_TRACE("rule " + std::to_string(u.rule));
    EXPECT_EQ(lhs[u.rule], u.lhs);
    if (u.refused_at == 0) continue;
    int reaching = 0;
    for (const Compiled &c : compiled()) {
      if (!c.outcome.rules.count(u.refused_at)) continue;
      reaching++;
      SCOPED_TRACE(c.example.name);
      EXPECT_TRUE(c.example.refused);
      EXPECT_EQ(last_line(c.outcome.err), std::string("Error: ") + u.message);
    }
    EXPECT_GT(reaching, 0) << "no example reaches rule " << u.refused_at;
  }
}
