// Timing, clock and system statements of the legacy generation.
#include "legacy/timing.h"

#include "emitter/emitter.h"
#include "emitter/chain.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/profile.h"
#include "legacy/registers.h"
#include "legacy/state.h"

namespace leg {

namespace {

using stmt::sim_start;

using stmt::kPauseCode;
// Registers: the output latches, the connection, the brown-out detector and
// the clock calibration.
constexpr int kOutputsRegister = 48;
constexpr int kConnectionRegister = 49;
constexpr int kBrownOutRegister = 142;
constexpr int kCalibrationRegister = 144;
constexpr int kBrownOutOff = 3, kBrownOutOn = 19;
constexpr int kDisconnected = 1, kConnected = 0;
// calibfreq: the pause that lets the clock settle, and calibfreq -X, which
// writes 64 - X through the program's b12.
constexpr int kCalibrationPause = 2;
constexpr int kCalibrationBase = 64;
constexpr int kCalibrationScratch = 46;  // b12

// nap and sleep: the command, an 11-bit field reserved for the address of
// the command that follows, the period, then the field filled.
void sleep_command(node *keyword, node *period, const char *mnemonic) {
  sim_start(keyword, mnemonic);
  ass_convar(period);
  emit_token(keyword);
  push = next;
  inc_next(emit_chip->label_bits);
  emit_convar(period);
  insert_bits(push, next, emit_chip->label_bits);
}

// The pause after a calibration, a command of its own recording current_line.
void calibration_pause() {
  stmt::command_at(current_line, kPauseCode);
  stmt::emit_constant_operand(kCalibrationPause);
}

// A fixed value written to a register.
// The chip's note, when it has one, follows the line.
void register_setting(node *keyword, const char *mnemonic, int reg, int value, const char *note = nullptr) {
  sim_start(keyword, mnemonic);
  if (note) firmware_note_at(note, keyword);
  register_write(keyword, reg, stmt::value_operand(value));
}

}  // namespace

node *pause(node **v) {
  stmt::c_pause(v[0], v[1]);
  return nullptr;
}

node *wait_seconds(node **v) {
  stmt::c_wait(v[0], v[1]);
  return nullptr;
}

node *nap(node **v) {
  sleep_command(v[0], v[1], "\tnap\t");
  return nullptr;
}

node *sleep_cmd(node **v) {
  sleep_command(v[0], v[1], "\tsleep\t");
  return nullptr;
}

// The command (the escape command where the chip does not name another),
// the sub-code, then the operand.
node *setfreq(node **v) {
  stmt::sim_operands(v[0], "\tsetfreq\t", {v[1]});
  stmt::emit_token_as(v[0], chip->escape.setfreq_command);
  stmt::emit_constant_operand(chip->escape.setfreq);
  emit_convar(v[1]);
  return nullptr;
}

// The value into the calibration register, then the pause.
node *calibfreq(node **v) {
  current_line = static_cast<int>(v[0]->line);
  sim_start(v[0], "\tcalibfreq\t");
  ass_convar(v[1]);
  register_write(v[0], kCalibrationRegister, stmt::node_operand(v[1]));
  calibration_pause();
  return nullptr;
}

// b12 = 64 - X, b12 into the calibration register, then the pause.
node *calibfreq_down(node **v) {
  node *keyword = v[0];
  node *value = v[2];
  free_node(v[1]);
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\tcalibfreq_1\t");
  ass_convar(value);
  stmt::chain_start(current_line, stmt::value_operand(kCalibrationBase), kCalibrationScratch, stmt::kOpLoad);
  stmt::chain_next(stmt::node_operand(value), stmt::kOpSub);
  stmt::chain_end();
  register_write(keyword, kCalibrationRegister, stmt::code_operand(kCalibrationScratch));
  calibration_pause();
  return nullptr;
}

node *readoutputs(node **v) {
  sim_start(v[0], "\treadoutputs\t");
  ass_var(v[1]);
  register_read(v[0], kOutputsRegister, v[1]);
  return nullptr;
}

node *disablebod(node **v) {
  register_setting(v[0], "\tdisablebod", kBrownOutRegister, kBrownOutOff, chip->notes.disablebod);
  return nullptr;
}

node *enablebod(node **v) {
  register_setting(v[0], "\tenablebod", kBrownOutRegister, kBrownOutOn, chip->notes.enablebod);
  return nullptr;
}

node *disconnect(node **v) {
  register_setting(v[0], "\tdisconnect", kConnectionRegister, kDisconnected);
  return nullptr;
}

node *reconnect(node **v) {
  register_setting(v[0], "\treconnect", kConnectionRegister, kConnected);
  return nullptr;
}

}  // namespace leg
