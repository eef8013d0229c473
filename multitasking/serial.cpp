// Serial, infrared, keyboard and radio commands, and debug. The list
// statements write their head in a mid-rule action, each element as it is
// read and the closing bits at the end, so the image follows the source.
#include "multitasking/serial.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "multitasking/bus.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

using leaf::T_CONST;

namespace mt {

namespace {

// Codes whose low five bits are the command token written.
constexpr int kIrinToken = command_code(5);
constexpr int kIroutToken = command_code(6);
constexpr int kSeroutToken = command_code(19);
constexpr int kSerinToken = command_code(20);

// Sub-codes of the escape token.
constexpr int kSubSerialSetup = 10;
constexpr int kSubHserin = 11;
constexpr int kSubHserout = 12;
constexpr int kSubKbin = 13;
constexpr int kSubKbled = 14;
constexpr int kSubRadio = 15;

// Fixed operands.
constexpr int kNoTimeout = 65535;
constexpr int kB13 = 47;          // variable code of b13
constexpr int kRfoutBytes = 8;

// Bit address of the open next-statement field (filled once the statement's
// last bit is written), or -1.
int next_field = -1;
// Data bytes of the rfout statement being compiled.
int rfout_count = 0;

// The time-out operand and label field of a timed input: without a time-out
// the constant 65535 and the statement's own address; "[timeout]" the
// time-out and the next-statement address; "[timeout, label]" the label.
void timed_label(int own, node *timeout, node *label) {
  if (!timeout) {
    emit_constant_operand(kNoTimeout);
    emit_bits(own, emit_chip->label_bits);
    return;
  }
  emit_convar(timeout);
  if (label) {
    emit_label(label);
  } else {
    next_field = next;
    inc_next(emit_chip->label_bits);
  }
}

// Simulation text of a bracketed time-out: the time-out, then the label
// or the marks that stand for the next statement.
void sim_timeout(node *timeout, node *label, const char *unknown) {
  ass_convar(timeout);
  if (label) {
    ass_text("\t");
    ass_label(label);
  } else {
    ass_text(unknown);
  }
}

void fill_next_field() {
  if (next_field < 0) return;
  insert_bits(next_field, next, emit_chip->label_bits);
  next_field = -1;
}

// Head of serin and serrxd: command, pin, mode, bit 1, time-out and label.
void serin_head(node *keyword, node *pin, node *mode, node *timeout, node *label, bool tail_tab) {
  int own = next;
  bool serrxd = pin == nullptr;
  ass_line(keyword);
  if (serrxd)
    ass_text(timeout ? "\tserrcvto\t" : "\tserrcv\t");
  else
    ass_text(timeout ? "\tserinto\t" : "\tserin\t");
  emit_token_as(keyword, kSerinToken);
  if (serrxd) {
    emit_constant_operand(chip->serial_in_pin);
    emit_constant_operand(chip->serrxd_mode);
  } else {
    emit_convar_pin_in(pin);
    sim_operand(mode);
    emit_convar(mode);
    if (timeout || tail_tab) ass_text("\t");
  }
  emit_bit(1);
  if (timeout) {
    sim_timeout(timeout, label, "\t????");
    ass_text("\t");
  }
  timed_label(own, timeout, label);
}

}  // namespace

void c_infrain(node *) { missing_action("c_infrain"); }

void c_infrain2(node *keyword) {
  int own = next;
  sim_start(keyword, "\tirin_2\t");
  ass_number(chip->infrain2_pin);
  ass_text("\tb13");
  emit_token_as(keyword, kIrinToken);
  emit_constant_operand(chip->infrain2_pin);
  emit_constant_operand(kNoTimeout);
  emit_bits(own, emit_chip->label_bits);
  emit_bits(kB13, emit_chip->var_bits);
}

// The pin comes first in the image, the time-out first in the source and
// in the simulation line.
void c_irin(node *keyword, node *timeout, node *label, node *pin, node *var) {
  int own = next;
  ass_line(keyword);
  if (timeout) {
    ass_text("\tirin\t");
    sim_timeout(timeout, label, "\t????");
  } else {
    ass_text("\tirin_2");
  }
  ass_text("\t");
  emit_token_as(keyword, kIrinToken);
  emit_convar_pin_in(pin);
  timed_label(own, timeout, label);
  sim_var(var);
  emit_var(var);
  fill_next_field();
}

void c_infraout(node *keyword, node *device, node *data) {
  sim_start(keyword, "\tirout\t");
  ass_number(chip->infraout_pin);
  sim_operand(device);
  sim_operand(data);
  emit_token_as(keyword, kIroutToken);
  emit_constant_operand(chip->infraout_pin);
  emit_convar(device);
  emit_convar(data);
}

void c_irout(node *keyword, node *pin, node *device, node *data) {
  sim_start(keyword, "\tirout\t");
  ass_convar(pin);
  sim_operand(device);
  sim_operand(data);
  emit_token_as(keyword, kIroutToken);
  emit_convar_pin_out(pin);
  emit_convar(device);
  emit_convar(data);
}

void c_kbin(node *keyword, node *timeout, node *label, node *var, bool hex) {
  int own = next;
  note_q55(keyword, "kbin");
  ass_line(keyword);
  if (timeout) {
    ass_text(hex ? "\tkbinh\t" : "\tkbin\t");
    sim_timeout(timeout, label, "\t?????");
  } else {
    ass_text(hex ? "\tkbin_2h" : "\tkbin_2");
  }
  sim_var(var);
  write_escape(keyword, kSubKbin);
  timed_label(own, timeout, label);
  emit_bit(0);
  emit_bit(hex ? 1 : 0);
  emit_var(var);
  fill_next_field();
}

void c_keyin(node *keyword) {
  int own = next;
  note_q55(keyword, "keyin");
  sim_start(keyword, "\tkbin_2\tB13");
  write_escape(keyword, kSubKbin);
  timed_label(own, nullptr, nullptr);
  emit_bit(0);
  emit_bit(0);
  emit_bits(kB13, emit_chip->var_bits);
}

void c_keyled(node *keyword, node *value) {
  note_q55(keyword, "kbled");
  sim_start(keyword, "\tkeyled\t");
  ass_convar(value);
  write_escape(keyword, kSubKbled);
  emit_convar(value);
  emit_bit(0);
}

void serin_vars_head(node *keyword, node *pin, node *mode, node *timeout, node *label) {
  serin_head(keyword, pin, mode, timeout, label, true);
  emit_bit(0);
}

// The first qualifier is followed by the qualifier field, which holds the
// bit address where the field ends. A string's first byte is the first
// qualifier and its further bytes follow the field.
void serin_quals_head(node *keyword, node *pin, node *mode, node *timeout, node *label, node *first) {
  serin_head(keyword, pin, mode, timeout, label, false);
  emit_bit(1);
  bool text = stmt::first_qualifier(first);
  emit_bits(next + emit_chip->label_bits, emit_chip->label_bits);
  if (text) stmt::qualifier_rest(first);
}

void serin_quals_close(node *paren) {
  free_node(paren);
  emit_bit(0);
}

void serin_vars_after_quals(node *comma) {
  free_node(comma);
  emit_bit(1);
}

void serin_end() {
  emit_bit(0);
  fill_next_field();
}

void c_hsersetup_off(node *keyword, node *off) {
  free_node(off);
  note_2c(keyword);
  sim_start(keyword, "\tsetupserial\t0\t0");
  write_escape(keyword, kSubSerialSetup);
  emit_constant_operand(0);
  emit_bit(1);
  emit_constant_operand(0);
}

// A constant mode is checked; a mode in a variable cannot be.
void c_hsersetup(node *keyword, node *baud, node *mode) {
  note_2c(keyword);
  if (mode->tok == T_CONST) {
    if (mode->value & 1) yyerror("Background hserin (bit0 = 1) not supported by this chip!\n");
    if (mode->value & 4) yyerror("Invert hserin pin (bit2 = 1) not supported by this chip!\n");
  }
  sim_start(keyword, "\tsetupserial\t");
  ass_convar(baud);
  sim_operand(mode);
  write_escape(keyword, kSubSerialSetup);
  emit_convar(baud);
  emit_bit(1);
  emit_convar(mode);
}

void c_hserin_refused() { missing_action("c_hserin_refused"); }

void c_hserin(node *keyword, node *var) {
  note_2c(keyword);
  sim_start(keyword, "\thserin_simple\t");
  ass_var(var);
  write_escape(keyword, kSubHserin);
  emit_var(var);
}

void hserout_head(node *keyword, node *address) {
  note_2c(keyword);
  sim_start(keyword, "\thserout\t\t");
  ass_convar(address);
  ass_text("\t");
  write_escape(keyword, kSubHserout);
  emit_convar(address);
}

void serout_a0_head(node *, node *, node *) { missing_action("serout_a0_head"); }

void serout_head(node *keyword, node *pin, node *mode) {
  sim_start(keyword, "\tserout\t");
  ass_convar(pin);
  sim_operand(mode);
  ass_text("\t");
  emit_token_as(keyword, kSeroutToken);
  emit_convar_pin_out(pin);
  emit_convar(mode);
}

void sertxd_head(node *keyword) {
  sim_start(keyword, "\tsertxd\t\t");
  emit_token_as(keyword, kSeroutToken);
  emit_constant_operand(chip->serial_out_pin);
  emit_constant_operand(chip->serial_out_mode);
}

void rfout_head(node *keyword, node *pin) {
  note_q55(keyword, "rfout");
  sim_start(keyword, "\trfout\t\t");
  ass_convar(pin);
  ass_text("\t");
  write_escape(keyword, kSubRadio);
  emit_convar_pin_out(pin);
  emit_bit(0);
  rfout_count = 0;
}

// Data bytes follow one another with no separator; each counts one.
void rfout_item(node *value) { rfout_count += stmt::rfout_elements(value); }

void rfout_end() {
  if (rfout_count != kRfoutBytes) yyerror("rfout command must have exactly 8 bytes of data");
}

void c_rfin(node *keyword, node *pin, node *const vars[8]) {
  note_q55(keyword, "rfin");
  int64_t line = keyword->line;
  sim_start(keyword, "\trfin\t");
  write_escape(keyword, kSubRadio);
  emit_convar_pin_in(pin);
  emit_bit(1);
  for (int i = 0; i < 8; i++) {
    sim_start_at(line, "\trfin_v\t");
    ass_var(vars[i]);
    emit_var(vars[i]);
  }
}

}  // namespace mt
