#include "chips/extended/q72_statements.h"

#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_VAR;

namespace {

using stmt::chain_end;
using stmt::chain_next;
using stmt::chain_start;
using stmt::code_operand;
using stmt::emit_constant_operand;
using stmt::node_operand;
using stmt::value_operand;

constexpr int kRegisterCode = stmt::command_code(28);
constexpr int64_t kLargestConstant = 65535;

// ---- pullup ----

// The two pull-up registers and what each bit of the mask adds to them.
constexpr int kPullupRegisters[] = {119, 120};
constexpr int kMaskBits = 8;
struct PullupBit {
  int reg;  // index into kPullupRegisters
  int add;
};
constexpr PullupBit kPullupMap[kMaskBits] = {
    {1, 128},  // bit 0
    {0, 8},    // bit 1
    {0, 16},   // bit 2
    {0, 2},    // bit 3
    {0, 4},    // bit 4
    {1, 16},   // bit 5
    {1, 32},   // bit 6
    {1, 64},   // bit 7
};
// pullup on: every bit of the map, shown as the mask 255.
constexpr int kAllPullups = 255;

struct PullupValues {
  int value[2] = {};
};

PullupValues map_mask(int64_t mask) {
  PullupValues values;
  for (int bit = 0; bit < kMaskBits; bit++)
    if ((mask >> bit) & 1) values.value[kPullupMap[bit].reg] += kPullupMap[bit].add;
  return values;
}

// After the command token: the first register's write, then the second's,
// whose token records no line.
void pullup_writes(const PullupValues &values) {
  emit_constant_operand(kPullupRegisters[0]);
  emit_bits(stmt::kRegisterWrite, 1);
  emit_constant_operand(values.value[0]);
  stmt::register_head_unrecorded(kRegisterCode, kPullupRegisters[1], stmt::kRegisterWrite);
  emit_constant_operand(values.value[1]);
}

void pullup_fixed(node *keyword, const char *text, int64_t mask) {
  stmt::sim_start(keyword, text);
  stmt::emit_token_as(keyword, kRegisterCode);
  pullup_writes(map_mask(mask));
}

// ---- calibfreq ----

constexpr int kCalibRegister = 155;
constexpr int kCalibBase = 64;      // -n is taken as 64 - n
constexpr int kCalibValueMask = 63;  // the calibration bits of the register
constexpr int kCalibKeepMask = 192;  // its two high bits, kept
constexpr int kCalibPause = 2;

// Commands 2 to 5, after H_W0 holds the calibration bits.
void calib_register_update(node *keyword) {
  int h_w0 = stmt::h_w0_code(), h_w1 = stmt::h_w1_code();
  stmt::register_head_at(current_line, kRegisterCode, kCalibRegister, stmt::kRegisterRead);
  stmt::emit_var_code(h_w1);
  chain_start(current_line, value_operand(kCalibKeepMask), h_w1, stmt::kOpAnd);
  chain_next(code_operand(h_w0), stmt::kOpOr);
  chain_end();
  stmt::register_head(keyword, kRegisterCode, kCalibRegister, stmt::kRegisterWrite);
  stmt::emit_operand(code_operand(h_w1));
  stmt::command_at(current_line, stmt::kPauseCode);
  emit_constant_operand(kCalibPause);
}

}  // namespace

// A constant beyond 16 bits is refused as every constant operand is, not cut
// to its low bits; of the others only bits 0-7 are looked at.
void q72_pullup(node *keyword, node *mask) {
  stmt::sim_start(keyword, "\tpullupb\t");
  ass_convar(mask);
  stmt::emit_token_as(keyword, kRegisterCode);
  if (mask->tok == T_VAR) yyerror("'pullup' command only uses constants, not variables!");
  if (static_cast<uint64_t>(mask->value) > kLargestConstant) nerr(mask, "Values greater than 65535 are not supported!");
  pullup_writes(map_mask(mask->value));
  free_node(mask);
}

void q72_pullup_on(node *keyword) { pullup_fixed(keyword, "\tpullup\t255", kAllPullups); }

void q72_pullup_off(node *keyword) { pullup_fixed(keyword, "\tpullup\t0", 0); }

void q72_calibfreq(node *keyword, node *value) {
  stmt::sim_start(keyword, "\tcalibfreq\t");
  ass_convar(value);
  current_line = static_cast<int>(keyword->line);
  chain_start(current_line, node_operand(value), stmt::h_w0_code(), stmt::kOpLoad);
  chain_next(value_operand(kCalibValueMask), stmt::kOpAnd);
  chain_end();
  calib_register_update(keyword);
}

void q72_calibfreq_minus(node *keyword, node *value) {
  stmt::sim_start(keyword, "\tcalibfreq_1\t");
  ass_convar(value);
  current_line = static_cast<int>(keyword->line);
  chain_start(current_line, value_operand(kCalibBase), stmt::h_w0_code(), stmt::kOpLoad);
  chain_next(node_operand(value), stmt::kOpSub);
  chain_next(value_operand(kCalibValueMask), stmt::kOpAnd);
  chain_end();
  calib_register_update(keyword);
}
