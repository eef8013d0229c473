// The Q53 build: the multitasking master build for the Q53 part, written as
// the Q54 profile with the Q53 part's edits. The edits that later chips of
// the generation share are named, so that their profiles apply them too.
#pragma once
#include <cstdint>
#include <iterator>

#include "chips/multitasking/q53_statements.h"
#include "chips/multitasking/q53_symbols.h"
#include "chips/multitasking/q54.h"
#include "frontend/refusals.h"
#include "link/link.h"

// ---- Edits that later chips share ----

// The program bit writers without the copy of the program tail into the
// data image: every program bit lives in the program image only.
constexpr void q53_bit_writers(EmitterProfile &emitter) {
  emitter.tail_first_bit = 0;
  emitter.tail_mirror_base = 0;
}

// The reset handshake with one firmware window, `low` to `high`; its bounds
// are also the window bytes of the download image header.
constexpr void q53_reset_handshake(LinkProfile &link, uint8_t low, uint8_t high) {
  link.firmware_low = low;
  link.firmware_high = high;
  link.firmware_window_check = single_window_firmware_check;
}

// The driver and the download without the older Q54 part: no #legacy
// directive, no older part's header, window or download step.
constexpr void q53_driver(FrontProfile &front) { front.legacy_directive = false; }
constexpr void q53_download(LinkProfile &link) { link.older = {}; }

// The firmware notes: only the simulator settings (code 00); no notes of
// the Q54 and Q55 parts and no count of commands for the upgraded part.
constexpr void q53_firmware_notes(mt::StatementProfile &statements) { statements.q55_notes = false; }

// end, nap and sleep without register writes: end leaves the timer register
// and nap and sleep the frame register alone.
constexpr void q53_end_and_sleep(mt::StatementProfile &statements) {
  statements.end_clears_timer = false;
  statements.sleep_frames_register = false;
}

// A multi-task program: always the seven task start entries, at most 248 gosubs.
inline constexpr TaskTable q53_task_table = {.always_all = true, .gosub_limit = 248};

// pullup x, B: the pull-ups are set by a pin mask over both ports.
inline constexpr Refusal q53_pullup_port_b_refusal = {
    mt::key(mt::Act::c_pullup_b), "'pullup x,B' command not supported by this chip - use 'pullup x'"};

// ---- The Q53 part ----

constexpr const char *q53_defined_names[] = {"Q53", "_Q53"};
extern const PinCheck q53_pin_checks[PIN_USES];

// pwmduty: the four PWM outputs (C.0, C.2, B.2, B.4), after the absent pins.
constexpr mt::PwmDutyChannel q53_pwmduty_channels[] = {
    {8, 186, 184, "\tpwmouta\t1\t"},   // C.0
    {10, 179, 177, "\tpwmouta\t2\t"},  // C.2
    {2, 211, 209, "\tpwmouta\t2\t"},   // B.2
    {4, 218, 216, "\tpwmouta\t2\t"},   // B.4
};
// The pins that keep their names but that the part lacks: refused by
// pwmduty and by the pin operand checks.
constexpr const char *kQ53NoC6 = "Pin C.6 does not exist on KORVEL-Q53\n";
constexpr const char *kQ53NoC7 = "Pin C.7 does not exist on KORVEL-Q53\n";
constexpr const char *kQ53NoB6 = "Pin B.6 does not exist on KORVEL-Q53\n";
constexpr const char *kQ53NoB7 = "Pin B.7 does not exist on KORVEL-Q53\n";
constexpr mt::PinRefusal q53_absent_pins[] = {
    {14, kQ53NoC6},
    {15, kQ53NoC7},
    {6, kQ53NoB6},
    {7, kQ53NoB7},
};
// C.3 and C.5 are inputs only and cannot carry the sensors or the one-wire bus.
constexpr mt::PinRefusal q53_sensor_pins[] = {
    {11, "Pin C.3 cannot be used in this command\n"},
    {13, "Pin C.5 cannot be used in this command\n"},
};

// B.0 is an output only.
constexpr mt::PinRefusal q53_input_first[] = {{0, "Pin B.0 cannot be an input"}};
constexpr mt::PinRefusal q53_reverse_first[] = {{0, "Pin B.0 is output only"}};

constexpr int64_t kQ53SetintMask = 7;  // setint masks: C.0-C.2, bits 0-2

namespace q53_statement_edits {

using mt::Act;
using mt::key;

constexpr Refusal kAdded[] = {
    {key(Act::c_forward_b), "'forward B' command not supported by this chip!"},
    {key(Act::c_backward_b), "'backward B' command not supported by this chip!"},
    {key(Act::c_halt_b), "'halt B' command not supported by this chip!"},
    q53_pullup_port_b_refusal,
};
constexpr int kLifted[] = {key(Act::c_inputtype), key(Act::c_hpwm), key(Act::c_hpwm_off), key(Act::c_hpwmduty)};

}  // namespace q53_statement_edits

inline constexpr mt::Refusals q53_refusals = refusal_table<mt::kActionCount>(
    mt::master_refusal_list, q53_statement_edits::kAdded, q53_statement_edits::kLifted);

inline constexpr mt::Actions q53_actions = [] {
  mt::Actions a = mt::master_actions;
  a.c_pullup = q53_pullup;
  a.c_inputtype = q53_inputtype;
  a.c_servopos_off = q53_servopos_off;
  a.c_hpwm = q53_hpwm;
  a.c_hpwm_off = q53_hpwm_off;
  a.c_hpwmduty = q53_hpwmduty;
  return a;
}();

inline constexpr MultitaskChip q53 = [] {
  MultitaskChip c = q54;
  c.front.banner = "\nKORVEL-Q53 Compiler\n";
  c.front.defined_names = q53_defined_names;
  c.front.symbols = q53_symbols.table(q53_symbol_entries);
  c.front.slot_range_message = "#slot - Q53 only has slots 0 and 1!\n";
  q53_driver(c.front);

  q53_bit_writers(c.emitter);
  c.emitter.pin_checks = q53_pin_checks;
  c.emitter.task_table = q53_task_table;

  mt::StatementProfile &s = c.statements;
  q53_firmware_notes(s);
  q53_end_and_sleep(s);
  s.pwmduty_channels = q53_pwmduty_channels;
  s.pwmduty_channel_count = std::size(q53_pwmduty_channels);
  s.pwmduty_pin_refusal = "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n";
  s.pwmduty_absent_pins = q53_absent_pins;
  s.pwmduty_absent_pin_count = std::size(q53_absent_pins);
  s.pwmout_hpwm_flag = true;
  s.serial_in_pin = 13;   // C.5
  s.serial_out_pin = 0;   // B.0
  s.infrain2_pin = 11;    // C.3
  s.pauseus_pin = 11;     // C.3
  s.pullup = {.count = 2, .registers = {140, 142}, .on_values = {31, 63}, .on_text = 63};
  s.i2c_setup_gap_bits = 2;
  s.pins.setint_mask_refused = ~kQ53SetintMask;
  s.pins.setint_mask_refusal = "setint may only be used on C.0 to C.2 on Q53!";
  s.pins.input_first = q53_input_first;
  s.pins.reverse_first = q53_reverse_first;
  s.pins.sensor = q53_sensor_pins;
  s.pins.sensor_count = std::size(q53_sensor_pins);
  s.pins.one_wire = q53_sensor_pins;
  s.pins.one_wire_count = std::size(q53_sensor_pins);
  s.actions = &q53_actions;
  s.refusals = &q53_refusals;

  c.link.header_name = "KORVEL-Q53";
  q53_reset_handshake(c.link, 0x6A, 0x6F);
  q53_download(c.link);
  return c;
}();
