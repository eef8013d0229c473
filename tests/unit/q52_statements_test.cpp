// The Q52 build's statements as data: the Q51 build's values and routines
// named rather than copied, the four actions of its own, and the statement
// forms it refuses on top of the Q51 build's.
#include <gtest/gtest.h>

#include <span>

#include "chip_testing.h"
#include "chips/multitasking/q52.h"

namespace {

using chip_test::RefusedForm;
using mt::Act;

TEST(Q52Statements, RoutinesPointedAt) {
  EXPECT_EQ(q52.statements.actions, &q52_actions);
  EXPECT_EQ(q52.statements.refusals, &q52_refusal_table);
  // The Q51 build's routines, and through it the Q53 build's.
  EXPECT_EQ(q52_actions.c_play, q51_actions.c_play);
  EXPECT_EQ(q52_actions.tune_head, q51_actions.tune_head);
  EXPECT_EQ(q52_actions.c_servopos_off, q53_actions.c_servopos_off);
  // Its own: the simulation line begun, then the refusal.
  EXPECT_EQ(q52_actions.c_readtemp, &q52_readtemp);
  EXPECT_EQ(q52_actions.c_readtemp12, &q52_readtemp12);
  EXPECT_EQ(q52_actions.c_hserin, &q52_hserin);
  EXPECT_EQ(q52_actions.c_readowsn, &q52_readowsn);
  // Every other action is the master's.
  EXPECT_EQ(q52_actions.c_swap, mt::master_actions.c_swap);
  EXPECT_EQ(q52_actions.c_pwmduty, mt::master_actions.c_pwmduty);
  EXPECT_EQ(q52_actions.c_setint, mt::master_actions.c_setint);
}

// Pin lists compared by their entries: a table of constants in a header is
// the same list in every unit, though not always at one address.
void expect_same_pins(std::span<const mt::PinRefusal> got, std::span<const mt::PinRefusal> want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++) {
    EXPECT_EQ(got[i].pin, want[i].pin) << i;
    EXPECT_STREQ(got[i].message, want[i].message) << i;
  }
}

// The values are the Q51 build's; the sticky-task bracket is the reduced part's.
TEST(Q52Statements, ValuesOfTheQ51Part) {
  const mt::StatementProfile &s = q52.statements;
  const mt::StatementProfile &q51s = q51.statements;
  EXPECT_EQ(s.ram_last_address, kQ51RamLastAddress);
  EXPECT_EQ(s.serial_in_pin, kQ51SerialInPin);
  EXPECT_EQ(s.serial_out_pin, kQ51SerialOutPin);
  EXPECT_EQ(s.infrain2_pin, kQ51Infrain2Pin);
  EXPECT_EQ(s.pauseus_pin, kQ51PauseusPin);
  EXPECT_EQ(s.adcconfig_address, kQ51AdcconfigAddress);
  ASSERT_EQ(s.pwmduty_channel_count, 1u);
  EXPECT_EQ(s.pwmduty_channels[0].pin, q51_pwmduty_channels[0].pin);
  EXPECT_EQ(s.pwmduty_channels[0].control_register, q51_pwmduty_channels[0].control_register);
  EXPECT_EQ(s.pwmduty_channels[0].duty_register, q51_pwmduty_channels[0].duty_register);
  expect_same_pins({s.pwmduty_absent_pins, s.pwmduty_absent_pin_count}, q51_absent_pins);
  EXPECT_STREQ(s.pwmduty_pin_refusal, kQ51PwmdutyRefusal);
  ASSERT_EQ(s.pullup_mask_refused.size(), std::size(q51_pullup_mask_refused));
  for (size_t i = 0; i < s.pullup_mask_refused.size(); i++)
    EXPECT_EQ(s.pullup_mask_refused[i].bit, q51_pullup_mask_refused[i].bit) << i;
  EXPECT_EQ(s.pullup.registers[0], q51_pullup.registers[0]);
  EXPECT_EQ(s.pullup.on_values[0], q51_pullup.on_values[0]);
  EXPECT_EQ(s.pins.setint_mask_refused, q51s.pins.setint_mask_refused);
  EXPECT_STREQ(s.pins.setint_mask_refusal, kQ51SetintRefusal);
  expect_same_pins(s.pins.input_first, q51_input_first);
  expect_same_pins(s.pins.reverse_first, q51_reverse_first);
  expect_same_pins({s.pins.sensor, s.pins.sensor_count}, q51_sensor_pins);
  EXPECT_FALSE(s.pins.servo_port_b_only);
  EXPECT_EQ(s.tasks.last, q51_task_numbers.last);
  EXPECT_FALSE(s.sticky_task_bracket);
  EXPECT_TRUE(q51s.sticky_task_bracket);
}

TEST(Q52Statements, RefusedForms) {
  const char *const part = "This command is not supported on this Q52 part, use Q51 instead\n";
  const RefusedForm forms[] = {
      // The reduced part's own, with the line end.
      {Act::c_resume, part},
      {Act::c_suspend, part},
      {Act::c_restart, part},
      {Act::c_pause_int, part},
      {Act::c_readinternaltemp, part},
      {Act::c_hsersetup_off, part},
      {Act::c_hsersetup, part},
      {Act::hserout_head, part},
      {Act::readi2c_head, part},
      {Act::writei2c_head, part},
      {Act::c_hi2csetup_off, part},
      {Act::c_hi2csetup_master, part},
      {Act::c_i2cslave, part},
      // pwm alone ends in "!" without the line end.
      {Act::c_pwm, "This command is not supported on this Q52 part, use Q51 instead!"},
      // The Q51 build's, naming that part's texts.
      {Act::c_run, "'run' command not supported by this chip (try 'restart')!"},
      {Act::c_halt_b, "'halt' command not supported by this chip!"},
      {Act::c_play_value, "'play' command not supported in this format!"},
      {Act::tune_value_head, "'tune' command not supported in this format!"},
      {Act::c_kbin, "'kbin' command not supported by this chip!"},
      {Act::c_rfin, "'rfin' command not supported by this chip, use KVB655 instead"},
      {Act::table_start, "'table' command not supported by this chip!"},
      {Act::readtable_head, "'readtable' command not supported by this chip!"},
      // The master's own.
      {Act::i2c_prefix_refused, "prefix slave address not supported by this chip!"},
      {Act::c_hi2csetup_slave_refused, "'hi2csetup' slave mode not supported by this chip!"},
      {Act::c_hpwm, "'hpwm' command not supported by this chip!"},
  };
  chip_test::expect_refused(q52_refusal_table, forms);
  // Refused by their own actions once the simulation line is begun, and the
  // forms that compile.
  chip_test::expect_not_refused(q52_refusal_table,
                                {Act::c_readtemp, Act::c_readtemp12, Act::c_hserin, Act::c_readowsn, Act::c_setint,
                                 Act::c_setint_or, Act::c_setint_not, Act::c_pwmduty, Act::c_play, Act::tune_head,
                                 Act::serin_vars_head, Act::serout_head, Act::c_irout});
}

}  // namespace
