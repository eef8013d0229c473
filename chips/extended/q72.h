// The Q72 build: the extended generation's master build for the Q72 part
// (and the Q71, which a source may name instead), written as the Q74 profile
// with the Q72 part's edits.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>

#include "chips/extended/q72_statements.h"
#include "chips/extended/q72_symbols.h"
#include "chips/extended/q74.h"
#include "frontend/refusals.h"

constexpr const char *q72_defined_names[] = {"Q72", "Q71", "_Q71", "_Q72"};

// Slots 0 and 4 only, the whole value compared.
inline const char *q72_slot_refusal(int64_t value) {
  constexpr int64_t kUpperSlot = 4;
  return value == 0 || value == kUpperSlot ? nullptr : "#slot - Q72 only has slot 0!\n";
}

// The 17 pins B.0-B.7, C.0-C.7 and A.0 (0-16) with their analogue channels,
// numbered 1-11 in the part's own order.
inline constexpr AdcPin q72_adc_pins[] = {
    {"B.0", 0, 1},  {"B.1", 1, 2},  {"B.2", 2, 4},  {"B.3", 3, 5},  {"B.4", 4, 6},
    {"B.5", 5, 10}, {"B.6", 6, 11}, {"B.7", 7, kNoChannel},
    {"C.0", 8, kNoChannel}, {"C.1", 9, 9}, {"C.2", 10, 8}, {"C.3", 11, 7},
    {"C.4", 12, kNoChannel}, {"C.5", 13, kNoChannel}, {"C.6", 14, kNoChannel}, {"C.7", 15, 3},
    {"A.0", 16, kNoChannel},
};

// The pin numbers of the three pins the statements test: C.5, the one PWM
// output; C.6, which cannot drive an output; A.0, which cannot be read.
constexpr int kQ72PinC5 = 13;
constexpr int kQ72PinC6 = 14;
constexpr int kQ72PinA0 = 16;

namespace q72_statement_edits {

using ext::Act;
using ext::key;
using ext::refuse_bits;
using ext::refuse_value;
using ext::refuse_values;
using ext::Stage;

constexpr const char *kNotOutput = "Pin C.6 cannot be an output";
constexpr const char *kNotInCommand = "Pin C.6 cannot be used in this command";
constexpr const char *kSetintPins = "setint may only be used on C.1 to C.5 on Q72!";
constexpr const char *kSilicon = "18F14K22 silicon does not support address of 0 or 1";
// The setint mask: bits 1-5 (C.1-C.5) only.
constexpr uint32_t kSetintMaskRefused = ~uint32_t{0x3E};

inline constexpr ext::OperandRefusal kOperandRefusals[] = {
    refuse_values(Act::c_run, Stage::Before, 1, 3, "invalid run program slot on this part!"),
    refuse_bits(Act::c_setint, Stage::AfterLine, kSetintMaskRefused, kSetintPins),
    refuse_value(Act::c_high, Stage::AfterToken, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_low, Stage::AfterLine, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_output, Stage::AfterLine, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_toggle, Stage::AfterLine, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_reverse, Stage::Before, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_pulsout, Stage::AfterLine, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_pwm, Stage::Before, kQ72PinC6, kNotOutput),
    refuse_value(Act::serout_head, Stage::AfterLine, kQ72PinC6, kNotOutput),
    refuse_value(Act::c_ultra, Stage::AfterLine, kQ72PinC6, kNotInCommand),
    refuse_value(Act::c_ultra_single, Stage::AfterLine, kQ72PinC6, kNotInCommand),
    refuse_value(Act::c_readtemp, Stage::AfterToken, kQ72PinC6, kNotInCommand),
    refuse_value(Act::c_readtemp12, Stage::AfterLine, kQ72PinC6, kNotInCommand),
    refuse_value(Act::c_readowsn, Stage::AfterLine, kQ72PinC6, kNotInCommand),
    refuse_values(Act::c_hi2csetup_master, Stage::AfterLine, 0, 1, kSilicon),
    refuse_values(Act::c_i2cslave, Stage::AfterLine, 0, 1, kSilicon),
    refuse_bits(Act::c_booti2c, Stage::Before, 3, "invalid booti2c program slot on this part!"),
    refuse_bits(Act::c_hintsetup, Stage::AfterToken, 1, "hint0 not available on Q72!"),
};

constexpr Refusal kRadio[] = {
    {key(Act::rfout_head), "'rfout' command not supported by this chip, use KVB655 instead"},
    {key(Act::c_rfin), "'rfin' command not supported by this chip, use KVB655 instead"},
};
constexpr auto kAdded = join_refusals(q74_statements::no_analogue_refusals, kRadio);
constexpr Refusal kChanged[] = {
    {key(Act::c_pullup_c), "'pullup' command not supported on C, use B!"},
};

}  // namespace q72_statement_edits

inline constexpr ext::Refusals q72_refusals = refusal_messages_changed(
    refusal_table<ext::kActionCount>(ext::master_refusal_list, q72_statement_edits::kAdded),
    q72_statement_edits::kChanged);

inline constexpr ext::Actions q72_actions = [] {
  ext::Actions a = ext::master_actions;
  a.c_pullup = q72_pullup;
  a.c_pullup_b = q72_pullup;
  a.c_pullup_on = q72_pullup_on;
  a.c_pullup_off = q72_pullup_off;
  a.c_calibfreq = q72_calibfreq;
  a.c_calibfreq_minus = q72_calibfreq_minus;
  return a;
}();

// C.5, the one PWM output, with the registers of the master's C.2.
inline constexpr ext::PwmPin q72_pwm_pins[] = {
    {kQ72PinC5, kQ72PinC5, 202, 189, 190, "\tpwmouta\t2\t", {}, {}, {}},
};

// The master's header with the Q72 firmware window's last byte.
inline constexpr auto q72_header_bytes = [] {
  constexpr int kWindowHighByte = 33;
  std::array<HeaderByte, std::size(q74_header_bytes)> bytes{};
  for (size_t i = 0; i < bytes.size(); i++) {
    bytes[i] = q74_header_bytes[i];
    if (bytes[i].offset == kWindowHighByte) bytes[i].value = 0xC9;
  }
  return bytes;
}();

// The firmware notes: none of the master's; the hserial pin-disable bits and
// the idle-high shift modes have notes of the Q72 firmware.
inline constexpr ext::FirmwareNotes q72_notes = [] {
  ext::FirmwareNotes n{};
  n.hserout_disable = {"\n#FIRM C9 Disable hserout pin (bit3 = 1) not supported by this firmware version!"};
  n.hserin_disable = {"\n#FIRM C9 Disable hserin pin (bit4 = 1) not supported by this firmware version!"};
  n.shift_idle_high = {"\n#FIRM C3 'idle high' modes not supported by this firmware version "};
  return n;
}();

inline constexpr ExtendedChip q72 = [] {
  ExtendedChip c = q74;
  c.front.banner = "\nKORVEL-Q72 Compiler\n";
  c.front.defined_names = q72_defined_names;
  c.front.symbols = q72_symbols.table(q72_symbol_entries);
  c.front.slot_refusal = q72_slot_refusal;

  NumberedPins &pins = c.emitter.numbered_pins;
  pins.first_absent = kQ72PinA0 + 1;
  pins.absent_refusal = "This pin does not exist on the Q72!";
  pins.adc_pins = q72_adc_pins;
  pins.adc_pin_count = std::size(q72_adc_pins);
  pins.first_channel = 1;
  pins.last_channel = 11;
  pins.channel_below_refusal = "ADC channel 0 does not exist!";
  pins.channel_refusal = "Valid ADC channels are 1-11 only!";

  ext::StatementProfile &s = c.statements;
  s.actions = &q72_actions;
  s.refusals = &q72_refusals;
  s.sertxd_pin = kQ72PinA0;
  s.input_first = {kQ72PinA0, "Pin A.0 cannot be an input"};
  s.pwm.pins = q72_pwm_pins;
  s.pwm.count = std::size(q72_pwm_pins);
  s.pwm.refusal = "Invalid pwmout pin (use C.5)!";
  s.pwm.div4_pin_after_mnemonic = true;
  s.notes = q72_notes;
  s.operand_refusals = q72_statement_edits::kOperandRefusals;
  s.setint_ports_refused = 1u << ext::PORT_A | 1u << ext::PORT_B | 1u << ext::PORT_D;
  s.setint_port_refusal = q72_statement_edits::kSetintPins;
  s.hserout_disable_refusal = "Disable hserout pin (bit3 = 1) not supported by this chip!\n";
  s.hserin_disable_refusal = "Disable hserin pin (bit4 = 1) not supported by this chip!\n";
  s.srlatch = {.first_register = 104, .second_register = 105, .second_recorded = false};
  s.store_last_address = 127;

  c.link.header_name = "KORVEL-Q72";
  c.link.firmware_low = 0xC0;
  c.link.firmware_high = 0xCF;
  c.link.header_bytes = q72_header_bytes.data();
  return c;
}();
