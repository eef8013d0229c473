// The Q73 builds: the extended generation's master build for the Q73 and Q76
// parts, written as the Q74 profile with the parts' edits, in two builds:
// q73 for the firmware A.0 and q73b for the later firmware.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>

#include "chips/q73_assign.h"
#include "chips/q73_symbols.h"
#include "chips/q74.h"
#include "extended/stand_in.h"
#include "frontend/refusals.h"

constexpr const char *q73_defined_names[] = {"Q73", "Q76", "_Q73", "_Q76"};

// Slot 0 only, the whole value compared (no value is cut to its low 8 bits).
inline const char *q73_slot_refusal(int64_t value) {
  return value == 0 ? nullptr : "#slot - Q73/Q76 only has slot 0!\n";
}

// The scanner's words (chips/q73_words.cpp).
extern const ScanRules q73_scan_rules;

// 7-bit variable codes: their names and the word variables
// (chips/q73_vars.cpp).
constexpr int kQ73VarNames = 128;
extern const char *const q73_var_names[kQ73VarNames];
constexpr size_t kQ73WordVars = 14;
extern const WordVar q73_word_vars[kQ73WordVars];
// The pin variables pin0-pin7 (codes 0-7).
constexpr int kQ73PinVars = 8;

// The mark of an assignment's destination (a port B pin, pins or outpins),
// with the firmware notes of a stepping pointer destination and, where no
// fix follows, of the missing fix; and the firmware A.0 fix after such an
// assignment (chips/q73_fix.cpp).
void q73_mark_destination(node *n);
void q73_fix_output7();

// serin and serrxd heads (chips/q73_statements.cpp).
void q73_serin_vars_head(node *keyword, node *pin, node *mode, node *timeout, node *label);
void q73_serin_quals_head(node *keyword, node *pin, node *mode, node *timeout, node *label, node *first);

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
using ext::stand_in;

// The master's refusals of forms that these parts compile their own way.
constexpr int kLifted[] = {
    key(Act::c_high_portc), key(Act::c_low_portc), key(Act::c_nap), key(Act::c_hibernate),
    key(Act::c_readoutputs), key(Act::c_readportc), key(Act::c_pullup_a), key(Act::c_pullup_c),
    key(Act::c_pullup_d), key(Act::c_pwmout_portc), key(Act::c_portc_assign), key(Act::c_dirsc_assign),
    key(Act::c_trisc_assign),
};

// The statement forms that these parts compile or refuse otherwise than the
// master, not built yet: each ends the run by name.
constexpr ext::Actions with_stand_ins(ext::Actions a) {
  // Program frame, flow and loops.
  a.d_slotfile = stand_in<"#slotfile">(a.d_slotfile);
  a.c_run = stand_in<"run">(a.c_run);
  a.c_for = stand_in<"for">(a.c_for);
  a.c_next = stand_in<"next">(a.c_next);
  // Interrupts and pins.
  a.c_setint_off = stand_in<"setint off">(a.c_setint_off);
  a.c_setint = stand_in<"setint">(a.c_setint);
  a.c_setint_not = stand_in<"setint not">(a.c_setint_not);
  a.c_setint_or = stand_in<"setint or">(a.c_setint_or);
  a.c_high_portc = stand_in<"high portc">(a.c_high_portc);
  a.c_low_portc = stand_in<"low portc">(a.c_low_portc);
  a.c_input = stand_in<"input">(a.c_input);
  a.c_output = stand_in<"output">(a.c_output);
  a.c_reverse = stand_in<"reverse">(a.c_reverse);
  // Timing, analogue, keypad, bus and system statements.
  a.c_readdac = stand_in<"readdac">(a.c_readdac);
  a.c_readdac10 = stand_in<"readdac10">(a.c_readdac10);
  a.c_adcconfig = stand_in<"adcconfig">(a.c_adcconfig);
  a.c_fvrsetup = stand_in<"fvrsetup">(a.c_fvrsetup);
  a.c_fvrsetup_off = stand_in<"fvrsetup off">(a.c_fvrsetup_off);
  a.c_daclevel = stand_in<"daclevel">(a.c_daclevel);
  a.c_dacsetup = stand_in<"dacsetup">(a.c_dacsetup);
  a.c_dacsetup_off = stand_in<"dacsetup off">(a.c_dacsetup_off);
  a.c_touch = stand_in<"touch">(a.c_touch);
  a.c_touch_config = stand_in<"touch">(a.c_touch_config);
  a.c_touch16 = stand_in<"touch16">(a.c_touch16);
  a.c_touch16_config = stand_in<"touch16">(a.c_touch16_config);
  a.c_srset = stand_in<"srset">(a.c_srset);
  a.c_srreset = stand_in<"srreset">(a.c_srreset);
  a.push_head = stand_in<"push">(a.push_head);
  a.pop_head = stand_in<"pop">(a.pop_head);
  a.c_pushram = stand_in<"pushvar">(a.c_pushram);
  a.c_pushram_clr = stand_in<"pushvar clear">(a.c_pushram_clr);
  a.c_pushram_pop = stand_in<"_backup_pop">(a.c_pushram_pop);
  a.c_pushram_clr_pop = stand_in<"_backup_clr_pop">(a.c_pushram_clr_pop);
  a.c_popram = stand_in<"popvar">(a.c_popram);
  a.c_doze = stand_in<"doze">(a.c_doze);
  a.c_readoutputs = stand_in<"readoutputs">(a.c_readoutputs);
  a.c_readportc = stand_in<"readportc">(a.c_readportc);
  a.c_nap = stand_in<"nap">(a.c_nap);
  a.c_hibernate = stand_in<"hibernate">(a.c_hibernate);
  a.c_setfreq = stand_in<"setfreq">(a.c_setfreq);
  a.c_calibfreq = stand_in<"calibfreq">(a.c_calibfreq);
  a.c_calibfreq_minus = stand_in<"calibfreq -">(a.c_calibfreq_minus);
  a.c_calibadc = stand_in<"calibadc">(a.c_calibadc);
  a.c_calibadc10 = stand_in<"calibadc10">(a.c_calibadc10);
  a.c_reconnect = stand_in<"reconnect">(a.c_reconnect);
  a.c_disconnect = stand_in<"disconnect">(a.c_disconnect);
  a.c_disablebod = stand_in<"disablebod">(a.c_disablebod);
  a.c_enablebod = stand_in<"enablebod">(a.c_enablebod);
  a.c_hsersetup = stand_in<"hsersetup">(a.c_hsersetup);
  // Block statements and conditions.
  a.if_port_head = stand_in<"if port">(a.if_port_head);
  a.elseif_port_head = stand_in<"elseif port">(a.elseif_port_head);
  a.c_select = stand_in<"select">(a.c_select);
  // Serial, one-wire and radio statements.
  a.serin_vars_head = q73_serin_vars_head;
  a.serin_quals_head = q73_serin_quals_head;
  a.sertxd_head = stand_in<"sertxd">(a.sertxd_head);
  a.owin_head = stand_in<"owin">(a.owin_head);
  a.owout_head = stand_in<"owout">(a.owout_head);
  a.uniin_head = stand_in<"uniin">(a.uniin_head);
  a.c_uniout = stand_in<"uniout">(a.c_uniout);
  a.uniout_head = stand_in<"uniout">(a.uniout_head);
  a.rfout_head = stand_in<"rfout">(a.rfout_head);
  a.c_rfin = stand_in<"rfin">(a.c_rfin);
  // Memory access.
  a.peek_head = stand_in<"peek">(a.peek_head);
  a.read_head = stand_in<"read">(a.read_head);
  a.readtable_head = stand_in<"readtable">(a.readtable_head);
  a.poke_head = stand_in<"poke">(a.poke_head);
  a.read_item = stand_in<"read list item">(a.read_item);
  a.read_word_item = stand_in<"read list word item">(a.read_word_item);
  a.write_item = stand_in<"write list item">(a.write_item);
  a.write_word_item = stand_in<"write list word item">(a.write_word_item);
  // Servo, register and system statements.
  a.c_servo = stand_in<"servo">(a.c_servo);
  a.c_servo_off = stand_in<"servo off">(a.c_servo_off);
  a.c_servo_preload = stand_in<"servo preload">(a.c_servo_preload);
  a.c_servopos = stand_in<"servopos">(a.c_servopos);
  a.c_servopos_off = stand_in<"servopos off">(a.c_servopos_off);
  a.peeksfr_head = stand_in<"peeksfr">(a.peeksfr_head);
  a.pokesfr_head = stand_in<"pokesfr">(a.pokesfr_head);
  a.c_srlatch = stand_in<"srlatch">(a.c_srlatch);
  a.c_srlatch_off = stand_in<"srlatch off">(a.c_srlatch_off);
  a.c_pullup = stand_in<"pullup">(a.c_pullup);
  a.c_pullup_a = stand_in<"pullup">(a.c_pullup_a);
  a.c_pullup_b = stand_in<"pullup">(a.c_pullup_b);
  a.c_pullup_c = stand_in<"pullup">(a.c_pullup_c);
  a.c_pullup_d = stand_in<"pullup">(a.c_pullup_d);
  a.c_pullup_on = stand_in<"pullup on">(a.c_pullup_on);
  a.c_pullup_off = stand_in<"pullup off">(a.c_pullup_off);
  a.c_booti2c = stand_in<"booti2c">(a.c_booti2c);
  a.c_readrevision = stand_in<"readrevision">(a.c_readrevision);
  a.c_readfirmware = stand_in<"readfirmware">(a.c_readfirmware);
  a.c_readsilicon = stand_in<"readsilicon">(a.c_readsilicon);
  a.c_hintsetup = stand_in<"hintsetup">(a.c_hintsetup);
  a.c_compsetup = stand_in<"compsetup">(a.c_compsetup);
  a.c_tmr3setup = stand_in<"tmr3setup">(a.c_tmr3setup);
  // Pulse, PWM and sound statements.
  a.c_pwmout_off = stand_in<"pwmout off">(a.c_pwmout_off);
  a.c_pwmout = stand_in<"pwmout">(a.c_pwmout);
  a.c_pwmout_divider = stand_in<"pwmout pwmdiv">(a.c_pwmout_divider);
  a.c_pwmout_portc = stand_in<"pwmout portc">(a.c_pwmout_portc);
  a.c_hpwm = stand_in<"hpwm">(a.c_hpwm);
  a.c_hpwmduty = stand_in<"hpwmduty">(a.c_hpwmduty);
  a.c_pwmduty = stand_in<"pwmduty">(a.c_pwmduty);
  a.c_ultra = stand_in<"ultra">(a.c_ultra);
  a.c_ultra_single = stand_in<"ultra">(a.c_ultra_single);
  a.c_play = stand_in<"play">(a.c_play);
  a.c_pwm = stand_in<"pwm">(a.c_pwm);
  a.c_random = stand_in<"random">(a.c_random);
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

inline constexpr ext::Refusals q73_refusals =
    refusal_table<ext::kActionCount>(ext::master_refusal_list, {}, q73_statement_edits::kLifted);

// korvelq73b: the end statement is the master's.
inline constexpr ext::Actions q73b_actions = q73_statement_edits::with_stand_ins(ext::master_actions);
// korvelq73: the end statement is the firmware A.0 loop.
inline constexpr ext::Actions q73_actions = [] {
  ext::Actions a = q73b_actions;
  a.c_end = ext::stand_in<"end">(a.c_end);
  return a;
}();

// The firmware notes: the master's are not written; the idle-high shift
// modes have a note of the firmware A.0.
inline constexpr ext::FirmwareNotes q73_notes = [] {
  ext::FirmwareNotes n{};
  n.shift_idle_high = {"\n#FIRM A7 'idle high' modes not supported by this firmware version "};
  n.look_dest = q73_stepping_dest_notes;
  return n;
}();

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
  s.pointer_vars = q73_pointer_vars;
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
