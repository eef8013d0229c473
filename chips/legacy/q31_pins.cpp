// The Q31 part's pwm statement.
#include "chips/legacy/q31_pins.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/pins.h"

namespace {

constexpr int kPwmCode = stmt::command_code(6);
// The constant pins pwm refuses: 3, and every pin above 4.
constexpr int64_t kNoPwmPin = 3;
constexpr int64_t kLastPwmPin = 4;

}  // namespace

// The constant pin is tested before anything is written; a variable pin
// passes. Then the command, the pin through the output pin check, the period
// and the duty as operand fields.
node *pwm_on_q31_pins(node **v, void (*command)(node *keyword)) {
  node *keyword = v[0], *pin = v[1], *period = v[3], *duty = v[5];
  if (pin->tok == leaf::T_CONST) {
    uint64_t value = static_cast<uint64_t>(pin->value);
    if (value > kLastPwmPin || value == kNoPwmPin) yyerror("Invalid pwm pin!");
  }
  stmt::sim_operands(keyword, "\tpwm\t", {pin, period, duty});
  stmt::release_tokens({v[2], v[4]});
  command(keyword);
  leg::emit_convar_q31(pin);
  emit_convar(period);
  emit_convar(duty);
  return nullptr;
}

node *q31_pwm(node **v) {
  return pwm_on_q31_pins(v, [](node *keyword) { stmt::emit_token_as(keyword, kPwmCode); });
}
