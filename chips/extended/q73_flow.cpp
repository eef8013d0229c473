// korvelq73's end statement. The firmware A.0 does not stop on the end
// command, so end becomes "sleep 1" followed by a jump back to that sleep:
// the program sleeps for ever. Each field steps over the reserved program
// byte through the bit writers.
#include "chips/extended/q73_flow.h"

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "extended/registers.h"
#include "frontend/node.h"

namespace {

constexpr int kSleepCode = stmt::command_code(29);
constexpr int kSleepUnits = 1;
constexpr int kSleepLastBit = 0;  // the sleep form of command 29

}  // namespace

void q73_end(node *keyword) {
  stmt::sim_start(keyword, "\tend");
  int64_t line = keyword->line;
  free_node(keyword);
  ext::push = next;
  stmt::command_at(line, kSleepCode);
  stmt::emit_constant_operand(kSleepUnits);
  emit_bits(kSleepLastBit, 1);
  stmt::command_at(line, stmt::kGotoCode);
  emit_bits(ext::push, emit_chip->label_bits);
}
