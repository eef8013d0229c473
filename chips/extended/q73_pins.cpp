#include "chips/extended/q73_pins.h"

#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/registers.h"
#include "frontend/node.h"

namespace {

using stmt::command_code;
using stmt::PinCommand;

// The port C command: the pin, then the level bit (1 high, 0 low).
constexpr int kPortcCode = command_code(2);
constexpr int kLevelBits = 1;
constexpr PinCommand kHighPortc = {"\thigh_c\t", kPortcCode, emit_convar_pin, emit_convar_pin, 1, kLevelBits};
constexpr PinCommand kLowPortc = {"\tlow_c\t", kPortcCode, emit_convar_pin, emit_convar_pin, 0, kLevelBits};

// The list's command as the further pins find it: high portc takes the
// code of a keyword no other pin statement sets, low portc that of input,
// which these parts refuse.
constexpr int kHighPortcList = command_code(55);
constexpr int kLowPortcList = command_code(2);

void portc_first(node *keyword, node *pin, const PinCommand &command, int list_code) {
  current_line = static_cast<int>(keyword->line);
  stmt::pin_command_line(keyword, command, pin);
  stmt::pin_command_fields(keyword, command, pin);
  ext::current_cmd = list_code;
}

}  // namespace

void q73_high_portc(node *keyword, node *pin) { portc_first(keyword, pin, kHighPortc, kHighPortcList); }

void q73_low_portc(node *keyword, node *pin) { portc_first(keyword, pin, kLowPortc, kLowPortcList); }

void q73_pin_list_item(node *comma, node *pin) {
  if (ext::current_cmd == kHighPortcList) return stmt::pin_command_further(comma, pin, kHighPortc);
  if (ext::current_cmd == kLowPortcList) return stmt::pin_command_further(comma, pin, kLowPortc);
  ext::pin_list_item(comma, pin);
}
