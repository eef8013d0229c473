// The legacy grammar's assignments. There is no expression tree: a chain is
// computed from left to right, each operator applied to the running value,
// and written as one let command with one step per operator.
#include "legacy/assign.h"

#include "emitter/assign.h"
#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/profile.h"
#include "legacy/state.h"

namespace leg {

namespace {

using stmt::kAllOnes;
using stmt::kAssignCode;
using stmt::kLetCode;
using stmt::node_operand;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::value_operand;

// The output pins as one variable.
constexpr int kOutputPinsCode = 32;

// A chain starts in place whenever its first value is the target variable.
bool starts_in_place(const node *a, int target_code) { return a->tok == leaf::T_VAR && a->value == target_code; }

// inc and dec may step any variable.
void any_step_target(const node *) {}

// This generation writes its assignments with nothing around the target and
// no fix-up after them.
constexpr stmt::AssignRules kRules = {stmt::plain_dest_prefix, starts_in_place, false, any_step_target};

// let V = X and let V = - X: the note when X is a bit variable, at X, where
// the part writes it.
void note_bit_value(const node *value) {
  if (chip->let_bit_value_note && is_bit_variable(value)) firmware_note_at(kBitVariableNote, value);
}

// V = A nand B and V = A nor B: and (or) then the exclusive or with all ones.
void inverted_pair(node *first, node *target, node *equals, node *a, node *word, node *b, const char *name,
                   int op) {
  stmt::plain_dest_prefix(first, target, "\tlet\t");
  sim_operand(a);
  ass_text(name);
  ass_convar(b);
  stmt::open_command(first, target, target->line, kLetCode);
  stmt::release_tokens({equals, word});
  stmt::first_operation(kRules, a, node_operand(b), target, op);
  stmt::chain_next(value_operand(kAllOnes), stmt::kOpXor);
  stmt::chain_end();
  free_node(target);
}

// let V = A: the assign command, and the note of a bit variable A after
// the simulation line.
void let_copy(node *let_word, node *target, node *equals, node *a) {
  stmt::plain_dest_prefix(let_word, target, "\tassign\t");
  sim_operand(a);
  note_bit_value(a);
  stmt::open_command(let_word, target, target->line, kAssignCode);
  free_node(equals);
  stmt::emit_operand(node_operand(a));
  stmt::emit_destination(target);
  free_node(target);
}

// let V = - A: the negated load alone, and the note as for let V = A.
void let_negate(node *let_word, node *target, node *equals, node *minus, node *a) {
  stmt::plain_dest_prefix(let_word, target, "\tassign_1\t");
  sim_operand(a);
  note_bit_value(a);
  stmt::open_command(let_word, target, target->line, kLetCode);
  stmt::release_tokens({equals, minus});
  stmt::chain_first(node_operand(a), target, stmt::kOpNegLoad);
  stmt::chain_end();
  free_node(target);
}

// bcdtoascii and bintoascii: no digit variable may be the converted one;
// then one let command per digit, each recording the keyword's line.
// v holds the keyword, the value and the digit variables with a ',' between
// each two.
void convert_digits(node **v, int digits, stmt::DigitTable table) {
  node *keyword = v[0];
  node *source = v[1];
  for (int i = 0; i < digits; i++)
    if (v[3 + 2 * i]->value == source->value) yyerror("Variable cannot be source and destination!");
  for (int i = 0; i < digits; i++) free_node(v[2 + 2 * i]);
  for (int i = 0; i < digits; i++) {
    node *digit = v[3 + 2 * i];
    const stmt::DigitSteps &steps = table[static_cast<size_t>(i)];
    stmt::digit_lines(keyword, source, digit, steps);
    stmt::digit_let(keyword->line, stmt::kept_operand(source), digit, steps);
    free_node(digit);
  }
  free_node(source);
  free_node(keyword);
}

// lookdown and lookup: the command and the value, then the result
// variable's field reserved (skipped, not written) until the list is read.
void look_head(node **v, const char *mnemonic) {
  sim_start(v[0], mnemonic);
  ass_convar(v[1]);
  stmt::release_tokens({v[2], v[3]});
  emit_token(v[0]);
  emit_convar(v[1]);
  push = next;
  inc_next(emit_chip->var_bits);
}

// The output pins: outpins = X writes the assign command to their code.
void outpins_value(node *first, node *a) {
  sim_start(first, "\tassign\tpins");
  sim_operand(a);
  stmt::emit_token_as(first, kAssignCode);
  stmt::emit_operand(node_operand(a));
  stmt::emit_var_code(kOutputPinsCode);
}

// outpins = A op B ...: the chain, never shortened, A always loaded.
void outpins_chain(node *first, node *a, node *op, node *b) {
  sim_start(first, "\tlet\tPINS");
  sim_operand(a);
  ass_text("\t");
  ass_math(op);
  sim_operand(b);
  stmt::emit_token_as(first, kLetCode);
  stmt::chain_first(node_operand(a), kOutputPinsCode, stmt::kOpLoad);
  stmt::chain_next(node_operand(b), op->tok);
  free_node(op);
}

}  // namespace

// ---- The maths chain ----

node *let_chain_head(node **v) {
  stmt::assign_math_head(kRules, v[0], v[0], v[1], v[2], v[3], v[4]);
  return nullptr;
}

node *let_keyword_chain_head(node **v) {
  stmt::assign_math_head(kRules, v[0], v[1], v[2], v[3], v[4], v[5]);
  return nullptr;
}

node *let_negated_chain_head(node **v) {
  stmt::assign_neg_math_head(kRules, v[0], v[0], v[1], v[2], v[3], v[4], v[5]);
  return nullptr;
}

node *let_keyword_negated_chain_head(node **v) {
  stmt::assign_neg_math_head(kRules, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  return nullptr;
}

node *let_chain_step(node **v) {
  stmt::assign_op_item(v[1], v[2]);
  return nullptr;
}

node *let_chain_end(node **) {
  stmt::assign_chain_end(kRules);
  return nullptr;
}

// ---- nand, nor, not ----

node *let_nand(node **v) {
  inverted_pair(v[0], v[0], v[1], v[2], v[3], v[4], "\tNAND\t", stmt::kOpAnd);
  return nullptr;
}

node *let_keyword_nand(node **v) {
  inverted_pair(v[0], v[1], v[2], v[3], v[4], v[5], "\tNAND\t", stmt::kOpAnd);
  return nullptr;
}

node *let_nor(node **v) {
  inverted_pair(v[0], v[0], v[1], v[2], v[3], v[4], "\tNOR\t", stmt::kOpOr);
  return nullptr;
}

node *let_keyword_nor(node **v) {
  inverted_pair(v[0], v[1], v[2], v[3], v[4], v[5], "\tNOR\t", stmt::kOpOr);
  return nullptr;
}

// V = not A has no further steps: the chain ends with the statement.
node *let_not(node **v) {
  stmt::assign_not_head(kRules, v[0], v[0], v[1], v[2], v[3]);
  stmt::assign_chain_end(kRules);
  return nullptr;
}

node *let_keyword_not(node **v) {
  stmt::assign_not_head(kRules, v[0], v[1], v[2], v[3], v[4]);
  stmt::assign_chain_end(kRules);
  return nullptr;
}

// ---- Plain and negated assignments ----

node *assign_value(node **v) {
  stmt::assign_copy(kRules, v[0], v[0], v[1], v[2]);
  return nullptr;
}

node *let_value(node **v) {
  let_copy(v[0], v[1], v[2], v[3]);
  return nullptr;
}

node *assign_negated(node **v) {
  stmt::assign_negate(kRules, v[0], v[0], v[1], v[2], v[3]);
  return nullptr;
}

node *let_negated(node **v) {
  let_negate(v[0], v[1], v[2], v[3], v[4]);
  return nullptr;
}

// ---- inc and dec ----

node *inc(node **v) {
  stmt::assign_inc(kRules, v[0], v[1]);
  return nullptr;
}

node *dec(node **v) {
  stmt::assign_dec(kRules, v[0], v[1]);
  return nullptr;
}

// ---- Digit conversions ----

node *bcdtoascii_two(node **v) {
  convert_digits(v, 2, stmt::bcd_digits(2));
  return nullptr;
}

node *bcdtoascii_four(node **v) {
  convert_digits(v, 4, stmt::bcd_digits(4));
  return nullptr;
}

node *bintoascii_three(node **v) {
  convert_digits(v, 3, stmt::bin_digits(3));
  return nullptr;
}

node *bintoascii_five(node **v) {
  convert_digits(v, 5, stmt::bin_digits(5));
  return nullptr;
}

// ---- random ----

node *random(node **v) {
  sim_start(v[0], "\trandom\t");
  ass_var(v[1]);
  emit_token(v[0]);
  emit_var(v[1]);
  return nullptr;
}

// ---- lookup and lookdown ----

node *lookdown_head(node **v) {
  look_head(v, "\tlookdown\t");
  return nullptr;
}

node *lookup_head(node **v) {
  look_head(v, "\tlookup\t");
  return nullptr;
}

node *look_separator(node **v) {
  free_node(v[1]);
  emit_bits(1, 1);
  return nullptr;
}

node *look_item(node **v) {
  stmt::look_item(v[0]);
  return nullptr;
}

node *look_string(node **v) {
  stmt::look_string(v[0]);
  return nullptr;
}

node *look_close(node **v) {
  stmt::release_tokens({v[6], v[7]});
  emit_bits(0, 1);
  return nullptr;
}

node *look_result(node **v) {
  stmt::look_dest_at(v[0], push);
  return nullptr;
}

node *look_end(node **) { return nullptr; }

// ---- The output pins ----

node *assign_outpins(node **v) {
  free_node(v[1]);
  outpins_value(v[0], v[2]);
  return nullptr;
}

node *let_outpins(node **v) {
  stmt::release_tokens({v[1], v[2]});
  outpins_value(v[0], v[3]);
  return nullptr;
}

node *outpins_chain_head(node **v) {
  free_node(v[1]);
  outpins_chain(v[0], v[2], v[3], v[4]);
  return nullptr;
}

node *let_outpins_chain_head(node **v) {
  stmt::release_tokens({v[1], v[2]});
  outpins_chain(v[0], v[3], v[4], v[5]);
  return nullptr;
}

}  // namespace leg
