// Key input, infrared, I2C and SPI transfers, shiftin and shiftout, sound,
// lookup and lookdown of the extended generation. The list statements write
// their head when the '(' has been read, each item as the parser reads it
// (emitter/lists.h) and the closing 0 bit at their end.
#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/profile.h"
#include "extended/registers.h"
#include "frontend/node.h"

using leaf::T_CONST;

namespace ext {

namespace {

using stmt::command_code;
using stmt::emit_const_operand;
using stmt::emit_token_as;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::sim_var;

constexpr int kIrinCode = command_code(32);
constexpr int kIroutCode = command_code(33);
constexpr int kShiftinCode = command_code(40);
constexpr int kShiftoutCode = command_code(41);
constexpr int kWritei2cCode = command_code(48);
constexpr int kReadi2cCode = command_code(49);
constexpr int kHspiinCode = command_code(50);
constexpr int kHspioutCode = command_code(51);
constexpr int kKeyledCode = command_code(56);
constexpr int kKbinCode = command_code(57);
constexpr int kSoundCode = command_code(18);
constexpr int kLookupCode = command_code(22);
constexpr int kLookdownCode = command_code(13);

// The bracket value of a key or infrared input written without brackets.
constexpr uint32_t kNoTimeout = 65535;
// The bit count of a shift item written without one.
constexpr uint32_t kDefaultShiftBits = 8;
// Modes with this bit set keep the clock idle high.
constexpr int64_t kIdleHighMode = 4;

constexpr int kFlagOff = 0;
constexpr int kFlagOn = 1;

// The bracket value and the jump address of a key or infrared input: the
// time-out and the label's field or a hole for the next command's address;
// without brackets the constant 65535 and the address of the command's own
// token (own).
void timed_jump(int own, node *timeout, node *label) {
  if (!timeout) {
    emit_const_operand(kNoTimeout);
    emit_bits(own, emit_chip->label_bits);
    return;
  }
  emit_convar(timeout);
  jump_field(label);
}

// The head of hi2cin and hi2cout: the mnemonic by form, the slave address
// and the register address as given.
void i2c_line(node *keyword, node *slave, node *reg, const char *plain, const char *with_slave,
              const char *list_only, const char *slave_only) {
  ass_line(keyword);
  if (slave) {
    ass_text(reg ? with_slave : slave_only);
    ass_convar(slave);
    if (reg) sim_operand(reg);
  } else if (reg) {
    ass_text(plain);
    ass_convar(reg);
  } else {
    ass_text(list_only);
  }
}

// The slave address part: 1 and the address, or 0.
void slave_part(node *slave) {
  emit_bit(slave ? kFlagOn : kFlagOff);
  if (slave) emit_convar(slave);
}

void shift_head(node *keyword, node *clock, node *data, node *mode, const char *mnemonic, int code) {
  if (mode->tok == T_CONST && (mode->value & kIdleHighMode)) write_note(chip->notes.shift_idle_high, keyword);
  sim_start(keyword, mnemonic);
  for (node *operand : {clock, data, mode}) {
    ass_convar(operand);
    ass_text("\t");
  }
  emit_token_as(keyword, code);
  emit_convar_pin(clock);
  emit_convar_pin(data);
  emit_convar(mode);
}

// The bit count of a shift item: N, or 8 when none is written.
void shift_bits(node *bits) {
  if (bits)
    emit_convar(bits);
  else
    emit_const_operand(kDefaultShiftBits);
}

void sim_shift_bits(node *bits) {
  if (bits)
    sim_operand(bits);
  else
    ass_text("\t8");
}

}  // namespace

// ---- Key input and infrared ----

void c_kbin(node *keyword, node *timeout, node *label, node *var) {
  int own = next;
  if (timeout) {
    sim_start(keyword, "\tkbin\t");
    sim_timeout(timeout, label);
  } else {
    sim_start(keyword, "\tkbin_2");
  }
  sim_var(var);
  emit_token_as(keyword, kKbinCode);
  timed_jump(own, timeout, label);
  emit_var(var);
  patch_next_address();
}

void c_keyled(node *keyword, node *value) {
  stmt::operand_command(keyword, "\tkeyled\t", value, kKeyledCode);
}

// The pin comes first in the image, the bracket first in the source.
void c_irin(node *keyword, node *timeout, node *label, node *pin, node *var) {
  int own = next;
  if (timeout) {
    sim_start(keyword, "\tirin\t");
    sim_timeout(timeout, label);
    ass_text("\t");
  } else {
    sim_start(keyword, "\tirin_2\t");
  }
  ass_convar(pin);
  sim_var(var);
  emit_token_as(keyword, kIrinCode);
  emit_convar_pin(pin);
  timed_jump(own, timeout, label);
  emit_var(var);
  patch_next_address();
}

void c_irout(node *keyword, node *pin, node *device, node *data) {
  sim_start(keyword, "\tirout\t");
  ass_convar(pin);
  sim_operand(device);
  sim_operand(data);
  emit_token_as(keyword, kIroutCode);
  emit_convar_pin(pin);
  emit_convar(device);
  emit_convar(data);
}

// ---- I2C and SPI transfers ----

// A flag for the slave address, then a flag and the register address.
void readi2c_head(node *keyword, node *slave, node *reg) {
  i2c_line(keyword, slave, reg, "\treadi2c\t", "\treadi2c_s\t", "\treadi2c_1\t", "\treadi2c_s1\t");
  emit_token_as(keyword, kReadi2cCode);
  slave_part(slave);
  emit_bit(reg ? kFlagOn : kFlagOff);
  if (reg) emit_convar(reg);
}

// A flag for the slave address; a register address stands like a first data
// item, followed by the 1 bit before the data.
void writei2c_head(node *keyword, node *slave, node *reg) {
  i2c_line(keyword, slave, reg, "\twritei2c\t", "\twritei2c_s\t", "\twritei2c_1\t", "\twritei2c_s1\t");
  emit_token_as(keyword, kWritei2cCode);
  slave_part(slave);
  if (!reg) return;
  emit_convar(reg);
  emit_bit(kFlagOn);
}

void hspiout_head(node *keyword) { stmt::token_command(keyword, "\thspiout\t", kHspioutCode); }

void hspiin_head(node *keyword) { stmt::token_command(keyword, "\thspiin\t", kHspiinCode); }

// ---- shiftin and shiftout ----

void shiftin_head(node *keyword, node *clock, node *data, node *mode) {
  shift_head(keyword, clock, data, mode, "\tshiftin\t", kShiftinCode);
}

void shiftout_head(node *keyword, node *clock, node *data, node *mode) {
  shift_head(keyword, clock, data, mode, "\tshiftout\t", kShiftoutCode);
}

void shift_separator() { emit_bit(kFlagOn); }

// The bit count comes first in the image, second in the source.
void shiftin_item(node *var, node *bits) {
  sim_start(var, "\tshiftin_1\t");
  ass_var(var);
  sim_shift_bits(bits);
  shift_bits(bits);
  emit_var(var);
}

void shiftout_item(node *value, node *bits) {
  sim_start(value, "\tshiftout_1\t");
  ass_convar(value);
  sim_shift_bits(bits);
  shift_bits(bits);
  emit_convar(value);
}

void shift_end() { emit_bit(kFlagOff); }

// ---- sound ----

void sound_head(node *keyword, node *pin) {
  sim_start(keyword, "\tsound\t");
  ass_convar(pin);
  ass_text("\t");
  emit_token_as(keyword, kSoundCode);
  emit_convar_pin(pin);
}

// ---- lookup and lookdown ----

// The target's code is written into the field reserved here once the list
// has been read (look_dest).
void look_head(node *keyword, node *value) {
  bool lookup = keyword->tok == kLookupCode;
  sim_start(keyword, lookup ? "\tlookup\t" : "\tlookdown\t");
  ass_convar(value);
  emit_token_as(keyword, lookup ? kLookupCode : kLookdownCode);
  emit_convar(value);
  push = next;
  inc_next(emit_chip->var_bits);
}

void look_separator() { emit_bit(kFlagOn); }

void look_list_end() { emit_bit(kFlagOff); }

// The chip's notes on the target, by its code, follow its simulation line.
void look_dest(node *var) {
  stmt::look_dest_line(var);
  for (const VarNote &note : chip->notes.look_dest)
    if (var->value == note.code) write_note(note.note, var);
  stmt::look_dest_field(var, push);
}

}  // namespace ext
