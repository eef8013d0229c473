// The Q32 part's pin statements and analogue pin check.
#include "chips/legacy/q32_pins.h"
#include "chips/legacy/q31_pins.h"

#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/pin_commands.h"
#include "legacy/pins.h"
#include "legacy/registers.h"
#include "legacy/state.h"

namespace q32_pins {

namespace {

constexpr leg::RefusedPin kAnalogue[] = {
    {0, "Pin 0 cannot be used with this command\n"},
    {3, "Pin 3 cannot be used with this command\n"},
    {5, "Pin 5 does not exist on KORVEL-Q31\n"},
    {6, "Pin 6 does not exist on KORVEL-Q31\n"},
    {7, "Pin 7 does not exist on KORVEL-Q31\n"},
};

// The sub-codes of the escape command; each is also the kind that a list
// of the command repeats (current_cmd), above the plain commands' 0 to 7.
constexpr int kReverse = 130, kOutput = 133, kInput = 135;
constexpr int kPwm = 129;
constexpr int kPlainKinds = 8;

// The sub-code, then the pin through the part's check for its use.
template <int Subcode, void (*Check)(node *)>
void subcode_pin(node *pin) {
  stmt::emit_constant_operand(Subcode);
  Check(pin);
}

constexpr stmt::PinCommand selected(const char *mnemonic, void (*pin)(node *)) {
  return {mnemonic, leg::kSelectedCode, pin, pin, -1, 0};
}

const stmt::PinCommand kInputCommand = selected("\tinput\t", subcode_pin<kInput, leg::emit_convar_q31in>);
const stmt::PinCommand kOutputCommand = selected("\toutput\t", subcode_pin<kOutput, leg::emit_convar_q31>);
const stmt::PinCommand kReverseCommand = selected("\treverse\t", subcode_pin<kReverse, leg::emit_convar_q31>);

const stmt::PinCommand &selected_command(int kind) {
  if (kind == kInput) return kInputCommand;
  if (kind == kOutput) return kOutputCommand;
  return kReverseCommand;
}

}  // namespace

void emit_convar_adcq31(node *pin) { leg::emit_pin_refusing(pin, kAnalogue); }

node *input_first(node **v) {
  leg::list_first_pin(v[0], v[1], kInputCommand, kInput);
  return nullptr;
}

node *output_first(node **v) {
  leg::list_first_pin(v[0], v[1], kOutputCommand, kOutput);
  return nullptr;
}

node *reverse_first(node **v) {
  leg::reverse_list_first_pin(v[0], v[1], kReverseCommand, kReverse);
  return nullptr;
}

// A further pin of high, low, toggle and switch lists as the master writes
// it; of input, output and reverse lists one more complete sub-code command.
node *pin_list_item(node **v) {
  if (leg::current_cmd < kPlainKinds) return leg::pin_list_item(v);
  stmt::pin_command_further(v[0], v[1], selected_command(leg::current_cmd));
  return nullptr;
}

// pwm as on the Q31 part, written as the escape command with pwm's sub-code.
node *pwm(node **v) {
  return pwm_on_q31_pins(v, [](node *keyword) { leg::selected_command(keyword, kPwm); });
}

}  // namespace q32_pins
