// The Q56 build: the multitasking master build for the Q56 part, written as
// the Q54 profile with the edits it shares with the Q53 part (driver and
// download, bit writers, reset handshake, task table, firmware notes,
// predefined symbols, the statements that the Q53 build writes its own way)
// and the Q56 part's own: names, pin checks, fixed pins and registers, the
// setint pins and the A.0 forms.
#pragma once
#include <cstdint>
#include <iterator>

#include "chips/multitasking/q53.h"
#include "chips/multitasking/q56_statements.h"
#include "frontend/refusals.h"

constexpr const char *q56_defined_names[] = {"Q56", "_Q56"};
extern const PinCheck q56_pin_checks[PIN_USES];

// pwmduty: the four PWM outputs (C.2, C.3, C.5, B.1) and their registers.
constexpr mt::PwmDutyChannel q56_pwmduty_channels[] = {
    {11, 186, 184, "\tpwmouta\t1\t"},  // C.3
    {13, 179, 177, "\tpwmouta\t2\t"},  // C.5
    {1, 211, 209, "\tpwmouta\t2\t"},   // B.1
    {10, 218, 216, "\tpwmouta\t2\t"},  // C.2
};
// C.6 is an input only and cannot carry the sensors or the one-wire bus.
constexpr mt::PinRefusal q56_sensor_pins[] = {
    {14, "Pin C.6 cannot be used in this command\n"},
};

constexpr int64_t kQ56SetintMask = 0x3E;  // setint masks: C.1-C.5, bits 1-5

namespace q56_statement_edits {

using mt::Act;
using mt::key;

constexpr Refusal kAdded[] = {
    q53_pullup_port_b_refusal,
    {key(Act::c_pwm), "'pwm' command not supported by this chip!"},
};
constexpr int kLifted[] = {
    key(Act::c_inputtype), key(Act::c_hpwm),          key(Act::c_hpwm_off),       key(Act::c_hpwmduty),
    key(Act::c_high_a0),   key(Act::c_switch_on_a0),  key(Act::c_low_a0),         key(Act::c_switch_off_a0),
    key(Act::c_toggle_a0), key(Act::serout_a0_head),
};

}  // namespace q56_statement_edits

inline constexpr mt::Refusals q56_refusals = refusal_table<mt::kActionCount>(
    mt::master_refusal_list, q56_statement_edits::kAdded, q56_statement_edits::kLifted);

// The Q53 build's actions (servopos pin, off as low, hpwm, hpwmduty) with the
// Q56 pin masks and the A.0 forms.
inline constexpr mt::Actions q56_actions = [] {
  mt::Actions a = q53_actions;
  a.c_pullup = q56_pullup;
  a.c_inputtype = q56_inputtype;
  a.c_high_a0 = q56_high_a0;
  a.c_switch_on_a0 = q56_switch_on_a0;
  a.c_low_a0 = q56_low_a0;
  a.c_switch_off_a0 = q56_switch_off_a0;
  a.c_toggle_a0 = q56_toggle_a0;
  a.serout_a0_head = q56_serout_a0_head;
  return a;
}();

inline constexpr MultitaskChip q56 = [] {
  MultitaskChip c = q54;
  c.front.banner = "\nKORVEL-Q56 Compiler\n";
  c.front.defined_names = q56_defined_names;
  c.front.symbols = q53.front.symbols;
  c.front.slot_range_message = "#slot - Q56 only has slots 0 and 1!\n";
  q53_driver(c.front);

  q53_bit_writers(c.emitter);
  c.emitter.pin_checks = q56_pin_checks;
  c.emitter.task_table = q53_task_table;

  mt::StatementProfile &s = c.statements;
  q53_firmware_notes(s);
  // Written as the Q53 part has them: end, nap and sleep without register
  // writes, the pwmout flag bit, two 0 bits after the i2c slave address.
  q53_end_and_sleep(s);
  s.pwmout_hpwm_flag = q53.statements.pwmout_hpwm_flag;
  s.i2c_setup_gap_bits = q53.statements.i2c_setup_gap_bits;
  s.pwmduty_channels = q56_pwmduty_channels;
  s.pwmduty_channel_count = std::size(q56_pwmduty_channels);
  s.pwmduty_pin_refusal = "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n";
  s.serial_in_pin = 13;     // C.5
  s.serial_out_pin = 0;     // with bit 7 of the mode: A.0
  s.serial_out_mode = 0x87;
  s.pauseus_pin = 14;       // C.6
  s.pullup = {.count = 3, .registers = {140, 141, 142}, .on_values = {30, 255, 255}, .on_text = 255};
  s.pins.setint_mask_refused = ~kQ56SetintMask;
  s.pins.setint_mask_refusal = "setint may only be used on C.1 to C.5 on Q56!";
  s.pins.input_first = {};
  s.pins.reverse_first = {};
  s.pins.sensor = q56_sensor_pins;
  s.pins.sensor_count = std::size(q56_sensor_pins);
  s.pins.one_wire = q56_sensor_pins;
  s.pins.one_wire_count = std::size(q56_sensor_pins);
  s.actions = &q56_actions;
  s.refusals = &q56_refusals;

  c.link.header_name = "KORVEL-Q56";
  q53_reset_handshake(c.link, 0x8A, 0x8F);
  q53_download(c.link);
  return c;
}();
