// Interrupts and pins of the extended generation: setint and setintflags,
// the pin statements with their lists of pins, and the motor shorthands.
#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/profile.h"
#include "extended/registers.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;

namespace ext {

namespace {

using stmt::command_code;
using stmt::emit_constant_operand;
using stmt::PinCommand;
using stmt::sim_operand;
using stmt::sim_start;

// setint and setintflags: one command, told apart by the bit after the form
// bit (0: setint, whose port operand follows; 1: setintflags).
constexpr int kSetintCode = command_code(60);
constexpr int kPlainForm = 0;   // plain and "and": the value is matched
constexpr int kNotForm = 1;     // "not" and "or": the value is not matched
constexpr int kSetintBit = 0;
constexpr int kSetintflagsBit = 1;
// Port digits of the simulation line, A 0 to D 3.
constexpr const char *kPortText[] = {"\t0", "\t1", "\t2", "\t3"};
constexpr uint8_t kByteMask = 255;

// The pin commands: command tokens 0 to 5, the pin through the build's pin
// operand writer, no sub-code.
constexpr PinCommand kHigh = {"\thigh\t", command_code(0), emit_convar_pin, emit_convar_pin, -1, 0};
constexpr PinCommand kLow = {"\tlow\t", command_code(1), emit_convar_pin, emit_convar_pin, -1, 0};
constexpr PinCommand kInput = {"\tinput\t", command_code(2), emit_convar_pin, emit_convar_pin, -1, 0};
constexpr PinCommand kOutput = {"\toutput\t", command_code(3), emit_convar_pin, emit_convar_pin, -1, 0};
constexpr PinCommand kToggle = {"\ttoggle\t", command_code(4), emit_convar_pin, emit_convar_pin, -1, 0};
constexpr PinCommand kReverse = {"\treverse\t", command_code(5), emit_convar_pin, emit_convar_pin, -1, 0};
constexpr const PinCommand *kPinCommands[] = {&kHigh, &kLow, &kInput, &kOutput, &kToggle, &kReverse};

// The motors' first pins (a motor drives the pin and the next one).
constexpr int kMotorAPin = 4;
constexpr int kMotorBPin = 6;

// Every setint and setintflags statement requires the label interrupt, at
// the position of `at`.
void interrupt_required(node *at) {
  emit_label_int(at);
  use_interrupt++;
}

// The value of an "or" form must be a constant; it is written inverted, as
// the "not" form of the inverted value.
void invert_or_value(node *value) {
  if (value->tok != T_CONST) yyerror("setintflags 'OR' only supports constants");
  value->value = (value->value ^ kByteMask) & kByteMask;
}

// The fields of both statements up to their distinguishing bit: token,
// the "or" inversion, the requirement, value, mask and the form bit.
void interrupt_fields(node *keyword, node *value, node *mask, int form, bool inverted) {
  stmt::emit_token_as(keyword, kSetintCode);
  if (inverted) invert_or_value(value);
  interrupt_required(value);
  emit_convar(value);
  emit_convar(mask);
  emit_bits(form, 1);
}

// The chip may refuse the port, and test the mask, once the line is written.
void setint_form(Act action, node *keyword, node *value, node *mask, SetintPort port, const char *mnemonic,
                 int form, bool inverted) {
  refuse_operand(action, Stage::Before, mask);
  sim_start(keyword, mnemonic);
  ass_convar(value);
  sim_operand(mask);
  ass_text(kPortText[port]);
  if (chip->setint_ports_refused & (1u << port)) yyerror(chip->setint_port_refusal);
  refuse_operand(action, Stage::AfterLine, mask);
  interrupt_fields(keyword, value, mask, form, inverted);
  emit_bits(kSetintBit, 1);
  if (chip->setint_port_operand) emit_constant_operand(port);
}

void setintflags_form(node *keyword, node *flags, node *mask, const char *mnemonic, int form, bool inverted) {
  sim_start(keyword, mnemonic);
  ass_convar(flags);
  sim_operand(mask);
  interrupt_fields(keyword, flags, mask, form, inverted);
  emit_bits(kSetintflagsBit, 1);
}

// The off forms: the fields of value 0 and mask 0, the requirement at off.
void interrupt_off(node *keyword, node *off) {
  stmt::emit_token_as(keyword, kSetintCode);
  interrupt_required(off);
  free_node(off);
  emit_constant_operand(0);
  emit_constant_operand(0);
  emit_bits(kPlainForm, 1);
}

// The first pin of a pin statement, whose keyword's line every command of
// its list records, tested at each stage as the chip says.
void pin_first(Act action, node *keyword, node *pin, const PinCommand &command) {
  refuse_operand(action, Stage::Before, pin);
  current_line = static_cast<int>(keyword->line);
  stmt::pin_command_line(keyword, command, pin);
  refuse_operand(action, Stage::AfterLine, pin);
  stmt::pin_command_token(keyword, command);
  refuse_operand(action, Stage::AfterToken, pin);
  stmt::pin_command_operand(command, pin);
  current_cmd = command.code;
}

// input and reverse refuse the chip's pin as their first pin, before anything
// is written; the further pins of their lists are not checked.
void refuse_input_pin(const node *pin) {
  const PinRefusal &refused = chip->input_first;
  if (refused.message && pin->tok == T_CONST && pin->value == refused.pin) yyerror(refused.message);
}

}  // namespace

// ---- setint and setintflags ----

void c_setint_off(node *keyword, node *off) {
  sim_start(keyword, "\tsetint\t0\t0\t2");
  interrupt_off(keyword, off);
  emit_bits(kSetintBit, 1);
  if (chip->setint_port_operand) emit_constant_operand(PORT_C);
}

void c_setint(node *keyword, node *value, node *mask, SetintPort port) {
  setint_form(Act::c_setint, keyword, value, mask, port, "\tsetint\t", kPlainForm, false);
}

void c_setint_not(node *keyword, node *value, node *mask, SetintPort port) {
  setint_form(Act::c_setint_not, keyword, value, mask, port, "\tsetintnot\t", kNotForm, false);
}

void c_setint_or(node *keyword, node *value, node *mask, SetintPort port) {
  setint_form(Act::c_setint_or, keyword, value, mask, port, "\tsetintor\t", kNotForm, true);
}

void c_setintflags_off(node *keyword, node *off) {
  sim_start(keyword, "\tsetintflags\t0\t0");
  interrupt_off(keyword, off);
  emit_bits(kSetintflagsBit, 1);
}

void c_setintflags(node *keyword, node *flags, node *mask) {
  setintflags_form(keyword, flags, mask, "\tsetintflags\t", kPlainForm, false);
}

void c_setintflags_not(node *keyword, node *flags, node *mask) {
  setintflags_form(keyword, flags, mask, "\tsetintflagsnot\t", kNotForm, false);
}

void c_setintflags_or(node *keyword, node *flags, node *mask) {
  setintflags_form(keyword, flags, mask, "\tsetintflagsor\t", kNotForm, true);
}

// ---- Pin statements ----

void c_high(node *keyword, node *pin) { pin_first(Act::c_high, keyword, pin, kHigh); }
void c_high_portb(node *keyword, node *pin) { pin_first(Act::c_high_portb, keyword, pin, kHigh); }
void c_switch_on(node *keyword, node *pin) { pin_first(Act::c_switch_on, keyword, pin, kHigh); }
void c_switch_off(node *keyword, node *pin) { pin_first(Act::c_switch_off, keyword, pin, kLow); }
void c_low(node *keyword, node *pin) { pin_first(Act::c_low, keyword, pin, kLow); }
void c_low_portb(node *keyword, node *pin) { pin_first(Act::c_low_portb, keyword, pin, kLow); }
void c_output(node *keyword, node *pin) { pin_first(Act::c_output, keyword, pin, kOutput); }
void c_toggle(node *keyword, node *pin) { pin_first(Act::c_toggle, keyword, pin, kToggle); }

void c_input(node *keyword, node *pin) {
  refuse_input_pin(pin);
  pin_first(Act::c_input, keyword, pin, kInput);
}

void c_reverse(node *keyword, node *pin) {
  refuse_input_pin(pin);
  pin_first(Act::c_reverse, keyword, pin, kReverse);
}

void pin_list_item(node *comma, node *pin) {
  for (const PinCommand *command : kPinCommands)
    if (command->code == current_cmd) return stmt::pin_command_further(comma, pin, *command);
  release_tokens({comma, pin});
}

// ---- Motors ----

void c_forward_a(node *keyword) { stmt::motor_commands(keyword, kHigh, kLow, kMotorAPin); }
void c_backward_a(node *keyword) { stmt::motor_commands(keyword, kLow, kHigh, kMotorAPin); }
void c_halt_a(node *keyword) { stmt::motor_commands(keyword, kLow, kLow, kMotorAPin); }
void c_forward_b(node *keyword) { stmt::motor_commands(keyword, kHigh, kLow, kMotorBPin); }
void c_backward_b(node *keyword) { stmt::motor_commands(keyword, kLow, kHigh, kMotorBPin); }
void c_halt_b(node *keyword) { stmt::motor_commands(keyword, kLow, kLow, kMotorBPin); }

}  // namespace ext
