// The statement actions of the Q53 build that write another token sequence
// than the master's: pullup and inputtype with a pin mask, servopos pin, off,
// and the hardware PWM statements hpwm and hpwmduty. Later chips of the
// generation point at them, or at the pin mask writer with tables of their own.
#pragma once
#include "emitter/profile.h"
#include "multitasking/profile.h"

struct node;

// What one set bit of a pin mask adds to the register values, or the refusal
// of that pin. Bit k of the mask stands for pin k.
struct PinMaskBit {
  int reg;  // index into PinMaskRegisters::registers
  int add;
  const char *refusal;
};

// A statement that spreads a constant pin mask over a few registers.
struct PinMaskRegisters {
  const char *mnemonic;          // simulation file, before the mask
  const char *variable_refusal;  // a variable mask
  int count;
  int registers[mt::kMaxPullupRegisters];
  PinMaskBit bits[kPinNumbers];
};

// The mask statement: its simulation line, the refusals (a variable, a
// constant beyond 16 bits, then the mask's bits from the highest down), and
// one register write per register, each recording the keyword's line.
void pin_mask_register_writes(node *keyword, node *mask, const PinMaskRegisters &table);

// pullup mask and inputtype mask with the Q53 bit tables.
void q53_pullup(node *keyword, node *mask);
void q53_inputtype(node *keyword, node *mask);
extern const PinMaskRegisters q53_pullup_mask;
extern const PinMaskRegisters q53_inputtype_mask;

// servopos pin, off: the low command on the pin, after the port B test of
// a chip whose servo outputs are port B's.
void q53_servopos_off(node *keyword, node *pin);

// hpwm: the pwmout command with its flag bit set and two more operands.
void q53_hpwm(node *keyword, node *a, node *b, node *c, node *d, node *e, int divider);
void q53_hpwm_off(node *keyword, node *off);
// hpwmduty: the duty sequence on the hardware PWM's registers.
void q53_hpwmduty(node *keyword, node *duty);
