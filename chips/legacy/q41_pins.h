// The pin, port and motor statements of the Q41 parts: the master's, with
// the port C values and notes below, and the motor statements: motor a
// drives the pin pair 4 and 5, motor b the pair 6 and 7. Each motor
// statement is two complete pin commands on the pair. Rule actions of the
// legacy grammar (cmd: T_FORWARD T_A ...).
#pragma once
#include "legacy/profile.h"

struct node;

// Port C: every pin of high portc and low portc is written, and the port C
// registers (portc, dirsc, trisc) take the escape command's constant 134.
// button, count and pulsout write none of the master part's firmware notes.
constexpr void q41_pins_values(leg::StatementProfile &s) {
  constexpr int kPortCRegisters = 134;
  s.port_c_low_pins_refused = false;
  s.escape.port_c_registers = kPortCRegisters;
  s.notes.button = nullptr;
  s.notes.count_period = nullptr;
  s.notes.pulsout = nullptr;
}

node *q41_forward_a(node **v);
node *q41_backward_a(node **v);
node *q41_halt_a(node **v);
node *q41_forward_b(node **v);
node *q41_backward_b(node **v);
node *q41_halt_b(node **v);

// Points the motor statements (forward, backward and halt on motor a, then
// on motor b) at the routines above.
void q41_motor_actions(leg::LegacyActionTable &t);
