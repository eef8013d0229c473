// Pin operands of the legacy generation: a pin variable (codes 0 to 7) is
// refused by its code, a constant by the chip's list of pins it refuses for
// the use, and the operand is then written as any operand field. A constant
// beyond the list is written as it stands.
#pragma once
#include <span>

struct node;

namespace leg {

// A constant pin operand refused, with its message.
struct RefusedPin {
  int value;
  const char *message;
};

// The pin operand after the checks: refused constants tested in the list's order.
void emit_pin_refusing(node *n, std::span<const RefusedPin> refused);

// Q33: any pin operand.
void emit_convar_pin_q33(node *n);
// The 8-pin parts: output, input and analogue-input pin operands.
void emit_convar_q31(node *n);
void emit_convar_q31in(node *n);
void emit_convar_adcq31(node *n);

// A pin operand by its use, through the chip's writer for that use
// (StatementProfile) or else emit_convar_pin.
void emit_output_pin(node *n);
void emit_input_pin(node *n);
void emit_adc_pin(node *n);
void emit_servo_pin(node *n);

// The emitter's pin operand hook of Q33: every use through its one encoder.
void pin_operand_q33(node *n, int use);

}  // namespace leg
