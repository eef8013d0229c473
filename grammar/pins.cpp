// Pin statements (high, low, switch on/off, toggle, input, output, reverse)
// with their pin lists, the motor shorthands, the pull-ups and the pin, port
// and timer statements this chip refuses by name.
#include "grammar/pins.h"

#include <cstdint>
#include <span>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/commands.h"
#include "grammar/parser.hpp"
#include "grammar/profile.h"
#include "grammar/simline.h"
#include "grammar/state.h"

namespace mt {

namespace {

constexpr int kToggle = kCommand4Code;  // toggle's keyword is command 4 itself
constexpr int kInput = T_INPUT;
constexpr int kOutput = T_OUTPUT;
constexpr int kReverse = T_REVERSE;
constexpr int kPortBPullupRegister = 141;  // pullup mask, B: the master's pull-up register

// One pin command: how its first pin and each further pin of its list are
// written. The command token is the low bits of `token`.
struct PinCommand {
  int cmd;  // current_cmd while its list is read
  const char *mnemonic;
  int token;
  void (*first)(node *);
  void (*further)(node *);
  int subcode;  // 3 bits after the pin, -1 for none
};

const PinCommand kPinCommands[] = {
    {kHighCode, "\thigh\t", kHighCode, emit_convar_pin_out, emit_convar_pin_out, -1},
    {kLowCode, "\tlow\t", kLowCode, emit_convar_pin_out, emit_convar_pin_out, -1},
    {kToggle, "\ttoggle\t", kCommand4Code, emit_convar_pin_out, emit_convar_pin_out, 0},
    {kInput, "\tinput\t", kCommand4Code, emit_convar_pin, emit_convar_pin, 1},
    {kOutput, "\toutput\t", kCommand4Code, emit_convar_pin_out, emit_convar_pin_out, 2},
    {kReverse, "\treverse\t", kCommand4Code, emit_convar_pin_out, emit_convar_pin, 3},
};

const PinCommand &pin_command(int cmd) {
  for (const PinCommand &c : kPinCommands)
    if (c.cmd == cmd) return c;
  return kPinCommands[0];
}

bool is_constant(const node *n, int64_t value) {
  return n->tok == leaf::T_CONST && n->value == value;
}

void pin_subcode(const PinCommand &c) {
  if (c.subcode >= 0) emit_bits(c.subcode, 3);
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
  const PinCommand &c = pin_command(cmd);
  current_line = static_cast<int>(statement->line);
  sim_start(statement, c.mnemonic);
  ass_convar(pin);
  refuse_pins(pin, refused);
  emit_token_as(statement, c.token);
  c.first(pin);
  pin_subcode(c);
  current_cmd = c.cmd;
}

// Forward, backward and halt: two commands on the pins `pin` and `pin` + 1.
void motor(node *keyword, node *motor_name, int first, int second, int pin) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, pin_command(first).mnemonic);
  ass_number(pin);
  sim_start(keyword, pin_command(second).mnemonic);
  ass_number(pin + 1);
  fake_highlow(first, pin, second, pin + 1);
  free_node(keyword);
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
  const PinCommand &c = pin_command(current_cmd);
  sim_start(comma, c.mnemonic);
  ass_convar(pin);
  free_node(comma);
  command_at(current_line, c.token);
  c.further(pin);
  pin_subcode(c);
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
