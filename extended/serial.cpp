// Serial, one-wire, uni and radio statements of the extended generation.
// A list statement writes its head when the operands before the list have
// been read (a mid-rule action), its items follow as the parser reads them
// (emitter/lists.h) and its end action writes the closing bit.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/profile.h"
#include "extended/registers.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_STRING;

namespace ext {

namespace {

using stmt::command_code;
using stmt::emit_const_operand;
using stmt::emit_token_as;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::sim_start_at;

constexpr int kSeroutCode = command_code(19);    // serout, and sertxd
constexpr int kSerinCode = command_code(20);     // serin
constexpr int kSerrxdCode = command_code(42);    // serrxd (serrcv)
constexpr int kHserinCode = command_code(34);    // hserin
constexpr int kHseroutCode = command_code(35);   // hserout
constexpr int kInputBusCode = command_code(38);  // owin, uniin
constexpr int kOutputBusCode = command_code(39);  // owout, uniout
constexpr int kRegisterCode = command_code(28);  // register access: rfout, rfin

constexpr int kSertxdMode = 7;
constexpr int kRfoutRegister = 166;
constexpr int kRfinRegister = 167;
constexpr int kRadioBytes = 8;

// The count field of uniin: an 8-bit constant operand field whose value is
// written once the list has been read.
constexpr int kCountSizeClass = 2;
constexpr int kCountSizeClassBits = 2;
constexpr int kCountBits = 8;
constexpr int kLargestCount = 255;

constexpr int kFlagOff = 0;
constexpr int kFlagOn = 1;

// Commands whose constant C belongs to the other uni statement.
constexpr int64_t kUniinRefusedCommands[] = {108, 150, 145, 110, 109, 103};
constexpr int64_t kUnioutRefusedCommands[] = {3, 6, 5};

int label_bits() { return emit_chip->label_bits; }

// The timeout part: 0 without a timeout; else 1, the timeout and the jump
// field (the label, or a hole filled at the end of the statement).
void timeout_part(node *timeout, node *label) {
  if (!timeout) {
    emit_bit(kFlagOff);
    return;
  }
  emit_bit(kFlagOn);
  emit_convar(timeout);
  jump_field(label);
}

// serrxd without a timeout: the chip's note goes with it.
bool untimed_serrxd(const node *pin, const node *timeout) { return !pin && !timeout; }

// serin and serrxd (no pin and mode) up to the timeout part. The plain serin
// line ends with a tab when variables follow directly, a timeout line always;
// the untimed serrxd note follows the line when `note_after_line`.
void serin_head(node *keyword, node *pin, node *mode, node *timeout, node *label, bool vars_only,
                bool note_after_line) {
  ass_line(keyword);
  if (pin) {
    ass_text(timeout ? "\tserinto\t" : "\tserin\t");
    ass_convar(pin);
    sim_operand(mode);
    if (timeout || vars_only) ass_text("\t");
  } else {
    ass_text(timeout ? "\tserrcvto\t" : "\tserrcv\t");
  }
  if (timeout) {
    sim_timeout(timeout, label);
    ass_text("\t");
  }
  if (note_after_line) write_note(chip->notes.serrxd_untimed, keyword);
  emit_token_as(keyword, pin ? kSerinCode : kSerrxdCode);
  if (pin) {
    emit_convar_pin(pin);
    emit_convar(mode);
  }
  timeout_part(timeout, label);
}

// Refuses a constant uni command that belongs to the other statement.
template <size_t N>
void check_uni_command(const node *command, const int64_t (&refused)[N], const char *message) {
  if (command->tok != T_CONST) return;
  for (int64_t value : refused)
    if (command->value == value) yyerror(message);
}

// The mnemonic, then each operand given (P, A, C, ...) followed by a tab.
void line_with_operands(node *keyword, const char *mnemonic, std::initializer_list<node *> operands) {
  sim_start(keyword, mnemonic);
  for (node *operand : operands) {
    if (!operand) continue;
    ass_convar(operand);
    ass_text("\t");
  }
}

// The head of owin and owout: the line, the bus command's token, the pin and
// the mode, then a 0 bit unless the chip has none there.
void one_wire_head(node *keyword, node *pin, node *mode, const char *mnemonic, int code) {
  line_with_operands(keyword, mnemonic, {pin, mode});
  emit_token_as(keyword, code);
  emit_convar_pin(pin);
  emit_convar(mode);
  if (chip->one_wire_mode_gap) emit_bit(kFlagOff);
}

// pin P, the address operand, 1 and the command operand.
void uni_fields(node *keyword, int code, node *pin, node *a, node *c) {
  emit_token_as(keyword, code);
  emit_convar_pin(pin);
  emit_convar(a);
  emit_bit(kFlagOn);
  emit_convar(c);
}

void radio_command(node *keyword, int reg, node *pin) {
  emit_token_as(keyword, kRegisterCode);
  emit_const_operand(reg);
  emit_convar_pin(pin);
}

}  // namespace

// ---- serin and serrxd ----

void serin_vars_head(node *keyword, node *pin, node *mode, node *timeout, node *label) {
  serin_head(keyword, pin, mode, timeout, label, true, untimed_serrxd(pin, timeout));
  emit_bit(kFlagOff);
}

// A constant or variable first qualifier leaves its address field open until
// the qualifier list goes on; a string's is written at once. The untimed
// serrxd note comes before a string's lines, after a value's line.
void serin_quals_head(node *keyword, node *pin, node *mode, node *timeout, node *label, node *first) {
  node at = *keyword;  // the keyword's position, once its token is written
  bool note = untimed_serrxd(pin, timeout);
  bool text_first = first->tok == T_STRING;
  serin_head(keyword, pin, mode, timeout, label, false, note && text_first);
  emit_bit(kFlagOn);
  if (stmt::first_qualifier(first)) {
    emit_bits(bits_after(label_bits()), label_bits());
    stmt::qualifier_rest(first);
    return;
  }
  if (note) write_note(chip->notes.serrxd_untimed, &at);
  push = next;
  inc_next(label_bits());
}

void serin_quals_patch() { insert_bits(push, bits_after_from(push, label_bits()), label_bits()); }

void serin_quals_close() { emit_bit(kFlagOff); }

void serin_vars_after_quals() { emit_bit(kFlagOn); }

void serin_end() {
  emit_bit(kFlagOff);
  patch_next_address();
}

// ---- hserin ----

void c_hserin(node *keyword, node *timeout, node *label, node *a, node *b, node *qualifier) {
  ass_line(keyword);
  if (timeout)
    ass_text(qualifier ? "\thserin_to_q\t" : "\thserin_to\t");
  else
    ass_text(qualifier ? "\thserin_q\t" : "\thserin\t");
  ass_convar(a);
  sim_operand(b);
  if (timeout) {
    ass_text("\t");
    sim_timeout(timeout, label);
  }
  if (qualifier) sim_operand(qualifier);
  emit_token_as(keyword, kHserinCode);
  emit_convar(a);
  emit_convar(b);
  timeout_part(timeout, label);
  if (qualifier) {
    emit_bit(kFlagOn);
    emit_convar(qualifier);
  } else {
    emit_bit(kFlagOff);
  }
  patch_next_address();
}

// ---- Serial output ----

void serout_head(node *keyword, node *pin, node *mode) {
  refuse_operand(Act::serout_head, Stage::Before, pin);
  sim_start(keyword, "\tserout\t");
  ass_convar(pin);
  sim_operand(mode);
  ass_text("\t");
  refuse_operand(Act::serout_head, Stage::AfterLine, pin);
  emit_token_as(keyword, kSeroutCode);
  refuse_operand(Act::serout_head, Stage::AfterToken, pin);
  emit_convar_pin(pin);
  emit_convar(mode);
}

// A serout on the chip's serial pin with a fixed baud mode.
void sertxd_head(node *keyword) {
  sim_start(keyword, "\tsertxd\t\t");
  emit_token_as(keyword, kSeroutCode);
  emit_const_operand(static_cast<uint32_t>(chip->sertxd_pin));
  emit_const_operand(kSertxdMode);
}

void hserout_head(node *keyword, node *address) {
  sim_start(keyword, "\thserout\t\t");
  ass_convar(address);
  ass_text("\t");
  emit_token_as(keyword, kHseroutCode);
  emit_convar(address);
}

// ---- One-wire ----

void owin_head(node *keyword, node *pin, node *mode) { one_wire_head(keyword, pin, mode, "\towin\t", kInputBusCode); }

void owout_head(node *keyword, node *pin, node *mode) {
  one_wire_head(keyword, pin, mode, "\towout\t", kOutputBusCode);
}

// ---- uni ----

// The count field is reserved here and filled by uniin_end.
void uniin_head(node *keyword, node *pin, node *a, node *c, node *d, node *e) {
  line_with_operands(keyword, "\tuniin\t", {pin, a, c, d, e});
  check_uni_command(c, kUniinRefusedCommands, "This uni command requires uniout not uniin");
  uni_fields(keyword, kInputBusCode, pin, a, c);
  if (d) {
    emit_bit(kFlagOn);
    emit_convar(d);
    emit_convar(e);
  } else {
    emit_bit(kFlagOff);
  }
  emit_bit(kFlagOn);
  emit_bits(kCountSizeClass, kCountSizeClassBits);
  push = next;
  inc_next(kCountBits);
  i2ccount = 0;
}

// The count field holds 8 bits: a longer list is refused rather than counted
// modulo 256.
void uniin_end() {
  emit_bit(kFlagOff);
  if (i2ccount > kLargestCount) yyerror("uniin command must have no more than 255 variables");
  insert_bits(push, i2ccount, kCountBits);
}

void c_uniout(node *keyword, node *pin, node *a, node *c) {
  line_with_operands(keyword, "\tuniout\t", {pin, a, c});
  check_uni_command(c, kUnioutRefusedCommands, "This uni command requires uniin not uniout");
  uni_fields(keyword, kOutputBusCode, pin, a, c);
  emit_bit(kFlagOff);
}

void uniout_head(node *keyword, node *pin, node *a, node *c, node *d, node *e) {
  line_with_operands(keyword, "\tuniout\t", {pin, a, c});
  if (d) {
    for (node *operand : {d, e}) {
      sim_start_at(keyword->line, "\ti2c_d\t");
      ass_convar(operand);
    }
  }
  check_uni_command(c, kUnioutRefusedCommands, "This uni command requires uniin not uniout");
  uni_fields(keyword, kOutputBusCode, pin, a, c);
  emit_bit(kFlagOn);
  if (d) {
    for (node *operand : {d, e}) {
      emit_convar(operand);
      emit_bit(kFlagOn);
    }
  }
}

// ---- The variable and data lists' own parts ----

void i2cin_item(node *var) {
  stmt::i2cin_item(var);
  i2ccount++;
}

void i2c_list_end() { emit_bit(kFlagOff); }

// ---- Radio ----

// The data items are counted in current_line; no bit stands between them.
void rfout_head(node *keyword, node *pin) {
  stmt::note_at(keyword, "\n#FIRM B3 rfout not supported by this firmware version, use KVB655 instead ");
  sim_start(keyword, "\trfout\t");
  ass_convar(pin);
  ass_text("\t");
  radio_command(keyword, kRfoutRegister, pin);
  current_line = 0;
}

void rfout_item(node *value) { current_line += stmt::rfout_elements(value); }

void rfout_end() {
  if (current_line != kRadioBytes) yyerror("rfout command must have exactly 8 bytes of data");
}

void c_rfin(node *keyword, node *pin, node *const vars[8]) {
  stmt::note_at(keyword, "\n#FIRM B3 rfin not supported by this firmware version, use KVB655 instead ");
  int64_t line = keyword->line;
  sim_start(keyword, "\trfin\t");
  ass_convar(pin);
  for (int i = 0; i < kRadioBytes; i++) {
    sim_start_at(line, "\trfin_v\t");
    ass_var(vars[i]);
  }
  radio_command(keyword, kRfinRegister, pin);
  for (int i = 0; i < kRadioBytes; i++) emit_var(vars[i]);
}

}  // namespace ext
