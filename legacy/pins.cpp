// Pin operands of the legacy generation.
#include "legacy/pins.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/profile.h"

namespace leg {

namespace {

// Variable codes 0 to 7 are the pin variables (pin0 ... pin7 and their other
// names): a pin operand wants the pin's number instead.
constexpr int64_t kPinVariables = 8;

constexpr RefusedPin kQ33[] = {
    {7, "Pin 7 does not exist on KORVEL-Q33\n"},
    {6, "Pin 6 does not exist on KORVEL-Q33\n"},
};

constexpr RefusedPin kQ31Output[] = {
    {3, "Pin 3 cannot be used as an output\n"},
    {5, "Pin 5 does not exist on KORVEL-Q31\n"},
    {6, "Pin 6 does not exist on KORVEL-Q31\n"},
    {7, "Pin 7 does not exist on KORVEL-Q31\n"},
};

constexpr RefusedPin kQ31Input[] = {
    {0, "Pin 0 cannot be used as an input\n"},
    {5, "Pin 5 does not exist on KORVEL-Q31\n"},
    {6, "Pin 6 does not exist on KORVEL-Q31\n"},
    {7, "Pin 7 does not exist on KORVEL-Q31\n"},
};

// Of pins 0 to 7, only pin 1 passes this analogue list.
constexpr RefusedPin kQ31Analogue[] = {
    {0, "Pin 0 cannot be used with this command\n"},
    {3, "Pin 3 cannot be used with this command\n"},
    {2, "Pin 2 cannot be used with this command\n"},
    {4, "Pin 4 cannot be used with this command\n"},
    {5, "Pin 5 does not exist on KORVEL-Q31\n"},
    {6, "Pin 6 does not exist on KORVEL-Q31\n"},
    {7, "Pin 7 does not exist on KORVEL-Q31\n"},
};

}  // namespace

void emit_pin_refusing(node *n, std::span<const RefusedPin> refused) {
  if (n->tok == leaf::T_VAR) {
    // An undefined name (code 0 so far) is reported as unknown, not as pin0.
    check_var(n);
    // A pin variable is reported but not refused outright: for code 3 the message reads "This
    // command requires '3' not the variable 'pin3'!", and the operand is still written below.
    if (n->value >= 0 && n->value < kPinVariables) {
      int pin = static_cast<int>(n->value);
      nerr(n, "This command requires '%d' not the variable 'pin%d'!", pin, pin);
    }
  } else if (n->tok == leaf::T_CONST) {
    // Every entry is tested, not only the first match, so a value listed twice would report twice;
    // values not listed, including those above 7, pass unchanged.
    for (const RefusedPin &r : refused)
      if (n->value == r.value) nerr(n, "%s", r.message);
  } else {
    // Any other operand kind returns here, so nothing at all is written for it.
    return;
  }
  emit_convar(n);
}

void emit_convar_pin_q33(node *n) { emit_pin_refusing(n, kQ33); }
void emit_convar_q31(node *n) { emit_pin_refusing(n, kQ31Output); }
void emit_convar_q31in(node *n) { emit_pin_refusing(n, kQ31Input); }
void emit_convar_adcq31(node *n) { emit_pin_refusing(n, kQ31Analogue); }

// The use argument is ignored: every Q33 pin use meets the same two refusals.
void pin_operand_q33(node *n, int) { emit_convar_pin_q33(n); }

namespace {
// A chip writer of nullptr falls back to emit_convar_pin, the chip's one pin encoder.
void emit_pin_with(void (*writer)(node *), node *n) {
  if (writer)
    writer(n);
  else
    emit_convar_pin(n);
}
}  // namespace

// These read chip, so the running program's profile must be set before any pin operand is written.
void emit_output_pin(node *n) { emit_pin_with(chip->output_pin, n); }
void emit_input_pin(node *n) { emit_pin_with(chip->input_pin, n); }
void emit_adc_pin(node *n) { emit_pin_with(chip->adc_pin, n); }
void emit_servo_pin(node *n) { emit_pin_with(chip->servo_pin, n); }

}  // namespace leg
