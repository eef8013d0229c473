// pause and wait.
#include "emitter/timing.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/let_chain.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace stmt {

namespace {

// Both statements write this same command token, so a wait compiles to a pause whose operand is a
// constant.
constexpr int kPauseCode = command_code(15);
// The largest seconds value accepted; larger values stop the run.
constexpr uint64_t kWaitLimit = 65;
constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

void c_pause(node *keyword, node *time) {
  sim_start(keyword, "\tpause\t");
  ass_convar(time);
  emit_token_as(keyword, kPauseCode);
  emit_convar(time);
}

void c_wait(node *keyword, node *seconds) {
  sim_start(keyword, "\twait\t");
  ass_const(seconds);
  if (static_cast<uint64_t>(seconds->value) > kWaitLimit) yyerror("Time must be less than 65");
  emit_token_as(keyword, kPauseCode);
  // Seconds become the pause command's milliseconds, so wait 3 writes the constant 3000.
  emit_constant_operand(seconds->value * kMillisecondsPerSecond);
  // The constant has already been written, so the node is released here.
  free_node(seconds);
}

}  // namespace stmt
