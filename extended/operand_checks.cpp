// The chip's refusals of constant operands, made by the statements at the
// stages the chip names.
#include <cstdint>

#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace ext {

namespace {

bool refuses(const OperandRefusal &refusal, uint32_t value) {
  return (refusal.low <= value && value <= refusal.high) || (value & refusal.bits);
}

}  // namespace

void refuse_operand(Act action, Stage stage, const node *operand) {
  if (operand->tok != leaf::T_CONST) return;
  auto value = static_cast<uint32_t>(operand->value);
  for (const OperandRefusal &refusal : chip->operand_refusals)
    if (refusal.action == action && refusal.stage == stage && refuses(refusal, value)) yyerror(refusal.message);
}

}  // namespace ext
