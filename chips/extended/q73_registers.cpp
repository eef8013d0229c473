// The Q73 builds' servo, servopos, peeksfr and pokesfr statements.
#include "chips/extended/q73_registers.h"

#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/register_access.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace {

using stmt::command_code;
using stmt::emit_constant_operand;
using stmt::emit_token_as;

constexpr int kServoCode = command_code(55);

// servopos writes the servo position byte of its pin: 160 + pin, pins 0-7.
constexpr int kServoPositionBase = 160;
constexpr int64_t kLastServoPin = 7;

}  // namespace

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
  if (pin->tok == leaf::T_VAR) check_var(pin);
  bool in_range = pin->value >= 0 && pin->value <= kLastServoPin;
  int reg = static_cast<int>(kServoPositionBase + (in_range ? pin->value : 0));
  ext::register_write_head(keyword, reg);
  if (!in_range) yyerror("'servopos' pin must be 0-7!");
  free_node(pin);
  emit_convar(value);
  ext::register_access_end();
}

void q73_peeksfr_head(node *, node *, node *, bool word) {
  yyerror(word ? "'peeksfr' command not supported is this mode!" : "'peeksfr' command not supported by this chip!");
}

void q73_pokesfr_head(node *, node *, node *, bool word) {
  yyerror(word ? "'pokesfr' command not supported is this mode!" : "'pokesfr' command not supported by this chip!");
}
