// Pin operands: an operand field after the chip's checks of the pin for the
// use the command makes of it, with bare numbers mapped where the check says.
#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_VAR;

void emit_convar_pin_table(node *n, int use) {
  const PinCheck &check = emit_chip->pin_checks[use];
  if (n->tok == T_VAR) {
    // An undefined name (code 0 so far) is reported as unknown, not as a pin variable.
    check_var(n);
    if (n->value < emit_chip->pin_var_count) nerr(n, "%s", emit_chip->pin_var_refusal);
  } else if (n->tok == T_CONST) {
    uint64_t v = static_cast<uint64_t>(n->value);
    if (v >= kPinNumbers) nerr(n, "%s", check.range_refusal);
    const PinOutcome &outcome = n->sp ? check.named[v] : check.bare[v];
    if (outcome.refusal) nerr(n, "%s", outcome.refusal);
    n->value = outcome.pin;
  } else {
    return;
  }
  if (check.to_sim) ass_convar(n);
  emit_convar(n);
}

namespace {

void pin_operand(node *n, int use) {
  (emit_chip->pin_operand ? emit_chip->pin_operand : emit_convar_pin_table)(n, use);
}

}  // namespace

void emit_convar_pin(node *n) { pin_operand(n, PIN_ANY); }
void emit_convar_pin_out(node *n) { pin_operand(n, PIN_OUT); }
void emit_convar_pin_in(node *n) { pin_operand(n, PIN_IN); }
void emit_convar_pin_adc(node *n) { pin_operand(n, PIN_ADC); }
void emit_convar_pin_pwmout(node *n) { pin_operand(n, PIN_PWMOUT); }
