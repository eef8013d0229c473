// Serial, infrared, debug and the simulator directives of the legacy
// generation. The items of the lists are the shared ones (emitter/lists.h);
// what this generation adds are its firmware notes, which its items set or
// count and its statements' last actions write.
#include "legacy/serial.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/memory.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/pins.h"
#include "legacy/profile.h"
#include "legacy/registers.h"
#include "legacy/state.h"

namespace leg {

namespace {

using leaf::T_CONST;
using leaf::T_VAR;
using stmt::sim_operands;
using stmt::sim_start;

constexpr int kSeroutCode = stmt::command_code(19);
constexpr int kSerinCode = stmt::command_code(20);

// The bits between the parts of a serial command.
constexpr int kMore = 1;  // a further item, the qualifier form, the variable part
constexpr int kEnd = 0;   // the end of a list, the variable form

// The modes of 4800 baud (T4800, N4800 and every other name of 3 and 7).
constexpr int64_t kTrue4800 = 3, kInverted4800 = 7;
// serout of variables works on this pin only.
constexpr int64_t kSeroutVariablePin = 0;

constexpr char kReadi2cRefusal[] = "'readi2c' command not supported by this chip!";

// The mode operand's note, at the mode, when it is a constant of 4800 baud.
struct ModeNote {
  bool due;
  int64_t line;
  int col;
};

ModeNote mode_note(const node *mode) {
  bool due = mode->tok == T_CONST && (mode->value == kTrue4800 || mode->value == kInverted4800);
  return {due, mode->line, mode->col};
}

void write_mode_note(const ModeNote &note) {
  const char *text = chip->notes.serin_4800;
  if (text && note.due) firmware_note(text, note.line, note.col);
}

// serin's simulation line and head: "\tserin\t" P "\t" B, then
// tok 20 · pin P · cv B. Returns the mode's note, written by the caller.
ModeNote serin_command(node *keyword, node *pin, node *mode) {
  firmware_clear();
  sim_operands(keyword, "\tserin\t", {pin, mode});
  ModeNote note = mode_note(mode);
  stmt::emit_token_as(keyword, kSerinCode);
  emit_convar_pin(pin);
  emit_convar(mode);
  return note;
}

// serrxd's simulation line and head: tok 7 · 1 · const 128.
void serrxd_command(node *keyword) {
  firmware_clear();
  sim_start(keyword, "\tserrxd\t");
  selected_command(keyword, kSerrxdFunction);
}

// A first qualifier that is a number or variable: its line and operand
// field, then the 11 bits that take the address after them, reserved until
// the parser reaches the comma or bracket after it.
void first_value_qualifier(node *first) {
  emit_bit(kMore);
  stmt::first_qualifier(first);
  push = next;
  emit_bits(0, emit_chip->label_bits);
}

// A first string: its first character, the 11-bit field written at once,
// then its further characters.
void first_string_qualifier(node *text) {
  emit_bit(kMore);
  stmt::first_qualifier(text);
  emit_bits(next + emit_chip->label_bits, emit_chip->label_bits);
  stmt::qualifier_rest(text);
}

// The end of serin and serrxd: the note of more than one variable.
void serial_in_end(bool notes) {
  const char *text = chip->notes.serin_one_variable;
  if (notes && text && firmware_bug > 1) firmware_note_pending(text);
  emit_bit(kEnd);
}

// A number or variable output item calls for serout's note.
void mark_value_item(const node *item) {
  if (item->tok == T_CONST || item->tok == T_VAR) firmware_mark(item);
}

}  // namespace

// ---- serout and sertxd ----

node *serout_head(node **v) {
  node *keyword = v[0], *pin = v[1], *mode = v[3];
  stmt::release_tokens({v[2], v[4], v[5]});
  firmware_clear();
  stmt::current_tok = pin->tok;
  stmt::current_val = static_cast<int>(pin->value);
  sim_operands(keyword, "\tserout\t", {pin, mode});
  ass_text("\t");
  stmt::emit_token_as(keyword, kSeroutCode);
  emit_output_pin(pin);
  emit_convar(mode);
  return nullptr;
}

node *serout_end(node **v) {
  free_node(v[8]);
  const char *text = chip->notes.serout_variables;
  if (text && stmt::current_tok == T_CONST && stmt::current_val != kSeroutVariablePin && firmware_bug > 0)
    firmware_note_pending(text);
  stmt::ser_end();
  return nullptr;
}

node *sertxd_head(node **v) {
  free_node(v[1]);
  sim_start(v[0], "\tsertxd\t\t");
  if (chip->sertxd_refusal) yyerror(chip->sertxd_refusal);
  if (chip->notes.sertxd) firmware_note_at(chip->notes.sertxd, v[0]);
  selected_command(v[0], chip->escape.sertxd);
  return nullptr;
}

node *sertxd_end(node **v) {
  free_node(v[4]);
  stmt::ser_end();
  return nullptr;
}

node *ser_separator(node **) {
  stmt::ser_separator();
  return nullptr;
}

node *ser_item(node **v) {
  mark_value_item(v[0]);
  stmt::ser_item(v[0], false);
  return nullptr;
}

node *ser_item_hash(node **v) {
  free_node(v[0]);
  mark_value_item(v[1]);
  stmt::ser_item(v[1], true);
  return nullptr;
}

// ---- serin and serrxd ----

// serin P, B, V ...: the variable form's 0 follows the head.
node *serin_head(node **v) {
  stmt::release_tokens({v[2], v[4]});
  ModeNote note = serin_command(v[0], v[1], v[3]);
  ass_text("\t");
  write_mode_note(note);
  emit_bit(kEnd);
  return nullptr;
}

// The mode's note follows the first qualifier's line.
node *serin_qualifier_head(node **v) {
  stmt::release_tokens({v[2], v[4], v[5]});
  ModeNote note = serin_command(v[0], v[1], v[3]);
  first_value_qualifier(v[6]);
  write_mode_note(note);
  return nullptr;
}

// The mode's note follows the head's line, before the string's lines.
node *serin_string_head(node **v) {
  stmt::release_tokens({v[2], v[4], v[5]});
  ModeNote note = serin_command(v[0], v[1], v[3]);
  write_mode_note(note);
  first_string_qualifier(v[6]);
  return nullptr;
}

node *serin_qualifiers_end(node **v) {
  free_node(v[9]);
  emit_bit(kEnd);
  return nullptr;
}

node *serin_end(node **) {
  serial_in_end(true);
  return nullptr;
}

node *serrxd_head(node **v) {
  serrxd_command(v[0]);
  emit_bit(kEnd);
  return nullptr;
}

node *serrxd_qualifier_head(node **v) {
  free_node(v[1]);
  serrxd_command(v[0]);
  first_value_qualifier(v[2]);
  return nullptr;
}

node *serrxd_string_head(node **v) {
  free_node(v[1]);
  serrxd_command(v[0]);
  first_string_qualifier(v[2]);
  return nullptr;
}

node *serrxd_qualifiers_end(node **v) {
  free_node(v[5]);
  emit_bit(kEnd);
  return nullptr;
}

node *serrxd_end(node **) {
  serial_in_end(false);
  return nullptr;
}

// The first qualifier's field takes the address right after it.
node *qualifier_field_fill(node **) {
  insert_bits(push, push + emit_chip->label_bits, emit_chip->label_bits);
  return nullptr;
}

node *more_qualifiers_after_field(node **v) {
  qualifier_field_fill(v);
  free_node(v[0]);
  return nullptr;
}

node *more_qualifiers(node **v) {
  free_node(v[0]);
  return nullptr;
}

node *serin_qualifier(node **v) {
  stmt::serin_qualifier(v[0]);
  return nullptr;
}

node *serin_variables_after_qualifiers(node **v) {
  free_node(v[0]);
  emit_bit(kMore);
  return nullptr;
}

node *serin_variable_separator(node **) {
  stmt::serin_var_separator();
  return nullptr;
}

node *serin_variable(node **v) {
  firmware_count(v[0]);
  stmt::serin_var(v[0], false);
  return nullptr;
}

node *serin_variable_hash(node **v) {
  free_node(v[0]);
  firmware_count(v[1]);
  stmt::serin_var(v[1], true);
  return nullptr;
}

// ---- Infrared ----

// The chip's note follows the line.
node *infrain2(node **v) {
  sim_start(v[0], "\tinfrain2");
  if (chip->notes.infrain2) firmware_note_at(chip->notes.infrain2, v[0]);
  selected_command(v[0], chip->escape.infrain2);
  return nullptr;
}

node *infraout(node **v) {
  node *keyword = v[0], *device = v[1], *data = v[3];
  free_node(v[2]);
  sim_operands(keyword, "\tinfraout\t", {device, data});
  selected_operands(keyword, kInfraoutFunction, {device, data});
  return nullptr;
}

// ---- debug ----

// The shared debug command, then the address of the command after it.
node *debug(node **v) {
  bool compiled = !disable_debug;
  stmt::c_debug(v[0], nullptr);
  if (compiled) emit_bits(next + emit_chip->label_bits, emit_chip->label_bits);
  return nullptr;
}

node *debug_var(node **v) {
  free_node(v[1]);
  return debug(v);
}

// ---- Directives ----

node *flowcell(node **v) {
  free_node(v[2]);
  stmt::d_pair(v[0], "flowcell", v[1], v[3]);
  return nullptr;
}

node *flowline(node **v) {
  free_node(v[2]);
  stmt::d_pair(v[0], "flowline", v[1], v[3]);
  return nullptr;
}

node *flowbreak_pair(node **v) {
  free_node(v[2]);
  stmt::d_pair(v[0], "flowbreak", v[1], v[3]);
  return nullptr;
}

node *flowbreak(node **v) {
  stmt::d_flowbreak(v[0]);
  return nullptr;
}

node *title(node **v) {
  stmt::d_text(v[0], "\n#TITLE ", v[1]);
  return nullptr;
}

node *asmstring(node **v) {
  stmt::d_text(v[0], "\n#ASMSTRING ", v[1]);
  return nullptr;
}

node *simspeed(node **v) {
  stmt::d_number(v[0], "simspeed", v[1], -1, nullptr);
  return nullptr;
}

node *terminal(node **v) {
  stmt::d_number(v[0], "terminal", v[1], -1, nullptr);
  return nullptr;
}

node *terminal_off(node **v) {
  free_node(v[1]);
  stmt::d_fixed(v[0], "\n#FIRM 00 terminal 0");
  return nullptr;
}

// ---- Refused after its simulation line ----

node *readi2c_bare_refused(node **v) {
  free_node(v[1]);
  sim_start(v[0], "\treadi2c_1\t");
  yyerror(kReadi2cRefusal);
}

}  // namespace leg
