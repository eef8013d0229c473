// Pin statements (high, low, switch on/off, toggle, input, output, reverse)
// with their pin lists, the motor shorthands, the pull-ups and the pin, port
// and timer statements this chip refuses by name.
#include "multitasking/pins.h"

#include <cstdint>
#include <span>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/parser.hpp"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

namespace mt {

namespace {

constexpr int kToggle = kCommand4Code;  // toggle's keyword is command 4 itself
constexpr int kInput = T_INPUT;
constexpr int kOutput = T_OUTPUT;
constexpr int kReverse = T_REVERSE;
constexpr int kPortBPullupRegister = 141;  // pullup mask, B: the master's pull-up register

// One pin statement: its command (how its first pin and each further pin
// of its list are written) and the value of current_cmd while its list is
// read.
struct PinStatement {
  int cmd;
  stmt::PinCommand command;
};

constexpr int kSubcodeBits = 3;

const PinStatement kPinCommands[] = {
    {kHighCode, {"\thigh\t", kHighCode, emit_convar_pin_out, emit_convar_pin_out, -1, 0}},
    {kLowCode, {"\tlow\t", kLowCode, emit_convar_pin_out, emit_convar_pin_out, -1, 0}},
    {kToggle, {"\ttoggle\t", kCommand4Code, emit_convar_pin_out, emit_convar_pin_out, 0, kSubcodeBits}},
    {kInput, {"\tinput\t", kCommand4Code, emit_convar_pin, emit_convar_pin, 1, kSubcodeBits}},
    {kOutput, {"\toutput\t", kCommand4Code, emit_convar_pin_out, emit_convar_pin_out, 2, kSubcodeBits}},
    {kReverse, {"\treverse\t", kCommand4Code, emit_convar_pin_out, emit_convar_pin, 3, kSubcodeBits}},
};

const PinStatement &pin_statement(int cmd) {
  for (const PinStatement &c : kPinCommands)
    if (c.cmd == cmd) return c;
  return kPinCommands[0];
}

const stmt::PinCommand &pin_command(int cmd) { return pin_statement(cmd).command; }

bool is_constant(const node *n, int64_t value) {
  return n->tok == leaf::T_CONST && n->value == value;
}

// Refuses a constant pin that one of the refusals names, the first in order.
void refuse_pins(const node *pin, std::span<const PinRefusal> refusals) {
  for (const PinRefusal &refusal : refusals)
    if (is_constant(pin, refusal.pin)) yyerror(refusal.message);
}

// The first pin's command. `statement` is the keyword whose line the list
// records (switch for switch on/off); `refused` is checked after the
// simulation line has been started (reverse).
void pin_first(node *statement, node *pin, int cmd, std::span<const PinRefusal> refused = {}) {
  const PinStatement &c = pin_statement(cmd);
  current_line = static_cast<int>(statement->line);
  stmt::pin_command_line(statement, c.command, pin);
  refuse_pins(pin, refused);
  stmt::pin_command_fields(statement, c.command, pin);
  current_cmd = c.cmd;
}

// Forward, backward and halt: two commands on the pins `pin` and `pin` + 1.
void motor(node *keyword, node *motor_name, int first, int second, int pin) {
  stmt::motor_commands(keyword, pin_command(first), pin_command(second), pin);
  free_node(motor_name);
}

// pullup on and off: one write per pull-up register of the chip, each
// recording the statement's line.
void pullup_fixed(node *keyword, node *word, bool on) {
  const PullupRegisters &pullup = chip->pullup;
  constexpr int kOff[kMaxPullupRegisters] = {};
  sim_start(keyword, "\tpullup\t");
  ass_number(on ? pullup.on_text : 0);
  free_node(word);
  register_writes(keyword->line, pullup.registers, on ? pullup.on_values : kOff, pullup.count);
  free_node(keyword);
}

}  // namespace

void c_high(node *keyword, node *pin) { pin_first(keyword, pin, kHighCode); }

void c_low(node *keyword, node *pin) { pin_first(keyword, pin, kLowCode); }

void c_switch_on(node *keyword, node *on, node *pin) {
  free_node(on);
  pin_first(keyword, pin, kHighCode);
}

void c_switch_off(node *keyword, node *off, node *pin) {
  free_node(off);
  pin_first(keyword, pin, kLowCode);
}

void c_toggle(node *keyword, node *pin) { pin_first(keyword, pin, kToggle); }

// Only the first pin is checked; the list's pins are not.
void c_input(node *keyword, node *pin) {
  refuse_pins(pin, chip->pins.input_first);
  pin_first(keyword, pin, kInput);
}

void c_output(node *keyword, node *pin) { pin_first(keyword, pin, kOutput); }

void c_reverse(node *keyword, node *pin) {
  pin_first(keyword, pin, kReverse, chip->pins.reverse_first);
}

void pin_list_item(node *comma, node *pin) {
  stmt::pin_command_further(comma, pin, pin_command(current_cmd));
}

void c_forward_a(node *keyword, node *motor_name) {
  motor(keyword, motor_name, kHighCode, kLowCode, chip->pins.motor_a_pin);
}
void c_backward_a(node *keyword, node *motor_name) {
  motor(keyword, motor_name, kLowCode, kHighCode, chip->pins.motor_a_pin);
}
void c_halt_a(node *keyword, node *motor_name) {
  motor(keyword, motor_name, kLowCode, kLowCode, chip->pins.motor_a_pin);
}
void c_forward_b(node *keyword, node *motor_name) {
  motor(keyword, motor_name, kHighCode, kLowCode, chip->pins.motor_b_pin);
}
void c_backward_b(node *keyword, node *motor_name) {
  motor(keyword, motor_name, kLowCode, kHighCode, chip->pins.motor_b_pin);
}
void c_halt_b(node *keyword, node *motor_name) {
  motor(keyword, motor_name, kLowCode, kLowCode, chip->pins.motor_b_pin);
}

// The mask written whole into the first pull-up register, once the chip's
// refused bits of a constant mask have been tested.
void c_pullup(node *keyword, node *mask) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\tpullupb\t");
  ass_convar(mask);
  if (mask->tok == leaf::T_CONST)
    for (const MaskBitRefusal &refused : chip->pullup_mask_refused)
      if (mask->value & refused.bit) yyerror(refused.message);
  register_write(keyword, chip->pullup.registers[0], node_operand(mask));
}

// The mask into port B's pull-up register, without a test or a simulation line.
void c_pullup_b(node *keyword, node *mask, node *port) {
  free_node(port);
  register_write(keyword, kPortBPullupRegister, node_operand(mask));
}

void c_pullup_on(node *keyword, node *on) { pullup_fixed(keyword, on, true); }

void c_pullup_off(node *keyword, node *off) { pullup_fixed(keyword, off, false); }

void c_high_portb() { missing_action("c_high_portb"); }
void c_high_portc() { missing_action("c_high_portc"); }
void c_low_portb() { missing_action("c_low_portb"); }
void c_low_portc() { missing_action("c_low_portc"); }
void c_high_a0(node *, node *) { missing_action("c_high_a0"); }
void c_switch_on_a0(node *, node *, node *) { missing_action("c_switch_on_a0"); }
void c_low_a0(node *, node *) { missing_action("c_low_a0"); }
void c_switch_off_a0(node *, node *, node *) { missing_action("c_switch_off_a0"); }
void c_toggle_a0(node *, node *) { missing_action("c_toggle_a0"); }
void c_settimer() { missing_action("c_settimer"); }
void c_tmr3setup() { missing_action("c_tmr3setup"); }
void c_inputtype(node *, node *) { missing_action("c_inputtype"); }
void c_pullup_a() { missing_action("c_pullup_a"); }
void c_pullup_c() { missing_action("c_pullup_c"); }
void c_readrevision() { missing_action("c_readrevision"); }
void c_readfirmware() { missing_action("c_readfirmware"); }
void c_readsilicon() { missing_action("c_readsilicon"); }
void c_readoutputs() { missing_action("c_readoutputs"); }
void c_readportc() { missing_action("c_readportc"); }
void c_hibernate() { missing_action("c_hibernate"); }
void c_doze() { missing_action("c_doze"); }
void c_portc_assign() { missing_action("c_portc_assign"); }
void c_dirsc_assign() { missing_action("c_dirsc_assign"); }
void c_trisc_assign() { missing_action("c_trisc_assign"); }

}  // namespace mt
