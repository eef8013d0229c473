// The item lists that several statements of every generation carry.
#include "emitter/lists.h"

#include <cstdint>
#include <string_view>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/node.h"

using leaf::T_STRING;

namespace stmt {

namespace {

constexpr int kItemBit = 1;      // stands before every further item
constexpr int kEndBit = 0;       // closes a list
constexpr int kPlainFormat = 0;  // output item written as a byte
constexpr int kHexFormat = 1;    // output item written in decimal digits ('#')

// The cast goes through unsigned char, so bytes 128-255 keep their values instead of turning
// negative.
int code_of(char c) { return static_cast<unsigned char>(c); }

void qualifier_line(node *at) { sim_start(at, "\tserin_d\t"); }

// Characters of a string qualifier after the first qualifier: 1, then the
// character's constant operand field.
void qualifier_bytes(node *at, std::string_view bytes) {
  // Each character gets its own "\tserin_d\t" line and a leading 1 bit, because these characters
  // always follow a qualifier that was already written.
  for (char c : bytes) {
    qualifier_line(at);
    ass_string(code_of(c));
    emit_bits(kItemBit, 1);
    emit_const_operand(code_of(c));
  }
}

}  // namespace

// ---- Elements ----

void emit_const_operand(uint32_t value) {
  // Flag 1 marks a constant. emit_word then picks the size class: 65 is not below 16 but is below
  // 256, so it takes class 2 and 8 value bits, 11 bits in all.
  emit_bits(1, 1);
  emit_word(value);
}

void operand_element(node *value, const char *line_text) {
  sim_start(value, line_text);
  ass_convar(value);
  emit_convar(value);
}

void string_byte_element(node *at, int code, const char *line_text) {
  sim_start(at, line_text);
  ass_string(code);
  emit_const_operand(code);
}

void string_elements(node *s, const char *line_text, bool format_bit) {
  // The first character has no separator, so "ab" is written as element a, 1, element b.
  bool first = true;
  for (char c : string_bytes(s)) {
    if (!first) emit_bits(kItemBit, 1);
    first = false;
    string_byte_element(s, code_of(c), line_text);
    if (format_bit) emit_bits(kPlainFormat, 1);
  }
}

// ---- Separators and ends ----

void i2c_separator() { emit_bits(kItemBit, 1); }
void ser_separator() { emit_bits(kItemBit, 1); }
void ser_end() { emit_bits(kEndBit, 1); }
void serin_var_separator() { emit_bits(kItemBit, 1); }
void sound_next_note() { emit_bits(kItemBit, 1); }
void sound_end() { emit_bits(kEndBit, 1); }

// ---- Items ----

void i2c_item(node *value) {
  // operand_element consumes a non-string node through emit_convar. A string node is kept by
  // string_elements and released here.
  if (value->tok != T_STRING) {
    operand_element(value, "\ti2c_d\t");
    return;
  }
  string_elements(value, "\ti2c_d\t", false);
  free_node(value);
}

void i2cin_item(node *var) {
  sim_start(var, "\ti2c_v\t");
  ass_var(var);
  emit_var(var);
}

void ser_item(node *value, bool hex) {
  if (value->tok != T_STRING) {
    operand_element(value, hex ? "\tserout_h\t" : "\tserout_d\t");
    // In an output list, the format bit follows the operand field.
    emit_bits(hex ? kHexFormat : kPlainFormat, 1);
    return;
  }
  string_elements(value, "\tserout_d\t", true);
  free_node(value);
}

void serin_var(node *var, bool hex) {
  sim_start(var, hex ? "\tserin_h\t" : "\tserin_v\t");
  ass_var(var);
  // In a serial input list, the format bit comes before the variable code.
  emit_bits(hex ? kHexFormat : kPlainFormat, 1);
  emit_var(var);
}

int rfout_elements(node *value) {
  if (value->tok != T_STRING) {
    operand_element(value, "\trfout_d\t");
    return 1;
  }
  int count = 0;
  // No separator bits are written between characters, so the caller relies on the returned count.
  for (char c : string_bytes(value)) {
    string_byte_element(value, code_of(c), "\trfout_d\t");
    count++;
  }
  free_node(value);
  return count;
}

void look_item(node *value) { operand_element(value, "\tlook_d\t"); }

void look_string(node *text) {
  string_elements(text, "\tlook_d\t", false);
  free_node(text);
}

void sound_note(node *note, node *length) {
  sim_start(note, "\tsound_1\t");
  ass_convar(note);
  sim_operand(length);
  // The length field is written before the note, although the simulation line shows the note
  // first.
  emit_convar(length);
  emit_convar(note);
}

// ---- serin and serrxd qualifiers ----

bool first_qualifier(node *first) {
  qualifier_line(first);
  if (first->tok != T_STRING) {
    ass_convar(first);
    emit_convar(first);
    return false;
  }
  // Only the first character is written here. The caller keeps the string node for qualifier_rest.
  int code = code_of(string_bytes(first)[0]);
  ass_string(code);
  emit_const_operand(code);
  return true;
}

void qualifier_rest(node *text) {
  // substr(1) skips the character that first_qualifier has already written.
  qualifier_bytes(text, string_bytes(text).substr(1));
  free_node(text);
}

void serin_qualifier(node *value) {
  if (value->tok != T_STRING) {
    qualifier_line(value);
    ass_convar(value);
    // A non-string qualifier writes the 1 bit itself, after its simulation line and before its
    // operand field.
    emit_bits(kItemBit, 1);
    emit_convar(value);
    return;
  }
  qualifier_bytes(value, string_bytes(value));
  free_node(value);
}

// ---- lookup and lookdown target ----

void look_dest_at(node *var, int hole) {
  look_dest_line(var);
  look_dest_field(var, hole);
}

void look_dest_line(node *var) {
  sim_start(var, "\tlook_2\t");
  ass_var(var);
}

void look_dest_field(node *var, int hole) {
  check_var(var);
  // The code goes into the field reserved earlier at hole, without moving the write cursor. The
  // node is released afterwards.
  insert_bits(hole, static_cast<int>(var->value), emit_chip->var_bits);
  free_node(var);
}

}  // namespace stmt
