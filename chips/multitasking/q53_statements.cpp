#include "chips/multitasking/q53_statements.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_VAR;
#include "multitasking/commands.h"
#include "multitasking/simline.h"
#include "multitasking/sound.h"
#include "multitasking/state.h"


namespace {

constexpr int64_t kLargestConstant = 65535;
constexpr int kLastPortBPin = 7;  // servo outputs: B.0-B.7

// Two registers: L takes B.1, B.2, C.3 and C.4 in its bits 1-4, H takes B.3,
// B.4, B.5, C.0, C.1 and C.2 in its bits 0-5.
constexpr int kL = 0, kH = 1;
constexpr PinMaskRegisters mask_table(const char *mnemonic, const char *variable_refusal, int low_register,
                                      int high_register, const char *no_b6, const char *no_b7,
                                      const char *b0_output, const char *c5, const char *no_c6,
                                      const char *no_c7) {
  return {mnemonic, variable_refusal, 2, {low_register, high_register},
          {
              {kL, 0, b0_output},  // B.0
              {kL, 2, nullptr},    // B.1
              {kL, 4, nullptr},    // B.2
              {kH, 1, nullptr},    // B.3
              {kH, 2, nullptr},    // B.4
              {kH, 4, nullptr},    // B.5
              {kL, 0, no_b6},      // B.6
              {kL, 0, no_b7},      // B.7
              {kH, 8, nullptr},    // C.0
              {kH, 16, nullptr},   // C.1
              {kH, 32, nullptr},   // C.2
              {kL, 8, nullptr},    // C.3
              {kL, 16, nullptr},   // C.4
              {kL, 0, c5},         // C.5
              {kL, 0, no_c6},      // C.6
              {kL, 0, no_c7},      // C.7
          }};
}

// hpwm's flag bit in the pwmout command (pwmout writes 0 there).
constexpr int kHpwmFlag = 1;
constexpr int kHpwmOffOperands = 3;  // before and after the flag
// hpwmduty: the hardware PWM's control and duty registers, and the control
// bits it keeps.
constexpr mt::PwmDutyChannel kHpwmChannel = {-1, 179, 177, "\thpwma\t"};
constexpr int kHpwmKeepMask = 207;

}  // namespace

constexpr PinMaskRegisters q53_pullup_mask = mask_table(
    "\tpullupb\t", "'pullup' command only uses constants, not variables!", 140, 142,
    "B.6 pin does not exist, so cannot have pullup!", "B.7 pin does not exist, so cannot have pullup!",
    "B.0 pin is output only, so cannot have pullup!", "C.5 pin cannot have pullup!",
    "C.6 pin does not exist, so cannot have pullup!", "C.7 pin does not exist, so cannot have pullup!");

constexpr PinMaskRegisters q53_inputtype_mask = mask_table(
    "\tinputtype\t", "'inputtype' command only uses constants, not variables!", 236, 238,
    "B.6 pin does not exist, so cannot have inputtype!", "B.7 pin does not exist, so cannot have inputtype!",
    "B.0 is output only, so cannot have inputtype!", "C.5 pin cannot have inputtype!",
    "C.6 pin does not exist, so cannot have inputtype!", "C.7 pin does not exist, so cannot have inputtype!");

// A constant beyond 16 bits is refused rather than cut to its low bits,
// which would give other pins the setting.
void pin_mask_register_writes(node *keyword, node *mask, const PinMaskRegisters &table) {
  current_line = static_cast<int>(keyword->line);
  mt::sim_start(keyword, table.mnemonic);
  ass_convar(mask);
  int values[mt::kMaxPullupRegisters] = {};
  if (mask->tok == T_VAR) yyerror(table.variable_refusal);
  if (mask->tok == T_CONST) {
    if (static_cast<uint64_t>(mask->value) > kLargestConstant)
      nerr(mask, "Values greater than 65535 are not supported!");
    for (int bit = kPinNumbers - 1; bit >= 0; bit--) {
      if (!((mask->value >> bit) & 1)) continue;
      const PinMaskBit &pin = table.bits[bit];
      if (pin.refusal) yyerror(pin.refusal);
      values[pin.reg] += pin.add;
    }
  }
  free_node(mask);
  mt::register_writes(current_line, table.registers, values, table.count);
  free_node(keyword);
}

void q53_pullup(node *keyword, node *mask) { pin_mask_register_writes(keyword, mask, q53_pullup_mask); }

void q53_inputtype(node *keyword, node *mask) { pin_mask_register_writes(keyword, mask, q53_inputtype_mask); }

// The master's servo pin, off, with its port B test (on a chip whose servo
// outputs are port B's) made before the simulation line; a variable pin is taken.
void q53_servopos_off(node *keyword, node *pin) {
  if (mt::chip->pins.servo_port_b_only && pin->tok == T_CONST && pin->value > kLastPortBPin)
    yyerror("Only portB pins can be used with servo!");
  mt::c_servo_off(keyword, pin);
}

// The operands are plain operand fields: hpwm names no pin.
void q53_hpwm(node *keyword, node *a, node *b, node *c, node *d, node *e, int divider) {
  mt::sim_start(keyword, "\thpwm\t");
  ass_convar(a);
  for (node *operand : {b, c, d, e}) mt::sim_operand(operand);
  mt::emit_token_as(keyword, mt::kPwmoutCode);
  for (node *operand : {a, b, c}) emit_convar(operand);
  emit_bit(kHpwmFlag);
  for (node *operand : {d, e}) emit_convar(operand);
  mt::emit_constant_operand(divider);
}

// Every operand 0, the divider too.
void q53_hpwm_off(node *keyword, node *off) {
  free_node(off);
  mt::sim_start(keyword, "\thpwm\t0\t0\t0\t0\t0");
  mt::emit_token_as(keyword, mt::kPwmoutCode);
  for (int i = 0; i < kHpwmOffOperands; i++) mt::emit_constant_operand(0);
  emit_bit(kHpwmFlag);
  for (int i = 0; i < kHpwmOffOperands; i++) mt::emit_constant_operand(0);
}

void q53_hpwmduty(node *keyword, node *duty) {
  current_line = static_cast<int>(keyword->line);
  mt::pwm_duty_sequence(keyword, kHpwmChannel, kHpwmKeepMask, duty);
}
