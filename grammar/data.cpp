// Data directives: eeprom (data) bytes into the data image, table bytes into
// the table image, while the source is parsed; tablecopy; the refused stack
// statements.
#include "grammar/data.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/bus.h"
#include "grammar/commands.h"
#include "grammar/notes.h"
#include "grammar/simline.h"
#include "grammar/state.h"

using leaf::T_STRING;

namespace mt {

namespace {

constexpr int kTablecopyRegister = 117;

// A start address above limit (or below 0).
bool beyond(const node *start, int limit) {
  return static_cast<uint64_t>(start->value) > static_cast<uint64_t>(limit);
}

void store_data_byte(int byte) {
  if (next_ee2 >= kDataImageBytes) yyerror("Invalid EEPROM location!");
  if (data_taken[next_ee2]) yyerror("EEPROM location already used!");
  MEM2[next_ee2] = static_cast<uint8_t>(byte);
  data_taken[next_ee2] = true;
  next_ee2++;
}

void store_table_byte(int byte, const char *taken_message) {
  if (next_table >= kTableImageBytes) yyerror("Invalid table location!");
  if (table_taken[next_table]) yyerror(taken_message);
  MEMT[next_table] = static_cast<uint8_t>(byte);
  table_taken[next_table] = true;
  next_table++;
  if (next_table > table_used) table_used = next_table;
}

void eeprom_if_check() {
  if (if_idx > 0) yyerror("EEPROM cannot be used within If blocks");
}

// The Q55 note and count of every table statement, then the If block test.
void table_note_and_check(node *keyword) {
  note_q55(keyword, "table");
  if (if_idx > 0) yyerror("TABLE cannot be used within If blocks");
}

}  // namespace

void eeprom_start(node *start) {
  if (beyond(start, kDataImageBytes - 1)) yyerror("Valid eeprom start address is 0-255");
  eeprom_if_check();
  next_ee2 = static_cast<int>(start->value);
  free_node(start);
}

// A constant stores its low 8 bits; a string each of its bytes.
void eeprom_item(node *value) {
  if (value->tok == T_STRING) {
    for (char c : string_bytes(value)) store_data_byte(static_cast<unsigned char>(c));
  } else {
    store_data_byte(static_cast<int>(value->value & 0xFF));
  }
  free_node(value);
}

void eeprom_end(node *keyword) {
  eeprom_if_check();
  free_node(keyword);
}

void table_start(node *keyword, node *start) {
  table_note_and_check(keyword);
  if (beyond(start, kTableImageBytes - 1)) yyerror("Valid table start address is 0-511");
  next_table = static_cast<int>(start->value);
  if (next_table > table_used) table_used = next_table;
  free_node(start);
}

void table_item(node *value) {
  if (value->tok == T_STRING) {
    for (char c : string_bytes(value)) store_table_byte(static_cast<unsigned char>(c), "table location already used!");
  } else {
    store_table_byte(static_cast<int>(value->value & 0xFF), "Table location already used!");
  }
  free_node(value);
}

void table_end(node *keyword) {
  table_note_and_check(keyword);
  free_node(keyword);
}

// Register access 117 with its two operands and no write/read bit.
void c_tablecopy(node *keyword, node *first, node *second) {
  note_q55(keyword, "tablecopy");
  sim_start(keyword, "\ttablecopy\t");
  ass_convar(first);
  sim_operand(second);
  emit_token_as(keyword, kRegisterCode);
  emit_constant_operand(kTablecopyRegister);
  emit_convar(first);
  emit_convar(second);
}

void push_refused() { missing_action("push_refused"); }
void pop_refused() { missing_action("pop_refused"); }
void pushram_refused() { missing_action("pushram_refused"); }
void popram_refused() { missing_action("popram_refused"); }

}  // namespace mt
