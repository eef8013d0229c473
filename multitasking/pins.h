// Pin, timing and power commands.
#pragma once

#include "emitter/statements.h"

struct node;

namespace mt {

// Pin statements: the first pin's command (mid-rule action after the first
// pin), then one complete command per further pin of the list.
void c_high(node *keyword, node *pin);
void c_low(node *keyword, node *pin);
void c_switch_on(node *keyword, node *on, node *pin);
void c_switch_off(node *keyword, node *off, node *pin);
void c_toggle(node *keyword, node *pin);
void c_input(node *keyword, node *pin);
void c_output(node *keyword, node *pin);
void c_reverse(node *keyword, node *pin);
void pin_list_item(node *comma, node *pin);

// Motor shorthands: two commands on the motor's pair of pins.
void c_forward_a(node *keyword, node *motor);
void c_backward_a(node *keyword, node *motor);
void c_halt_a(node *keyword, node *motor);
void c_forward_b(node *keyword, node *motor);
void c_backward_b(node *keyword, node *motor);
void c_halt_b(node *keyword, node *motor);

// Pulses and waits.
void c_button(node *keyword, node *pin, node *down, node *max, node *rate, node *var, node *target,
              node *label);
void c_pulsin(node *keyword, node *pin, node *state, node *var);
void c_count(node *keyword, node *pin, node *period, node *var);
void c_pulsout(node *keyword, node *pin, node *time);
void c_pauseus(node *keyword, node *time);
using stmt::c_pause;  // pause X
using stmt::c_wait;   // wait N: a pause of N × 1000
void c_pause_int(node *keyword, node *time);

// Power, clock and time.
void c_nap(node *keyword, node *period);
void c_sleep(node *keyword, node *period);
void c_setfreq(node *keyword, node *freq);
void c_calibfreq(node *keyword, node *value);
void c_calibfreq_minus(node *keyword, node *minus, node *value);
void c_enabletime(node *keyword);
void c_disabletime(node *keyword);
void c_disconnect(node *keyword);
void c_reconnect(node *keyword);
void c_disablebod(node *keyword);
void c_enablebod(node *keyword);

// Port B pull-ups.
void c_pullup(node *keyword, node *mask);
void c_pullup_b(node *keyword, node *mask, node *port);
void c_pullup_on(node *keyword, node *on);
void c_pullup_off(node *keyword, node *off);

// Statements this chip refuses by name.
[[noreturn]] void c_high_portb();
[[noreturn]] void c_high_portc();
[[noreturn]] void c_low_portb();
[[noreturn]] void c_low_portc();
// The A.0 forms: the keyword (switch, then on or off), and the A.0 word.
[[noreturn]] void c_high_a0(node *keyword, node *a0);
[[noreturn]] void c_switch_on_a0(node *keyword, node *on, node *a0);
[[noreturn]] void c_low_a0(node *keyword, node *a0);
[[noreturn]] void c_switch_off_a0(node *keyword, node *off, node *a0);
[[noreturn]] void c_toggle_a0(node *keyword, node *a0);
[[noreturn]] void c_settimer();
[[noreturn]] void c_tmr3setup();
[[noreturn]] void c_inputtype(node *keyword, node *mask);
[[noreturn]] void c_pullup_a();
[[noreturn]] void c_pullup_c();
[[noreturn]] void c_readrevision();
[[noreturn]] void c_readfirmware();
[[noreturn]] void c_readsilicon();
[[noreturn]] void c_readoutputs();
[[noreturn]] void c_readportc();
[[noreturn]] void c_hibernate();
[[noreturn]] void c_doze();
[[noreturn]] void c_portc_assign();
[[noreturn]] void c_dirsc_assign();
[[noreturn]] void c_trisc_assign();

}  // namespace mt
