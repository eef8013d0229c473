// The Q73 builds' readoutputs, readportc, nap, hibernate, setfreq and
// calibfreq.
#include "chips/q73_system.h"

#include <cstdint>

#include "chips/q73_registers.h"
#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "frontend/node.h"

namespace {

using stmt::command_code;

constexpr int kOutputLatch = 32;  // the register readoutputs reads
constexpr int kPortC = 7;         // the register readportc reads
constexpr int kNapCode = command_code(28);
constexpr int kSleepCode = command_code(29);
constexpr int kNapBit = 0;
constexpr int kHibernateBit = 1;

// setfreq k31 writes the clock register directly.
constexpr int64_t kK31 = 1;
constexpr int kClockRegister = 143;

// calibfreq: the calibration register, the pause after it, and the base
// that a negative value is taken from.
constexpr int kCalibRegister = 144;
constexpr int kCalibPause = 2;
constexpr int kCalibBase = 64;

void register_read_statement(node *keyword, node *var, const char *mnemonic, int reg) {
  stmt::sim_start(keyword, mnemonic);
  ass_var(var);
  q73_register_read(keyword, reg, var);
}

// The pause after calibfreq, recorded for its statement's line.
void calib_pause() {
  stmt::command_at(current_line, stmt::kPauseCode);
  stmt::emit_constant_operand(kCalibPause);
}

}  // namespace

void q73_readoutputs(node *keyword, node *var) {
  register_read_statement(keyword, var, "\treadoutputs\t", kOutputLatch);
}

void q73_readportc(node *keyword, node *var) { register_read_statement(keyword, var, "\treadportc\t", kPortC); }

void q73_nap(node *keyword, node *period) {
  stmt::operand_command(keyword, "\tnap\t", period, kNapCode);
  emit_bit(kNapBit);
}

void q73_hibernate(node *keyword, node *value) {
  stmt::operand_command(keyword, "\thibernate\t", value, kSleepCode);
  emit_bit(kHibernateBit);
}

void q73_setfreq(node *keyword, node *freq) {
  if (freq->tok != leaf::T_CONST || freq->value != kK31) {
    ext::c_setfreq(keyword, freq);
    return;
  }
  stmt::sim_start(keyword, "\tsetfreq\t");
  ass_convar(freq);
  q73_register_write_head(keyword, kClockRegister);
  emit_convar(freq);
  q73_register_end();
}

void q73_calibfreq(node *keyword, node *value) {
  current_line = static_cast<int>(keyword->line);
  stmt::sim_start(keyword, "\tcalibfreq\t");
  ass_convar(value);
  q73_register_write_head(keyword, kCalibRegister);
  emit_convar(value);
  q73_register_end();
  calib_pause();
}

void q73_calibfreq_minus(node *keyword, node *value) {
  stmt::sim_start(keyword, "\tcalibfreq_1\t");
  ass_convar(value);
  current_line = static_cast<int>(keyword->line);
  int scratch = stmt::h_w0_code();
  stmt::chain_start(current_line, stmt::value_operand(kCalibBase), scratch, stmt::kOpLoad);
  stmt::chain_next(stmt::node_operand(value), stmt::kOpSub);
  stmt::chain_end();
  q73_register_write_head(keyword, kCalibRegister);
  stmt::emit_operand(stmt::code_operand(scratch));
  q73_register_end();
  calib_pause();
}
