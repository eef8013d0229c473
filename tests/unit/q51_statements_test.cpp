// The Q51 build's statements as data: the routines it points at rather than
// copies, the statement forms it refuses on top of the master's, and the
// joined refusal lists that later chips name.
#include <gtest/gtest.h>

#include <cstring>

#include "chip_testing.h"
#include "chips/multitasking/q51.h"

namespace {

using chip_test::RefusedForm;
using mt::Act;

TEST(Q51Statements, RoutinesPointedAt) {
  EXPECT_EQ(q51.statements.actions, &q51_actions);
  EXPECT_EQ(q51.statements.refusals, &q51_refusal_table);
  EXPECT_EQ(q51_actions.c_servopos_off, q53_actions.c_servopos_off);
  EXPECT_EQ(q51_actions.c_play, &q51_play);
  EXPECT_EQ(q51_actions.tune_head, &q51_tune_head);
  // Every other action is the master's.
  EXPECT_EQ(q51_actions.c_servo_off, mt::master_actions.c_servo_off);
  EXPECT_EQ(q51_actions.tune_end, mt::master_actions.tune_end);
  EXPECT_EQ(q51_actions.c_pullup, mt::master_actions.c_pullup);
}

// Each form pairs a statement action with the exact message the Q51 table must give for it, so a
// changed wording fails here as much as a missing entry.
TEST(Q51Statements, RefusedForms) {
  const RefusedForm forms[] = {
      {Act::c_run, "'run' command not supported by this chip (try 'restart')!"},
      {Act::c_forward_a, "'forward' command not supported by this chip!"},
      {Act::c_forward_b, "'forward' command not supported by this chip!"},
      {Act::c_backward_a, "'backward' command not supported by this chip!"},
      {Act::c_backward_b, "'backward' command not supported by this chip!"},
      {Act::c_halt_a, "'halt' command not supported by this chip!"},
      {Act::c_halt_b, "'halt' command not supported by this chip!"},
      {Act::c_play_value, "'play' command not supported in this format!"},
      {Act::tune_value_head, "'tune' command not supported in this format!"},
      {Act::c_kbin, "'kbin' command not supported by this chip!"},
      {Act::c_keyin, "'keyin' command not supported by this chip!"},
      {Act::c_keyled, "'kbled' command not supported by this chip!"},
      {Act::rfout_head, "'rfout' command not supported by this chip, use KVB655 instead"},
      {Act::c_rfin, "'rfin' command not supported by this chip, use KVB655 instead"},
      {Act::table_end, "'table' command not supported by this chip!"},
      {Act::table_start, "'table' command not supported by this chip!"},
      {Act::c_tablecopy, "'tablecopy' command not supported by this chip!"},
      {Act::readtable_head, "'readtable' command not supported by this chip!"},
      // The master's own refusals stay.
      {Act::c_pot, "'Pot' command not supported by this chip!"},
      {Act::c_hpwm, "'hpwm' command not supported by this chip!"},
      {Act::c_pullup_a, "'pullup A' command not supported by this chip!"},
  };
  // The second call checks the other direction: the listed actions, though some are refused on
  // other forms or chips, must find no refusal in the Q51 table.
  chip_test::expect_refused(q51_refusal_table, forms);
  // The two-operand play and tune, pullup x, B and every table item compile.
  chip_test::expect_not_refused(q51_refusal_table,
                                {Act::c_play, Act::tune_head, Act::c_pullup_b, Act::table_item, Act::c_resume});
}

// join_refusals is checked on two small lists rather than the chip tables, so the rule it keeps is
// plain: the first list's rows come first, then the second's, each in its own order.
TEST(Refusals, JoinedListsKeepTheirOrder) {
  constexpr Refusal first[] = {{3, "three"}, {1, "one"}};
  constexpr Refusal second[] = {{2, "two"}};
  // Being constexpr, the join is done at compile time, which lets the static_assert check its
  // length, 2 + 1 = 3, before any test runs.
  constexpr auto joined = join_refusals(first, second);
  static_assert(joined.size() == 3);
  // The keys come out 3, 1, 2 and not 1, 2, 3: the join never sorts, so a later chip's list keeps
  // the order it was written in.
  const int keys[] = {3, 1, 2};
  for (size_t i = 0; i < joined.size(); i++) EXPECT_EQ(joined[i].key, keys[i]) << i;
  EXPECT_STREQ(joined[2].message, "two");
}

}  // namespace
