// The motor statements of the Q41 parts.
#include "chips/legacy/q41_pins.h"

#include "emitter/statements.h"
#include "frontend/node.h"
#include "legacy/actions.h"
#include "legacy/pin_commands.h"

namespace {

// The first pin of each motor's pair; the second is the next pin.
constexpr int kMotorAPin = 4;
constexpr int kMotorBPin = 6;

// forward: the first pin high and the second low; backward the other way
// round; halt: both low. The keyword and the motor's name are released.
template <int First, int Second, int Pin>
node *motor(node **v) {
  stmt::motor_commands(v[0], leg::pin_command(First), leg::pin_command(Second), Pin);
  free_node(v[1]);
  return nullptr;
}

}  // namespace

node *q41_forward_a(node **v) { return motor<leg::kHighKind, leg::kLowKind, kMotorAPin>(v); }
node *q41_backward_a(node **v) { return motor<leg::kLowKind, leg::kHighKind, kMotorAPin>(v); }
node *q41_halt_a(node **v) { return motor<leg::kLowKind, leg::kLowKind, kMotorAPin>(v); }
node *q41_forward_b(node **v) { return motor<leg::kHighKind, leg::kLowKind, kMotorBPin>(v); }
node *q41_backward_b(node **v) { return motor<leg::kLowKind, leg::kHighKind, kMotorBPin>(v); }
node *q41_halt_b(node **v) { return motor<leg::kLowKind, leg::kLowKind, kMotorBPin>(v); }

void q41_motor_actions(leg::LegacyActionTable &t) {
  t.rule[60] = q41_forward_a;
  t.rule[61] = q41_backward_a;
  t.rule[62] = q41_halt_a;
  t.rule[63] = q41_forward_b;
  t.rule[64] = q41_backward_b;
  t.rule[65] = q41_halt_b;
}
