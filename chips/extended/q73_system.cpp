// The Q73 builds' readoutputs, readportc, nap, hibernate and setfreq.
#include "chips/extended/q73_system.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/register_access.h"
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

// Shared by readoutputs and readportc, which differ only in the listed mnemonic and the register
// number. The simulation text is started and the variable is passed to ass_var before the read
// itself is emitted.
void register_read_statement(node *keyword, node *var, const char *mnemonic, int reg) {
  stmt::sim_start(keyword, mnemonic);
  ass_var(var);
  ext::register_read_into(keyword, reg, var);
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
  // Only a literal constant equal to kK31 takes the register path. setfreq 1 writes register 143,
  // while a constant 2, or a variable that holds 1, goes to ext::c_setfreq and its command form.
  if (freq->tok != leaf::T_CONST || freq->value != kK31) {
    ext::c_setfreq(keyword, freq);
    return;
  }
  stmt::sim_start(keyword, "\tsetfreq\t");
  ass_convar(freq);
  // The constant is emitted between the register head and register_access_end, so the value
  // written is freq itself.
  ext::register_write_head(keyword, kClockRegister);
  emit_convar(freq);
  ext::register_access_end();
}
