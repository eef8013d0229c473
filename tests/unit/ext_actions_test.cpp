// The statement routines of the extended generation: the grammar calls
// exactly the routines that the action list names, every one of them is
// defined, and the stand-in of a refused form stops the run by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "extended/actions.h"
#include "tests/tools/read_file.h"
#include "tests/unit/grammar_testing.h"
#include "tests/unit/run_ends.h"

namespace {

std::set<std::string> grammar_calls() {
  return grammar_test::matches(read_file(KV_EXT_GRAMMAR), "ACT\\((\\w+)\\)");
}

#define EXT_ACTION_NAME(name) #name,
const char *const kListed[] = {EXT_ACTIONS(EXT_ACTION_NAME)};
#undef EXT_ACTION_NAME

// Taking every routine's address makes the link fail for a routine that is
// declared but defined nowhere.
#define EXT_ACTION_ADDRESS(name) reinterpret_cast<void (*)()>(&::ext::name),
void (*const kDefined[])() = {EXT_ACTIONS(EXT_ACTION_ADDRESS)};
#undef EXT_ACTION_ADDRESS

}  // namespace

TEST(ExtActions, GrammarCallsExactlyTheListedRoutines) {
  std::set<std::string> listed(std::begin(kListed), std::end(kListed));
  EXPECT_EQ(listed.size(), std::size(kListed)) << "a routine is listed twice";
  std::set<std::string> called = grammar_calls();
  ASSERT_FALSE(called.empty());
  EXPECT_EQ(called, listed);
  for (auto *routine : kDefined) EXPECT_NE(routine, nullptr);
}

TEST(ExtActions, StandInsEndTheRunNamingTheStatement) {
  const char *const kMessage = "Internal error: the '%s' statement is not built yet";
  struct Case {
    void (*run)();
    const char *statement;
  };
  const Case cases[] = {
      {[] { ext::c_high_portc(nullptr, nullptr); }, "high portc"},
      {[] { ext::c_nap(nullptr, nullptr); }, "nap"},
      {[] { ext::c_forward_c(nullptr); }, "forward_c"},
      {[] { ext::c_readoutputs(nullptr, nullptr); }, "readoutputs"},
      {[] { ext::c_pwmout_portc(nullptr, nullptr, nullptr, nullptr); }, "pwmout portc"},
      {[] { ext::c_resume(nullptr, nullptr); }, "resume"},
  };
  for (const Case &c : cases) {
    char expected[128];
    snprintf(expected, sizeof expected, kMessage, c.statement);
    SCOPED_TRACE(c.statement);
    EXPECT_RUN_ENDS(c.run(), 1, testing::HasSubstr(expected));
  }
}
