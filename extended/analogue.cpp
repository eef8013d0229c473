// Analogue reads, touch and the register statements of the extended
// generation: readadc, readadc10, calibadc, calibadc10, readdac, readdac10,
// touch and touch16 (command 7 with a channel operand), the statements that
// write or read one special function register (command 28), and compsetup.
#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/profile.h"
#include "frontend/node.h"

namespace ext {

namespace {

using stmt::command_code;
using stmt::emit_constant_operand;
using stmt::emit_token_as;
using stmt::kRegisterRead;
using stmt::kRegisterWrite;
using stmt::sim_start;
using stmt::sim_var;

constexpr int kAnalogueCode = command_code(7);
constexpr int kRegisterCode = command_code(28);
constexpr int kCompsetupCode = command_code(43);

// The width bit after the channel: 0 for the byte forms, 1 for those ending
// in 10 or 16.
constexpr int kByte = 0;
constexpr int kWord = 1;

// Fixed channels (calibadc's is the chip's), and the channel that touch
// reads through, followed by the pin's channel and a configuration.
constexpr int kTouchChannel = 29;
constexpr int kDacChannel = 30;
constexpr int kTouchConfig = 50;

// Special function registers.
constexpr int kAdcConfigRegister = 34;
constexpr int kFvrRegister = 66;
constexpr int kDacLevelRegister = 64;
constexpr int kDacSetupRegister = 65;
constexpr int kPullupRegister = 124;
constexpr int kBootI2cRegister = 12;
constexpr int kHintSetupRegister = 13;
constexpr int kTmr3SetupRegister = 177;
constexpr int kRevisionRegister = 14;
constexpr int kFirmwareRegister = 15;
constexpr int kSiliconRegister = 9;
constexpr int kPullupOn = 255;

// A read of a channel operand (a pin's channel) into a variable.
void read_channel_operand(node *keyword, node *channel, node *var, const char *mnemonic, int width) {
  sim_start(keyword, mnemonic);
  ass_convar_fix_adc(channel);
  sim_var(var);
  emit_token_as(keyword, kAnalogueCode);
  emit_convar_pin_adc(channel);
  emit_bits(width, 1);
  emit_var(var);
}

// A read of a fixed channel into a variable.
void read_fixed_channel(node *keyword, node *var, const char *mnemonic, int channel, int width,
                        const Note &note) {
  write_note(note, keyword);
  sim_start(keyword, mnemonic);
  ass_var(var);
  emit_token_as(keyword, kAnalogueCode);
  emit_constant_operand(channel);
  emit_bits(width, 1);
  emit_var(var);
}

// touch and touch16: the touch channel, the pin's channel, the configuration
// (50 when none is given), the width bit and the variable. The line does not
// name the pin's channel.
void touch(node *keyword, node *config, node *channel, node *var, const char *mnemonic, int width,
           const Note &note) {
  write_note(note, keyword);
  sim_start(keyword, mnemonic);
  ass_text("\t9\t");
  ass_var(var);
  emit_token_as(keyword, kAnalogueCode);
  emit_constant_operand(kTouchChannel);
  emit_convar_pin_adc(channel);
  if (config)
    emit_convar(config);
  else
    emit_constant_operand(kTouchConfig);
  emit_bits(width, 1);
  emit_var(var);
}

// A register written with its statement's operand, after the chip's note.
void register_value(node *keyword, node *value, const char *mnemonic, int reg, const Note &note) {
  write_note(note, keyword);
  stmt::register_statement(keyword, mnemonic, kRegisterCode, reg, value);
}

// The same for a statement whose operand the chip may refuse: its
// simulation line, the head of the write and the value, tested in between.
void checked_register_value(Act action, node *keyword, node *value, const char *mnemonic, int reg) {
  refuse_operand(action, Stage::Before, value);
  sim_start(keyword, mnemonic);
  ass_convar(value);
  refuse_operand(action, Stage::AfterLine, value);
  stmt::register_head(keyword, kRegisterCode, reg, kRegisterWrite);
  refuse_operand(action, Stage::AfterToken, value);
  emit_convar(value);
}

// A register written with a constant; the simulation line is `text`.
void register_constant(node *keyword, const char *text, int reg, int value, const Note &note) {
  write_note(note, keyword);
  sim_start(keyword, text);
  stmt::register_head(keyword, kRegisterCode, reg, kRegisterWrite);
  emit_constant_operand(value);
}

// A register read into a variable.
void register_read(node *keyword, node *var, const char *mnemonic, int reg) {
  sim_start(keyword, mnemonic);
  ass_var(var);
  stmt::register_head(keyword, kRegisterCode, reg, kRegisterRead);
  emit_var(var);
}

}  // namespace

// ---- Analogue reads and touch ----

void c_readadc(node *keyword, node *channel, node *var) {
  read_channel_operand(keyword, channel, var, "\treadadc\t", kByte);
}

void c_readadc10(node *keyword, node *channel, node *var) {
  read_channel_operand(keyword, channel, var, "\treadadc10\t", kWord);
}

void c_calibadc(node *keyword, node *var) {
  read_fixed_channel(keyword, var, "\tcalibadc\t", chip->calib_channel, kByte, chip->notes.calibadc);
}

void c_calibadc10(node *keyword, node *var) {
  read_fixed_channel(keyword, var, "\tcalibadc10\t", chip->calib_channel, kWord, chip->notes.calibadc10);
}

void c_readdac(node *keyword, node *var) {
  read_fixed_channel(keyword, var, "\treaddac\t", kDacChannel, kByte, chip->notes.readdac);
}

void c_readdac10(node *keyword, node *var) {
  read_fixed_channel(keyword, var, "\treaddac10\t", kDacChannel, kWord, chip->notes.readdac10);
}

void c_touch(node *keyword, node *channel, node *var) {
  touch(keyword, nullptr, channel, var, "\ttouch\t", kByte, chip->notes.touch);
}

void c_touch_config(node *keyword, node *config, node *channel, node *var) {
  touch(keyword, config, channel, var, "\ttouch\t", kByte, chip->notes.touch);
}

void c_touch16(node *keyword, node *channel, node *var) {
  touch(keyword, nullptr, channel, var, "\ttouch16\t", kWord, chip->notes.touch16);
}

void c_touch16_config(node *keyword, node *config, node *channel, node *var) {
  touch(keyword, config, channel, var, "\ttouch16\t", kWord, chip->notes.touch16);
}

// ---- Register statements ----

void c_adcconfig(node *keyword, node *value) {
  register_value(keyword, value, "\tadcconfig\t", kAdcConfigRegister, chip->notes.adcconfig);
}

void c_fvrsetup(node *keyword, node *value) {
  register_value(keyword, value, "\tfvrsetup\t", kFvrRegister, chip->notes.fvrsetup);
}

void c_fvrsetup_off(node *keyword) {
  register_constant(keyword, "\tfvrsetup\t0", kFvrRegister, 0, chip->notes.fvrsetup);
}

void c_daclevel(node *keyword, node *value) {
  register_value(keyword, value, "\tdaclevel\t", kDacLevelRegister, chip->notes.daclevel);
}

void c_dacsetup(node *keyword, node *value) {
  register_value(keyword, value, "\tdacsetup\t", kDacSetupRegister, chip->notes.dacsetup);
}

// Its simulation line is in capitals.
void c_dacsetup_off(node *keyword) {
  register_constant(keyword, "\tDACSETUP\t0", kDacSetupRegister, 0, chip->notes.dacsetup);
}

// Two register writes; the note names the position of the second operand.
// The second write records the statement's line where the chip does so.
void c_srlatch(node *keyword, node *first, node *second) {
  const SrLatch &latch = chip->srlatch;
  write_note(chip->notes.srlatch, second);
  sim_start(keyword, "\tsrlatch\t");
  ass_convar(first);
  stmt::sim_operand(second);
  int64_t line = keyword->line;
  stmt::register_head(keyword, kRegisterCode, latch.first_register, kRegisterWrite);
  emit_convar(first);
  if (latch.second_recorded)
    stmt::register_head_at(line, kRegisterCode, latch.second_register, kRegisterWrite);
  else
    stmt::register_head_unrecorded(kRegisterCode, latch.second_register, kRegisterWrite);
  emit_convar(second);
}

void c_srlatch_off(node *keyword) {
  register_constant(keyword, "\tsrlatch\t0\t0", chip->srlatch.first_register, 0, chip->notes.srlatch_off);
}

void c_pullup(node *keyword, node *mask) { register_value(keyword, mask, "\tpullupb\t", kPullupRegister, {}); }

void c_pullup_b(node *keyword, node *mask) { c_pullup(keyword, mask); }

void c_pullup_on(node *keyword) { register_constant(keyword, "\tpullup\t255", kPullupRegister, kPullupOn, {}); }

void c_pullup_off(node *keyword) { register_constant(keyword, "\tpullup\t0", kPullupRegister, 0, {}); }

void c_booti2c(node *keyword, node *value) {
  checked_register_value(Act::c_booti2c, keyword, value, "\tbooti2c\t", kBootI2cRegister);
}

void c_hintsetup(node *keyword, node *value) {
  checked_register_value(Act::c_hintsetup, keyword, value, "\thintsetup\t", kHintSetupRegister);
}

void c_tmr3setup(node *keyword, node *value) {
  register_value(keyword, value, "\ttmr3setup\t", kTmr3SetupRegister, {});
}

void c_readrevision(node *keyword, node *var) { register_read(keyword, var, "\treadrevision\t", kRevisionRegister); }

void c_readfirmware(node *keyword, node *var) { register_read(keyword, var, "\treadfirmware\t", kFirmwareRegister); }

void c_readsilicon(node *keyword, node *var) { register_read(keyword, var, "\treadsilicon\t", kSiliconRegister); }

void c_compsetup(node *keyword, node *a, node *b) {
  sim_start(keyword, "\tcompsetup\t");
  ass_convar(a);
  stmt::sim_operand(b);
  emit_token_as(keyword, kCompsetupCode);
  emit_convar(a);
  emit_convar(b);
}

}  // namespace ext
