// The statement actions of the multitasking generation: the grammar reaches
// every action through the build's refusal and action tables, so a chip can
// replace or refuse any statement form. A call that bypasses the tables, or
// an action missing from them, fails here.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "multitasking/action_table.h"
#include "tests/tools/read_file.h"
#include "tests/unit/grammar_testing.h"

namespace {

// The rules section of the grammar: the code of every rule's action.
std::string grammar_rules() {
  std::string text = read_file(KV_MT_GRAMMAR);
  size_t first = text.find("\n%%\n");
  size_t second = text.find("\n%%\n", first + 1);
  if (first == std::string::npos || second == std::string::npos) return {};
  return text.substr(first, second - first);
}

using grammar_test::matches;

#define MT_ACTION_NAME(name) #name,
const char *const kListed[] = {MT_ACTIONS(MT_ACTION_NAME)};
#undef MT_ACTION_NAME

}  // namespace

TEST(MtActions, GrammarCallsExactlyTheListedActions) {
  std::string rules = grammar_rules();
  ASSERT_FALSE(rules.empty());
  std::set<std::string> listed(std::begin(kListed), std::end(kListed));
  EXPECT_EQ(listed.size(), std::size(kListed)) << "an action is listed twice";
  std::set<std::string> called = matches(rules, "ACT\\((\\w+)\\)");
  for (const std::string &name : listed) EXPECT_TRUE(called.count(name)) << "never called: " << name;
  for (const std::string &name : called) EXPECT_TRUE(listed.count(name)) << "not in the table: " << name;
}

// Besides ACT, the actions call only the helpers that release the nodes of
// keywords and punctuation; `ACT(name)(` leaves `ACT(` as the only call.
TEST(MtActions, NoActionIsCalledDirectly) {
  std::string rules = grammar_rules();
  ASSERT_FALSE(rules.empty());
  std::set<std::string> direct = matches(rules, "\\b(\\w+)\\s*\\(");
  direct.erase("ACT");
  direct.erase("free_node");
  direct.erase("release_tokens");
  EXPECT_TRUE(direct.empty()) << "called directly: " << *direct.begin();
}
