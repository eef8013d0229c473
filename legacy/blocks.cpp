// The legacy grammar's conditions, if blocks and select blocks: the shared
// block routines, the note for a comparison of a bit variable, which this
// generation's firmware cannot read, and the port C forms of if and elseif.
#include "legacy/blocks.h"

#include <cstdint>

#include "emitter/blocks.h"
#include "emitter/loops.h"
#include "emitter/emitter.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/profile.h"
#include "legacy/registers.h"
#include "legacy/state.h"

namespace leg {

namespace {

constexpr const char *kElseifWithoutIf = "Elseif without If";
constexpr const char *kElseifWithoutCase = "Elseif without any Case";

// A comparison of a bit variable calls for the statement's note.
void mark_bit_variable(const node *var) {
  if (is_bit_variable(var)) firmware_mark(var);
}

void chained(node **v, node *operand, bool negated) {
  mark_bit_variable(v[0]);
  stmt::compare_chained(v[0], v[1], operand, negated);
}

// The select variable's note comes at once, at the variable.
void select_block(node *keyword, node *var) {
  bool bit = chip->condition_bit_note && is_bit_variable(var);
  int64_t line = var->line;
  uint8_t col = var->col;
  stmt::c_select(keyword, var, var);
  if (bit) firmware_note(kBitVariableNote, line, col);
}

}  // namespace

void note_bit_variable() {
  if (chip->condition_bit_note && firmware_bug == 1) firmware_note_pending(kBitVariableNote);
}

// The port forms write token 7 and the port's sub-code in place of the
// condition's token; they neither clear nor read the bit-variable note.
void if_port(node *keyword, node *port, const char *mnemonic, int function) {
  stmt::sim_start(keyword, mnemonic);
  selected_command(keyword, function);
  stmt::andor_flag = 0;
  free_node(port);
}

// The branch before a port elseif ends as for elseif; then the port's test.
void elseif_port(node *keyword, const char *mnemonic, int function) {
  stmt::elseif_branch(keyword, kElseifWithoutIf, kElseifWithoutCase, mnemonic);
  stmt::andor_flag = 0;
  selected_command(keyword, function);
}

// ---- Comparisons ----

node *compare(node **v) {
  mark_bit_variable(v[0]);
  return stmt::compare(v[0], v[1], v[2]);
}

node *compare_on(node **v) {
  mark_bit_variable(v[0]);
  return stmt::compare(v[0], v[1], stmt::on_off(v[2], 1));
}

node *compare_off(node **v) {
  mark_bit_variable(v[0]);
  return stmt::compare(v[0], v[1], stmt::on_off(v[2], 0));
}

node *compare_chained(node **v) {
  chained(v, v[2], false);
  return nullptr;
}

node *compare_chained_on(node **v) {
  chained(v, stmt::on_off(v[2], 1), false);
  return nullptr;
}

node *compare_chained_off(node **v) {
  chained(v, stmt::on_off(v[2], 0), false);
  return nullptr;
}

node *compare_negated_chained(node **v) {
  chained(v, v[2], true);
  return nullptr;
}

node *compare_negated_chained_on(node **v) {
  chained(v, stmt::on_off(v[2], 1), true);
  return nullptr;
}

node *compare_negated_chained_off(node **v) {
  chained(v, stmt::on_off(v[2], 0), true);
  return nullptr;
}

// ---- if ----

node *if_head(node **v) {
  firmware_clear();
  stmt::if_head(v[0]);
  return nullptr;
}

node *if_portc_head(node **v) {
  if_port(v[0], v[1], "\tif_c\t", chip->port_c_test);
  return nullptr;
}

node *if_end(node **) {
  note_bit_variable();
  return nullptr;
}

node *if_and(node **v) {
  stmt::if_andor(v[0], v[1], stmt::CONNECT_AND);
  return nullptr;
}

node *if_or(node **v) {
  stmt::if_andor(v[0], v[1], stmt::CONNECT_OR);
  return nullptr;
}

// The jump of a chain records the line of the last comparison's operator.
node *if_then_block(node **v) {
  stmt::if_then_block_at(v[0], v[1], v[0]->line);
  return nullptr;
}

node *if_then_exit(node **v) {
  free_node(v[2]);
  stmt::if_then_exit(v[0], v[1]);
  return nullptr;
}

node *if_then_label(node **v) {
  stmt::if_then_goto(v[0], v[1], v[2]);
  return nullptr;
}

node *if_then_goto(node **v) {
  free_node(v[2]);
  stmt::if_then_goto(v[0], v[1], v[3]);
  return nullptr;
}

// The generated jump and call record the then word's line.
node *if_then_gosub(node **v) {
  free_node(v[2]);
  stmt::if_then_gosub_at(v[0], v[1], v[3], v[1]->line);
  return nullptr;
}

// ---- elseif, else, endif ----

node *elseif_head(node **v) {
  firmware_clear();
  stmt::elseif_head(v[0], false);
  return nullptr;
}

node *else_if_head(node **v) {
  firmware_clear();
  stmt::elseif_head(v[0], true);
  free_node(v[1]);
  return nullptr;
}

node *elseif_portc_head(node **v) {
  elseif_port(v[0], "\telseif_c\t", chip->port_c_test);
  free_node(v[1]);
  return nullptr;
}

node *else_if_portc_head(node **v) {
  elseif_port(v[0], "\telseif_c\t", chip->port_c_test);
  free_node(v[1]);
  free_node(v[2]);
  return nullptr;
}

node *elseif_end(node **) {
  stmt::elseif_end();
  note_bit_variable();
  return nullptr;
}

node *elseif_port_end(node **) {
  stmt::elseif_end();
  return nullptr;
}

node *elseif_or(node **v) {
  stmt::elseif_andor(v[0], v[1], stmt::CONNECT_OR);
  return nullptr;
}

node *elseif_and(node **v) {
  stmt::elseif_andor(v[0], v[1], stmt::CONNECT_AND);
  return nullptr;
}

node *elseif_then(node **v) {
  stmt::elseif_then(v[0], v[1]);
  return nullptr;
}

node *else_branch(node **v) {
  stmt::c_else(v[0]);
  return nullptr;
}

node *endif(node **v) {
  stmt::c_endif(v[0], false);
  return nullptr;
}

node *end_if(node **v) {
  stmt::c_endif(v[0], true);
  free_node(v[1]);
  return nullptr;
}

// ---- select, case, endselect ----

node *select(node **v) {
  select_block(v[0], v[1]);
  return nullptr;
}

node *select_case(node **v) {
  free_node(v[1]);
  select_block(v[0], v[2]);
  return nullptr;
}

node *case_compare(node **v) {
  stmt::case_op(v[0], v[1], v[2]);
  return nullptr;
}

node *case_list_head(node **v) {
  stmt::case_head(v[0]);
  return nullptr;
}

node *case_list_end(node **) {
  stmt::case_end();
  return nullptr;
}

node *case_first_value(node **v) {
  stmt::case_first(v[0]);
  return nullptr;
}

node *case_separator(node **v) {
  free_node(v[1]);
  stmt::case_comma();
  return nullptr;
}

node *case_more_value(node **v) {
  stmt::case_more(v[0]);
  return nullptr;
}

node *case_range(node **v) {
  free_node(v[1]);
  stmt::case_range(v[0], v[2]);
  return nullptr;
}

node *endselect(node **v) {
  stmt::c_endselect(v[0], false);
  return nullptr;
}

node *end_select(node **v) {
  stmt::c_endselect(v[0], true);
  free_node(v[1]);
  return nullptr;
}

}  // namespace leg
