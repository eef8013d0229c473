// The statements of the Q51 build: the values its statements read from the
// profile (tasks 0-3, the one port's pins, registers and fixed pins), the
// statement forms it refuses, and the actions that write another token
// sequence than the master's: play and tune, whose tune command names no
// pin. The reduced part's build names the values, refusals and actions it
// shares with this one.
#pragma once
#include <cstdint>
#include <iterator>

#include "chips/multitasking/q53.h"
#include "frontend/refusals.h"
#include "multitasking/action_table.h"
#include "multitasking/profile.h"

struct node;

// ---- Actions ----

// play number, value: the tune command with the value as a plain operand
// field, then the built-in tune's first field and its notes, without the
// master's field holding 0. `third` is always null: the form with a third
// operand has an action of its own, which the Q51 build refuses.
void q51_play(node *keyword, node *number, node *value, node *third);
// tune a, b, ( : the tune command with a and b as plain operand fields and
// no third; the notes and the end are the master's. `third` is always null,
// as for play.
void q51_tune_head(node *keyword, node *first, node *second, node *third);

// ---- Values ----

// Tasks 0-3.
inline constexpr mt::TaskNumbers q51_task_numbers = {.last = 3, .simtask_refusal = "Task must be 0-3"};

// setint: the interrupt pins C.1-C.4, bits 1-4 of the mask.
constexpr int64_t kQ51SetintMask = 0x1E;
constexpr const char *kQ51SetintRefusal = "setint may only be used on C.1 to C.4 on Q51!";

// input and reverse: C.0 (the master's number 8 too) is an output only.
constexpr mt::PinRefusal q51_input_first[] = {
    {8, "Pin C.0 cannot be an input"},
    {0, "Pin C.0 cannot be an input"},
};
constexpr mt::PinRefusal q51_reverse_first[] = {
    {8, "Pin C.0 is output only"},
    {0, "Pin C.0 is output only"},
};

// C.0, C.3 and C.5 cannot carry the sensors of ultra and readtemp or the
// one-wire bus.
constexpr mt::PinRefusal q51_sensor_pins[] = {
    {0, "Pin C.0 cannot be used in this command\n"},
    {3, "Pin C.3 cannot be used in this command\n"},
    {5, "Pin C.5 cannot be used in this command\n"},
};

// pullup: one register for the port's pull-ups, C.1-C.4 (30) for pullup on.
// A constant mask is tested from its high byte (port C in the master's
// numbering) to its low byte (the Q51 numbering).
inline constexpr mt::PullupRegisters q51_pullup = {.count = 1, .registers = {140}, .on_values = {30}, .on_text = 30};
constexpr const char *kQ51NoC7Pullup = "C.7 pin does not exist, so cannot have pullup!";
constexpr const char *kQ51NoC6Pullup = "C.6 pin does not exist, so cannot have pullup!";
constexpr const char *kQ51C5Pullup = "C.5 cannot use pullup, as that places chip in permanent new download mode!";
constexpr const char *kQ51C0Pullup = "C.0 pin is output only, so cannot have pullup!";
constexpr mt::MaskBitRefusal q51_pullup_mask_refused[] = {
    {0x8000, kQ51NoC7Pullup}, {0x4000, kQ51NoC6Pullup}, {0x2000, kQ51C5Pullup}, {0x0100, kQ51C0Pullup},
    {0x0080, kQ51NoC7Pullup}, {0x0040, kQ51NoC6Pullup}, {0x0020, kQ51C5Pullup}, {0x0001, kQ51C0Pullup},
};

// pwmduty: C.2, the one PWM output, with the master's B.3 registers, after
// the absent pins.
constexpr mt::PwmDutyChannel q51_pwmduty_channels[] = {
    {2, 179, 177, "\tpwmouta\t2\t"},  // C.2
};
constexpr mt::PinRefusal q51_absent_pins[] = {
    {6, "Pin C.6 does not exist on KORVEL-Q51\n"},
    {7, "Pin C.7 does not exist on KORVEL-Q51\n"},
};
constexpr const char *kQ51PwmdutyRefusal = "Invalid pwmout pin (use C.2)\n";

constexpr int kQ51SerialInPin = 5;      // serrxd: C.5
constexpr int kQ51SerialOutPin = 0;     // sertxd: C.0
constexpr int kQ51Infrain2Pin = 11;
constexpr int kQ51PauseusPin = 3;       // C.3, an input only
constexpr int kQ51AdcconfigAddress = 15;
constexpr int kQ51RamLastAddress = 127; // peek, poke: the address after it is 0

// ---- Refusals ----

namespace q51_refusals {

using mt::Act;
using mt::key;

constexpr Refusal kRun[] = {
    {key(Act::c_run), "'run' command not supported by this chip (try 'restart')!"},
};
constexpr Refusal kMotors[] = {
    {key(Act::c_forward_a), "'forward' command not supported by this chip!"},
    {key(Act::c_backward_a), "'backward' command not supported by this chip!"},
    {key(Act::c_halt_a), "'halt' command not supported by this chip!"},
    {key(Act::c_forward_b), "'forward' command not supported by this chip!"},
    {key(Act::c_backward_b), "'backward' command not supported by this chip!"},
    {key(Act::c_halt_b), "'halt' command not supported by this chip!"},
};
// play and tune with a third operand.
constexpr Refusal kTuneFormats[] = {
    {key(Act::c_play_value), "'play' command not supported in this format!"},
    {key(Act::tune_value_head), "'tune' command not supported in this format!"},
};
constexpr Refusal kKeyboardRadio[] = {
    {key(Act::c_kbin), "'kbin' command not supported by this chip!"},
    {key(Act::c_keyin), "'keyin' command not supported by this chip!"},
    {key(Act::c_keyled), "'kbled' command not supported by this chip!"},
    {key(Act::rfout_head), "'rfout' command not supported by this chip, use KVB655 instead"},
    {key(Act::c_rfin), "'rfin' command not supported by this chip, use KVB655 instead"},
};
// table (list) after its items, table address, ( before them.
constexpr Refusal kTables[] = {
    {key(Act::table_end), "'table' command not supported by this chip!"},
    {key(Act::table_start), "'table' command not supported by this chip!"},
    {key(Act::c_tablecopy), "'tablecopy' command not supported by this chip!"},
    {key(Act::readtable_head), "'readtable' command not supported by this chip!"},
};

}  // namespace q51_refusals

inline constexpr auto q51_added_refusals =
    join_refusals(q51_refusals::kRun, q51_refusals::kMotors, q51_refusals::kTuneFormats,
                  q51_refusals::kKeyboardRadio, q51_refusals::kTables);
inline constexpr mt::Refusals q51_refusal_table =
    refusal_table<mt::kActionCount>(mt::master_refusal_list, q51_added_refusals);

// The master's actions with servopos pin, off as the Q53 build writes it
// (a low command; no port B test on this part) and the pinless tune command.
inline constexpr mt::Actions q51_actions = [] {
  mt::Actions a = mt::master_actions;
  a.c_servopos_off = q53_actions.c_servopos_off;
  a.c_play = q51_play;
  a.tune_head = q51_tune_head;
  return a;
}();

// ---- Edits ----

// The pins that statements test themselves: setint, input, reverse, the
// sensors and the one-wire bus; servo takes every output pin.
constexpr void q51_statement_pins(mt::StatementPins &pins) {
  pins.setint_mask_refused = ~kQ51SetintMask;
  pins.setint_mask_refusal = kQ51SetintRefusal;
  pins.input_first = q51_input_first;
  pins.reverse_first = q51_reverse_first;
  pins.sensor = q51_sensor_pins;
  pins.sensor_count = std::size(q51_sensor_pins);
  pins.one_wire = q51_sensor_pins;
  pins.one_wire_count = std::size(q51_sensor_pins);
  pins.servo_port_b_only = false;
}

// The fixed pins, registers and addresses the statements write.
constexpr void q51_statement_values(mt::StatementProfile &s) {
  s.tasks = q51_task_numbers;
  s.ram_last_address = kQ51RamLastAddress;
  s.pwmduty_channels = q51_pwmduty_channels;
  s.pwmduty_channel_count = std::size(q51_pwmduty_channels);
  s.pwmduty_pin_refusal = kQ51PwmdutyRefusal;
  s.pwmduty_absent_pins = q51_absent_pins;
  s.pwmduty_absent_pin_count = std::size(q51_absent_pins);
  s.serial_in_pin = kQ51SerialInPin;
  s.serial_out_pin = kQ51SerialOutPin;
  s.infrain2_pin = kQ51Infrain2Pin;
  s.pauseus_pin = kQ51PauseusPin;
  s.pullup = q51_pullup;
  s.pullup_mask_refused = q51_pullup_mask_refused;
  s.adcconfig_address = kQ51AdcconfigAddress;
  q51_statement_pins(s.pins);
}
