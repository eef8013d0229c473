// Pin commands and their lists, and the port C registers.
#include "legacy/pin_commands.h"

#include <cstdint>
#include <cstdio>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/pins.h"
#include "legacy/profile.h"
#include "legacy/registers.h"
#include "legacy/state.h"

namespace leg {

namespace {

using stmt::sim_operand;
using stmt::sim_start;

// The kinds of pin command a list repeats; kinds 0 to 5 are their command tokens.
constexpr int kHigh = kHighKind, kLow = kLowKind, kInput = 2, kOutput = 3, kToggle = 4, kReverse = 5;
constexpr int kHighPortC = 133, kLowPortC = 134;
// Port C pins 0 to 2 are the plain commands' pins 3 to 5.
constexpr int kPortCOffset = 3;
constexpr int kNoSubcode = -1;

// A port C pin after its function, through the chip's pin encoder, and
// followed by the level (1 high, 0 low).
void port_c_pin(node *pin, int level) {
  stmt::emit_constant_operand(kPortCPin);
  emit_convar_pin(pin);
  emit_bits(level, 1);
}
void port_c_high(node *pin) { port_c_pin(pin, 1); }
void port_c_low(node *pin) { port_c_pin(pin, 0); }

struct PinKind {
  int kind;
  stmt::PinCommand command;
};

// A plain pin command: its kind is its command token; its first pin and its
// further pins go through the one writer of their use, so that every pin of
// a list meets the same check.
constexpr PinKind plain(int kind, const char *mnemonic, void (*pin)(node *) = emit_output_pin) {
  return {kind, {mnemonic, stmt::command_code(kind), pin, pin, kNoSubcode, 0}};
}

// A port C pin command: token 7, with the port C function before the pin.
constexpr PinKind port_c(int kind, const char *mnemonic, void (*pin)(node *)) {
  return {kind, {mnemonic, kSelectedCode, pin, pin, kNoSubcode, 0}};
}

const PinKind kPinKinds[] = {
    plain(kHigh, "\thigh\t"),
    plain(kLow, "\tlow\t"),
    plain(kInput, "\tinput\t", emit_input_pin),
    plain(kOutput, "\toutput\t"),
    plain(kToggle, "\ttoggle\t"),
    plain(kReverse, "\treverse\t"),
    port_c(kHighPortC, "\thigh_c\t", port_c_high),
    port_c(kLowPortC, "\tlow_c\t", port_c_low),
};

// The first pin's command through `keyword`, whose line the further pins
// record (the word switch for switch on and off).
void first_pin(node *keyword, node *pin, int kind) { list_first_pin(keyword, pin, pin_command(kind), kind); }

// high portc P and low portc P: where the chip refuses them, the pins 0 to 2
// of a constant are refused by the plain command's pin for them, on the
// first pin only.
void first_port_c_pin(node *keyword, node *pin, int kind, const char *word) {
  if (chip->port_c_low_pins_refused && pin->tok == leaf::T_CONST && static_cast<uint64_t>(pin->value) < kPortCOffset) {
    int given = static_cast<int>(pin->value);
    char message[64];
    snprintf(message, sizeof message, "Use '%s %d', not '%s portc %d'!", word, given + kPortCOffset, word, given);
    yyerror(message);
  }
  first_pin(keyword, pin, kind);
}

// portc, dirsc, trisc = X: token 7 for the port C registers, X, and the
// register's selector bits.
void port_c_register(node *first, node *value, const char *name, int bits, int count) {
  sim_start(first, "\tassign\t");
  ass_text(name);
  sim_operand(value);
  selected_command(first, chip->escape.port_c_registers);
  emit_convar(value);
  emit_bits(bits, count);
}

// The selector bits after the value: portc 0; dirsc 1, 1; trisc 1, 0.
constexpr int kPortCBits = 0b0, kPortCCount = 1;
constexpr int kDirsCBits = 0b11, kDirsCCount = 2;
constexpr int kTrisCBits = 0b10, kTrisCCount = 2;

}  // namespace

const stmt::PinCommand &pin_command(int kind) {
  for (const PinKind &k : kPinKinds)
    if (k.kind == kind) return k.command;
  return kPinKinds[0].command;
}

node *high_first(node **v) {
  first_pin(v[0], v[1], kHigh);
  return nullptr;
}

node *high_portb_first(node **v) {
  free_node(v[1]);
  first_pin(v[0], v[2], kHigh);
  return nullptr;
}

node *high_portc_first(node **v) {
  free_node(v[1]);
  first_port_c_pin(v[0], v[2], kHighPortC, "high");
  return nullptr;
}

node *low_first(node **v) {
  first_pin(v[0], v[1], kLow);
  return nullptr;
}

node *low_portb_first(node **v) {
  free_node(v[1]);
  first_pin(v[0], v[2], kLow);
  return nullptr;
}

node *low_portc_first(node **v) {
  free_node(v[1]);
  first_port_c_pin(v[0], v[2], kLowPortC, "low");
  return nullptr;
}

node *toggle_first(node **v) {
  first_pin(v[0], v[1], kToggle);
  return nullptr;
}

node *switch_on_first(node **v) {
  free_node(v[1]);
  first_pin(v[0], v[2], kHigh);
  return nullptr;
}

node *switch_off_first(node **v) {
  free_node(v[1]);
  first_pin(v[0], v[2], kLow);
  return nullptr;
}

void low_command(node *keyword, node *pin) { first_pin(keyword, pin, kLow); }

node *input_first(node **v) {
  first_pin(v[0], v[1], kInput);
  return nullptr;
}

node *output_first(node **v) {
  first_pin(v[0], v[1], kOutput);
  return nullptr;
}

// reverse P: pin 0 (the constant, or a variable of code 0) cannot be an
// input; the test comes after the simulation line.
node *reverse_first(node **v) {
  reverse_list_first_pin(v[0], v[1], pin_command(kReverse), kReverse);
  return nullptr;
}

void list_first_pin(node *keyword, node *pin, const stmt::PinCommand &command, int kind) {
  current_line = static_cast<int>(keyword->line);
  stmt::pin_command_line(keyword, command, pin);
  stmt::pin_command_fields(keyword, command, pin);
  current_cmd = kind;
}

void reverse_list_first_pin(node *keyword, node *pin, const stmt::PinCommand &command, int kind) {
  current_line = static_cast<int>(keyword->line);
  stmt::pin_command_line(keyword, command, pin);
  if ((pin->tok == leaf::T_CONST || pin->tok == leaf::T_VAR) && pin->value == 0)
    yyerror("Pin 0 cannot be used as an input");
  stmt::pin_command_fields(keyword, command, pin);
  current_cmd = kind;
}

// A further pin: its own simulation line at the comma, its command recording
// the first pin's line.
node *pin_list_item(node **v) {
  stmt::pin_command_further(v[0], v[1], pin_command(current_cmd));
  return nullptr;
}

node *assign_portc(node **v) {
  free_node(v[1]);
  port_c_register(v[0], v[2], "portc", kPortCBits, kPortCCount);
  return nullptr;
}

node *let_portc(node **v) {
  stmt::release_tokens({v[1], v[2]});
  port_c_register(v[0], v[3], "portc", kPortCBits, kPortCCount);
  return nullptr;
}

node *assign_dirsc(node **v) {
  free_node(v[1]);
  port_c_register(v[0], v[2], "dirsc", kDirsCBits, kDirsCCount);
  return nullptr;
}

node *let_dirsc(node **v) {
  stmt::release_tokens({v[1], v[2]});
  port_c_register(v[0], v[3], "dirsc", kDirsCBits, kDirsCCount);
  return nullptr;
}

node *assign_trisc(node **v) {
  free_node(v[1]);
  port_c_register(v[0], v[2], "trisc", kTrisCBits, kTrisCCount);
  return nullptr;
}

node *let_trisc(node **v) {
  stmt::release_tokens({v[1], v[2]});
  port_c_register(v[0], v[3], "trisc", kTrisCBits, kTrisCCount);
  return nullptr;
}

}  // namespace leg
