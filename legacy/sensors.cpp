// Analogue inputs, pulses, sensors and the push button of the legacy
// generation. Pins go through the chip's pin encoder (emit_convar_pin).
#include "legacy/sensors.h"

#include <cstdint>
#include <cstdio>

#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/pins.h"
#include "legacy/profile.h"
#include "legacy/registers.h"

namespace leg {

namespace {

using stmt::sim_operand;
using stmt::sim_start;
using stmt::sim_var;

// pulsout on these pins is noted as unsupported by the firmware.
constexpr int64_t kFirstPulsoutNotePin = 3, kLastPulsoutNotePin = 5;
constexpr size_t kNoteBuffer = 80;
// The resolution bit of readadc: 0 for 8 bits, 1 for 10.
constexpr int kEightBits = 0, kTenBits = 1;

bool is_constant(const node *n, int64_t value) { return n->tok == leaf::T_CONST && n->value == value; }

// The one-wire sensors cannot be read on the pin the part refuses.
void refuse_one_wire_pin(const node *pin, const char *message) {
  int refused = chip->one_wire_refused_pin;
  if (refused != kNoRefusedPin && is_constant(pin, refused)) yyerror(message);
}

// readadc P, V and readadc10 P, V: token 7 with the pin in the place of the
// function (or readadc10's own sub-code, where the chip has one, before the
// pin), the resolution bit and the variable.
void read_adc(node **v, const char *mnemonic, int resolution) {
  sim_start(v[0], mnemonic);
  ass_convar(v[1]);
  sim_var(v[3]);
  free_node(v[2]);
  if (resolution == kTenBits && chip->readadc10_function)
    selected_command(v[0], chip->readadc10_function);
  else
    stmt::emit_token_as(v[0], kSelectedCode);
  emit_adc_pin(v[1]);
  if (chip->readadc_resolution_bit) emit_bits(resolution, 1);
  emit_var(v[3]);
}

// A one-wire sensor's pin through the chip's writer for it, else `fallback`.
void one_wire_pin(node *pin, void (*fallback)(node *)) {
  if (chip->one_wire_pin)
    chip->one_wire_pin(pin);
  else
    fallback(pin);
}

// readtemp P, V and readtemp12 P, V.
void read_temperature(node **v, const char *mnemonic, int function) {
  sim_start(v[0], mnemonic);
  ass_convar(v[1]);
  sim_var(v[3]);
  free_node(v[2]);
  selected_command(v[0], function);
  one_wire_pin(v[1], emit_convar_pin);
  emit_var(v[3]);
}

}  // namespace

node *readadc(node **v) {
  read_adc(v, "\treadadc\t", kEightBits);
  return nullptr;
}

node *readadc10(node **v) {
  read_adc(v, "\treadadc10\t", kTenBits);
  return nullptr;
}

node *pulsin(node **v) {
  sim_start(v[0], "\tpulsin\t");
  ass_convar(v[1]);
  sim_operand(v[3]);
  sim_var(v[5]);
  stmt::release_tokens({v[2], v[4]});
  emit_token(v[0]);
  emit_convar_pin(v[1]);
  emit_convar(v[3]);
  emit_var(v[5]);
  return nullptr;
}

// The chip's note of a constant pin 3, 4 or 5 follows the command token, at
// the keyword.
node *pulsout(node **v) {
  node *pin = v[1];
  sim_start(v[0], "\tpulsout\t");
  ass_convar(pin);
  sim_operand(v[3]);
  free_node(v[2]);
  int64_t line = v[0]->line;
  int col = v[0]->col;
  emit_token(v[0]);
  const char *format = chip->notes.pulsout;
  if (format && pin->tok == leaf::T_CONST && pin->value >= kFirstPulsoutNotePin &&
      pin->value <= kLastPulsoutNotePin) {
    char note[kNoteBuffer];
    snprintf(note, sizeof note, format, static_cast<int>(pin->value));
    firmware_note(note, line, col);
  }
  emit_output_pin(pin);
  emit_convar(v[3]);
  return nullptr;
}

// A period that is a variable is noted first (where the chip has the note),
// at the period; a chip's note on every count comes first, at the keyword.
node *count(node **v) {
  if (chip->notes.count) firmware_note_at(chip->notes.count, v[0]);
  if (chip->notes.count_period && v[3]->tok == leaf::T_VAR) firmware_note_at(chip->notes.count_period, v[3]);
  sim_start(v[0], "\tcount\t");
  ass_convar(v[1]);
  sim_operand(v[3]);
  sim_var(v[5]);
  stmt::release_tokens({v[2], v[4]});
  selected_command(v[0], kCountFunction);
  emit_convar_pin(v[1]);
  emit_convar(v[3]);
  emit_var(v[5]);
  return nullptr;
}

node *readtemp(node **v) {
  refuse_one_wire_pin(v[1], "Invalid readtemp pin!");
  read_temperature(v, "\treadtemp\t", kReadtempFunction);
  return nullptr;
}

// The note, where the part writes it, comes before the pin check.
node *readtemp12(node **v) {
  if (chip->readtemp12_note) firmware_note_at(chip->readtemp12_note_text, v[0]);
  refuse_one_wire_pin(v[1], "Invalid readtemp12 pin!");
  read_temperature(v, "\treadtemp12\t", kReadtemp12Function);
  return nullptr;
}

// The pin is a plain operand field unless the chip has a writer for it.
node *readowsn(node **v) {
  refuse_one_wire_pin(v[1], "Invalid readowsn pin!");
  stmt::sim_operands(v[0], "\treadowsn\t", {v[1]});
  selected_command(v[0], kReadowsnFunction);
  one_wire_pin(v[1], emit_convar);
  return nullptr;
}

// button P, D, R, T, V, S, L: the chip's note, two simulation lines, then
// the command with the label of the jump.
node *button(node **v) {
  node *keyword = v[0];
  node *pin = v[1], *d = v[3], *r = v[5], *t = v[7], *var = v[9], *s = v[11], *label = v[13];
  if (chip->notes.button) firmware_note_at(chip->notes.button, keyword);
  sim_start(keyword, "\tbutton\t");
  ass_convar(pin);
  sim_operand(d);
  sim_operand(r);
  sim_operand(t);
  ass_text("\t");
  sim_start(keyword, "\tbutton_1\t");
  ass_var(var);
  sim_operand(s);
  ass_text("\t");
  ass_label(label);
  stmt::release_tokens({v[2], v[4], v[6], v[8], v[10], v[12]});
  emit_token(keyword);
  emit_convar_pin(pin);
  emit_convar(d);
  emit_convar(r);
  emit_convar(t);
  emit_var(var);
  emit_convar(s);
  emit_label(label);
  return nullptr;
}

}  // namespace leg
