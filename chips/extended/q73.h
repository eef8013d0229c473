// The Q73 builds: the extended generation's master build for the Q73 and Q76
// parts, written as the Q74 profile with the parts' edits, in two builds:
// q73 for the firmware A.0 and q73b for the later firmware.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>

#include "chips/extended/q73_assign.h"
#include "chips/extended/q73_blocks.h"
#include "chips/extended/q73_flow.h"
#include "chips/extended/q73_memory.h"
#include "chips/extended/q73_pins.h"
#include "chips/extended/q73_pwm.h"
#include "chips/extended/q73_registers.h"
#include "chips/extended/q73_serial.h"
#include "chips/extended/q73_symbols.h"
#include "chips/extended/q73_system.h"
#include "chips/extended/q74.h"
#include "frontend/refusals.h"

constexpr const char *q73_defined_names[] = {"Q73", "Q76", "_Q73", "_Q76"};

// Slot 0 only, the whole value compared (no value is cut to its low 8 bits).
inline const char *q73_slot_refusal(int64_t value) {
  return value == 0 ? nullptr : "#slot - Q73/Q76 only has slot 0!\n";
}

// The scanner's words (chips/extended/q73_words.cpp).
extern const ScanRules q73_scan_rules;

// 7-bit variable codes: their names and the word variables
// (chips/extended/q73_vars.cpp).
constexpr int kQ73VarNames = 128;
extern const char *const q73_var_names[kQ73VarNames];
constexpr size_t kQ73WordVars = 14;
extern const WordVar q73_word_vars[kQ73WordVars];
// The pin variables pin0-pin7 (codes 0-7).
constexpr int kQ73PinVars = 8;
// The pointer accesses of the 7-bit codes; these parts have no byte pointer.
inline constexpr ext::PointerVar q73_pointer_vars[] = {
    {96, "@ptr", false, false}, {112, "@ptrinc", true, false}, {71, "@ptrdec", true, false}};

// The mark of an assignment's destination (a port B pin, pins or outpins),
// with the firmware notes of a stepping pointer destination and, where no
// fix follows, of the missing fix; and the firmware A.0 fix after such an
// assignment (chips/extended/q73_fix.cpp).
void q73_mark_destination(node *n);
void q73_fix_output7();
// The firmware note of a destination that steps the pointer (@ptrinc,
// @ptrdec), at the variable's position; nothing for any other variable.
void q73_pointer_destination_note(node *n);

// Program byte 2048 holds no token; bytes 0 and 2048 carry the marker in
// the download and the binary file.
constexpr int kQ73ReservedByte = 2048;
inline constexpr int q73_marker_bytes[] = {0, kQ73ReservedByte};
constexpr uint8_t kQ73Marker = 0x82;
// The reserved byte's place once its page is reversed for the download.
constexpr int kQ73ReservedByteReversed = kQ73ReservedByte + 255;

namespace q73_statement_edits {

using ext::Act;
using ext::key;

// The master's refusals of forms that these parts compile their own way.
constexpr int kLifted[] = {
    key(Act::c_high_portc), key(Act::c_low_portc), key(Act::c_nap), key(Act::c_hibernate),
    key(Act::c_readoutputs), key(Act::c_readportc),
    key(Act::c_pwmout_portc), key(Act::c_portc_assign), key(Act::c_dirsc_assign),
    key(Act::c_trisc_assign),
};

// The statement forms that these parts refuse and the master compiles.
constexpr Refusal kRefused[] = {
    {key(Act::d_slotfile), "slots not supported by this chip!"},
    {key(Act::c_run), "'run' command not supported by this chip!"},
    {key(Act::c_input), "'Input' command not supported by this chip!"},
    {key(Act::c_output), "'Output' command not supported by this chip!"},
    {key(Act::c_reverse), "'Reverse' command not supported by this chip!"},
    {key(Act::c_pwm), "'pwm' command not supported by this chip!"},
    {key(Act::c_ultra_single), "'ultra' command not supported by this chip!"},
    // Serial, one-wire and radio statements.
    {key(Act::uniin_head), "'uniin' command not supported by this chip!"},
    {key(Act::c_uniout), "'uniout' command not supported by this chip!"},
    {key(Act::uniout_head), "'uniout' command not supported by this chip!"},
    {key(Act::rfout_head), "'rfout' command not supported by this chip, use KVB655 instead"},
    {key(Act::c_rfin), "'rfin' command not supported by this chip, use KVB655 instead"},
};

// The statement routines of these parts in place of the master's.
constexpr ext::Actions replaced_actions(ext::Actions a) {
  // Program frame, flow and loops: #slotfile and run refused (kRefused);
  // for and next check the pointer variables by their codes (profile).
  // Interrupts and pins: setint without its port operand and with port C
  // only (profile); input, output and reverse refused (kRefused).
  a.c_high_portc = q73_high_portc;
  a.c_low_portc = q73_low_portc;
  a.pin_list_item = q73_pin_list_item;
  // Timing, analogue, keypad, bus and system statements: readdac, readdac10,
  // adcconfig, fvrsetup, daclevel, dacsetup, touch, touch16, srset, srreset,
  // push, pop, pushram, popram and doze are refused (no_analogue_refusals,
  // q73_system_edits).
  a.c_readoutputs = q73_readoutputs;
  a.c_readportc = q73_readportc;
  a.c_nap = q73_nap;
  a.c_hibernate = q73_hibernate;
  a.c_setfreq = q73_setfreq;
  // calibfreq: the master's, with this part's register and register write
  // (profile).
  // Block statements and conditions.
  a.if_port_head = q73_if_port_head;
  a.elseif_port_head = q73_elseif_port_head;
  // Serial, one-wire and radio statements (uni and radio: kRefused).
  a.sertxd_head = q73_sertxd_head;
  // Memory access.
  a.peek_head = q73_peek_head;
  a.read_head = q73_read_head;
  a.readtable_head = q73_readtable_head;
  a.read_item = q73_read_item;
  // Servo, register and system statements: servo with a preload, srlatch,
  // pullup, booti2c, readrevision, readfirmware, readsilicon, hintsetup,
  // compsetup and tmr3setup are refused (q73_register_edits).
  a.c_servo = q73_servo;
  a.c_servopos = q73_servopos;
  a.peeksfr_head = q73_peeksfr_head;
  a.pokesfr_head = q73_pokesfr_head;
  // Pulse, PWM and sound statements: the master's routines on the parts'
  // PWM channels, registers, tunes and ultra scale (profile); pwm and ultra
  // with one pin refused (kRefused).
  a.c_pwmout_portc = q73_pwmout_portc;
  // Bit, swap, assignment and arithmetic statements.
  a.assign_copy = q73_assign_copy;
  a.assign_negate = q73_assign_negate;
  a.assign_math_head = q73_assign_math_head;
  a.assign_neg_math_head = q73_assign_neg_math_head;
  a.assign_not_head = q73_assign_not_head;
  a.assign_unary = q73_assign_unary;
  a.c_portc_assign = q73_portc_assign;
  a.c_dirsc_assign = q73_dirsc_assign;
  a.c_trisc_assign = q73_trisc_assign;
  return a;
}

}  // namespace q73_statement_edits

// The forms these parts refuse beyond the master's.
inline constexpr auto q73_added_refusals =
    join_refusals(q73_statement_edits::kRefused, q74_statements::no_analogue_refusals,
                  q73_system_edits::kRefused, q73_register_edits::kRefused);

inline constexpr ext::Refusals q73_refusals = refusal_messages_changed(
    refusal_table<ext::kActionCount>(ext::master_refusal_list, q73_added_refusals, q73_statement_edits::kLifted),
    q73_register_edits::kMessages);

// korvelq73b: the end statement is the master's.
inline constexpr ext::Actions q73b_actions = q73_statement_edits::replaced_actions(ext::master_actions);
// korvelq73: the end statement is the firmware A.0 loop.
inline constexpr ext::Actions q73_actions = [] {
  ext::Actions a = q73b_actions;
  a.c_end = q73_end;
  return a;
}();

// The firmware notes: the master's are not written; the idle-high shift
// modes have a note of the firmware A.0.
inline constexpr ext::FirmwareNotes q73_notes = [] {
  ext::FirmwareNotes n{};
  n.shift_idle_high = {"\n#FIRM A7 'idle high' modes not supported by this firmware version "};
  n.serrxd_untimed = {"\n#FIRM A3 Serrxd requires timeout - use [65535,SAME_LINE] as timeout value "};
  n.look_dest = q73_stepping_dest_notes;
  return n;
}();

// The constant addresses that poke may not write.
inline constexpr int64_t q73_poke_refused[] = {127, 255};

// The master's header with the build's firmware window and the command's
// other page layout.
template <uint8_t WindowHigh>
inline constexpr auto q73_header_bytes = [] {
  constexpr int kWindowHighByte = 33;
  constexpr int kLayoutByte = 66;
  std::array<HeaderByte, std::size(q74_header_bytes)> bytes{};
  for (size_t i = 0; i < bytes.size(); i++) {
    bytes[i] = q74_header_bytes[i];
    if (bytes[i].offset == kWindowHighByte) bytes[i].value = WindowHigh;
    if (bytes[i].offset == kLayoutByte) bytes[i].value = 2;
  }
  return bytes;
}();

// After the firmware window check: the command byte and the page count, back
// to back.
constexpr HandshakeByte q73_handshake_bytes[] = {{HandshakeByte::Command, 0}, {HandshakeByte::PageCount, 0}};

// korvelq73b: firmware A.1 to A.9; the firmware A.0 is refused as old.
inline constexpr ExtendedChip q73b = [] {
  ExtendedChip c = q74;
  c.front.banner = "\nKORVEL-Q73 (Q76) Compiler\n";
  c.front.scan = &q73_scan_rules;
  c.front.defined_names = q73_defined_names;
  c.front.symbols = q73_symbols.table(q73_symbol_entries);
  c.front.slot_refusal = q73_slot_refusal;

  EmitterProfile &e = c.emitter;
  e.reserved_byte = kQ73ReservedByte;
  e.header_check_byte = true;
  e.var_bits = 7;
  e.var_names = q73_var_names;
  e.var_name_count = kQ73VarNames;
  e.unnamed_var_text = nullptr;
  e.word_vars = q73_word_vars;
  e.word_var_count = kQ73WordVars;
  e.pin_var_count = kQ73PinVars;
  e.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  e.pin_operand = emit_convar_pin_unranged;
  e.adc_operand_sim = ass_convar;
  e.check_need_fix = q73_mark_destination;

  ext::StatementProfile &s = c.statements;
  s.actions = &q73b_actions;
  s.refusals = &q73_refusals;
  s.notes = q73_notes;
  s.store_last_address = 255;
  s.pwm = q73_statements::pwm;
  s.tunes = q73_statements::tunes;
  s.tune_count = std::size(q73_statements::tunes);
  s.setint_port_operand = false;
  s.setint_ports_refused = 1u << ext::PORT_A | 1u << ext::PORT_B | 1u << ext::PORT_D;
  s.setint_port_refusal = "setint may only be used on port C on Q73!";
  s.registers = q73_statements::registers;
  s.ultra = q73_statements::ultra;
  s.pointer_vars = q73_pointer_vars;
  s.one_wire_mode_gap = false;
  s.poke_refused_addresses = q73_poke_refused;
  s.poke_refusal = "Poke to $7F (127) is not permitted!";
  s.servo_pin_refusal = nullptr;  // servo takes any pin
  s.operand_refusals = q73_system_edits::kOperandRefusals;
  s.calib_channel = q73_system_edits::kCalibChannel;
  s.calib_register = q73_system_edits::kCalibRegister;
  s.system_subcodes = q73_system_edits::kSystemSubcodes;
  s.lett_marks_destination = true;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q73";
  l.firmware_low = 0xA1;
  l.firmware_high = 0xA9;
  l.other_firmware = {0xA0, 0xA0, "Old firmware not supported by this compiler - %s v%01X.%01X\n"};
  l.header_bytes = q73_header_bytes<0xA9>.data();
  l.header_slot_byte = -1;
  l.header_pages_byte = 68;
  l.handshake_bytes = q73_handshake_bytes;
  l.uncounted_byte = kQ73ReservedByteReversed;
  l.marker_bytes = q73_marker_bytes;
  l.marker = kQ73Marker;
  l.debug_frame_length = 33;
  l.debug_frame_low = 4;
  l.debug_frame_high = 18;
  return c;
}();

// korvelq73: the firmware A.0 only; the automatic end is a jump to itself
// and an assignment to a port B pin is followed by the fix.
inline constexpr ExtendedChip q73 = [] {
  ExtendedChip c = q73b;
  c.emitter.end_jumps_to_itself = true;
  c.emitter.do_need_fix = q73_fix_output7;
  c.statements.actions = &q73_actions;
  c.link.firmware_low = 0xA0;
  c.link.firmware_high = 0xA0;
  c.link.other_firmware = {0xA1, 0xA9, "This compiler is only for firmware version A.0 - %s v%01X.%01X\n"};
  c.link.header_bytes = q73_header_bytes<0xA0>.data();
  return c;
}();
