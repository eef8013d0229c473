// Pin operands of a build whose pins are numbered in one run (B.0-B.7 are
// 0-7, C.0-C.7 8-15, A.0-A.7 16-23, D.0-D.7 24-31) and whose analogue inputs
// are told by the pin's name: the pin operand, the analogue operand and its
// text in the simulation file.
#include <cstdint>
#include <cstring>
#include <string>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_VAR;

namespace {

// The map's row for the node, when the node is a constant named by one of
// the map's names and still holds that pin's number (a value already turned
// into its channel, or a name the program made, is taken as it stands).
// Names are compared as the symbol table holds them.
const AdcPin *named_pin(const node *n) {
  if (!n->sp) return nullptr;
  const NumberedPins &pins = emit_chip->numbered_pins;
  for (size_t i = 0; i < pins.adc_pin_count; i++) {
    const AdcPin &row = pins.adc_pins[i];
    if (strcmp(row.name, n->sp->name) == 0 && n->value == row.pin) return &row;
  }
  return nullptr;
}

// A variable in place of a pin: defined, and no pin variable (whose code
// names a pin's level, not the pin).
void check_pin_var(node *n) {
  check_var(n);
  if (n->value < emit_chip->pin_var_count) nerr(n, "%s", emit_chip->pin_var_refusal);
}

void pin_constant(node *n) {
  const NumberedPins &pins = emit_chip->numbered_pins;
  auto value = static_cast<uint64_t>(n->value);
  if (value >= static_cast<uint64_t>(pins.count)) nerr(n, "%s", pins.range_refusal);
  if (pins.absent_refusal && value >= static_cast<uint64_t>(pins.first_absent)) nerr(n, "%s", pins.absent_refusal);
}

// The channel of an analogue constant: the channel of its pin name, else the
// value itself.
void adc_constant(node *n) {
  if (const AdcPin *row = named_pin(n)) {
    if (row->channel == kNoChannel) {
      std::string message = std::string("Pin ") + row->name + " has no ADC channel!";
      nerr(n, "%s", message.c_str());
    }
    n->value = row->channel;
    return;
  }
  const NumberedPins &pins = emit_chip->numbered_pins;
  if (pins.channel_below_refusal && n->value >= 0 && n->value < pins.first_channel)
    nerr(n, "%s", pins.channel_below_refusal);
  if (static_cast<uint64_t>(n->value) > static_cast<uint64_t>(pins.last_channel)) nerr(n, "%s", pins.channel_refusal);
}

}  // namespace

void emit_convar_pin_numbered(node *n, int use) {
  if (n->tok == T_VAR)
    check_pin_var(n);
  else if (n->tok == T_CONST)
    use == PIN_ADC ? adc_constant(n) : pin_constant(n);
  else
    return;
  emit_convar(n);
}

// The statements test their constant pins themselves; the analogue channel
// is the number as it stands.
void emit_convar_pin_unranged(node *n, int) {
  if (n->tok == T_VAR) {
    check_var(n);
    int code = static_cast<int>(n->value);
    if (code >= 0 && code < emit_chip->pin_var_count) nerr(n, emit_chip->pin_var_format, code, code);
  } else if (n->tok != T_CONST) {
    return;
  }
  emit_convar(n);
}

void ass_convar_fix_adc_numbered(node *n) {
  if (n->tok == T_CONST) {
    const AdcPin *row = named_pin(n);
    if (row && row->channel != kNoChannel) n->value = row->channel;
  }
  ass_convar(n);
}

void ass_convar_fix_adc(node *n) {
  (emit_chip->adc_operand_sim ? emit_chip->adc_operand_sim : ass_convar_fix_adc_numbered)(n);
}
