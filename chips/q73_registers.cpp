// The Q73 builds' register access (peek and poke of a register) and their
// servo, servopos, peeksfr and pokesfr statements.
#include "chips/q73_registers.h"

#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace {

using stmt::command_code;
using stmt::emit_constant_operand;
using stmt::emit_token_as;

constexpr int kPeekCode = command_code(46);
constexpr int kPokeCode = command_code(47);
constexpr int kServoCode = command_code(55);
constexpr int kRegisterEnd = 0;

// servopos writes the servo position byte of its pin: 160 + pin, pins 0-7.
constexpr int kServoPositionBase = 160;
constexpr int64_t kLastServoPin = 7;

}  // namespace

void q73_register_write_head(node *keyword, int reg) {
  emit_token_as(keyword, kPokeCode);
  emit_constant_operand(reg);
}

void q73_register_end() { emit_bit(kRegisterEnd); }

void q73_register_read(node *keyword, int reg, node *var) {
  emit_token_as(keyword, kPeekCode);
  emit_constant_operand(reg);
  emit_var(var);
  q73_register_end();
}

void q73_servo(node *keyword, node *pin, node *value) {
  stmt::note_at(keyword, "\n#BUG A4 Firmware issue means servo not supported on version A.4");
  stmt::sim_start(keyword, "\tservo\t");
  ass_convar(pin);
  stmt::sim_operand(value);
  emit_token_as(keyword, kServoCode);
  emit_convar_pin(pin);
  emit_convar(value);
}

// The pin is shown as a number, also a variable's (its code). An undefined
// name is refused as unknown rather than taken as pin 0.
void q73_servopos(node *keyword, node *pin, node *value) {
  stmt::note_at(keyword, "\n#BUG A4 Firmware issue means servopos not supported on version A.4");
  stmt::sim_start(keyword, "\tservo\t");
  ass_const(pin);
  stmt::sim_operand(value);
  emit_token_as(keyword, kPokeCode);
  if (pin->tok == leaf::T_VAR) check_var(pin);
  if (pin->value < 0 || pin->value > kLastServoPin) yyerror("'servopos' pin must be 0-7!");
  emit_constant_operand(kServoPositionBase + pin->value);
  free_node(pin);
  emit_convar(value);
  q73_register_end();
}

void q73_peeksfr_head(node *, node *, node *, bool word) {
  yyerror(word ? "'peeksfr' command not supported is this mode!" : "'peeksfr' command not supported by this chip!");
}

void q73_pokesfr_head(node *, node *, node *, bool word) {
  yyerror(word ? "'pokesfr' command not supported is this mode!" : "'pokesfr' command not supported by this chip!");
}
