// The legacy grammar's assignments. There is no expression tree: a chain is
// computed from left to right, each operator applied to the running value,
// and written as one let command with one step per operator.
#include "legacy/assign.h"

#include <initializer_list>

#include "emitter/emitter.h"
#include "emitter/let_chain.h"
#include "emitter/lists.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/state.h"

namespace leg {

namespace {

using stmt::Destination;
using stmt::kAllOnes;
using stmt::kAssignCode;
using stmt::kLetCode;
using stmt::node_operand;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::value_operand;

// The output pins as one variable.
constexpr int kOutputPinsCode = 32;
// let V = X and let V = - X: the note when X is a bit variable, at X.
void note_bit_value(const node *value) {
  if (is_bit_variable(value)) firmware_note_at(kBitVariableNote, value);
}

// The command token: through the let keyword when the statement has one,
// else recording the target's line.
void open_command(node *let_word, const node *target, int code) {
  if (let_word)
    stmt::emit_token_as(let_word, code);
  else
    stmt::command_at(target->line, code);
}

// The first step may leave out the load when the first value is the target.
bool is_target(const node *value, const node *target) {
  return value->tok == leaf::T_VAR && value->value == target->value;
}

// The simulation line of V = A <name> B: mnemonic, V, A, the name, B.
void chain_line(node *first, const char *mnemonic, node *target, node *a, node *op, node *b) {
  sim_start(first, mnemonic);
  ass_var(target);
  sim_operand(a);
  ass_text("\t");
  ass_math(op);
  sim_operand(b);
}

// V = A op B (the let keyword or null first): the let command and its first
// step, shortened when A is V itself.
void chain_head(node *let_word, node *target, node *a, node *op, node *b) {
  chain_line(let_word ? let_word : target, "\tlet\t", target, a, op, b);
  open_command(let_word, target, kLetCode);
  stmt::chain_first_binary(a, node_operand(b), target, op->tok, is_target(a, target));
  free_node(op);
  free_node(target);
}

// V = - A op B: the negated load, never shortened, then the operator's step.
void negated_chain_head(node *let_word, node *target, node *a, node *op, node *b) {
  chain_line(let_word ? let_word : target, "\tlet_1\t", target, a, op, b);
  open_command(let_word, target, kLetCode);
  stmt::chain_first(node_operand(a), target, stmt::kOpNegLoad);
  stmt::chain_next(node_operand(b), op->tok);
  free_node(op);
  free_node(target);
}

// V = A nand B and V = A nor B: and (or) then the exclusive or with all ones.
void inverted_pair(node *let_word, node *target, node *a, node *b, const char *name, int op) {
  sim_start(let_word ? let_word : target, "\tlet\t");
  ass_var(target);
  sim_operand(a);
  ass_text(name);
  ass_convar(b);
  open_command(let_word, target, kLetCode);
  stmt::chain_first_binary(a, node_operand(b), target, op, is_target(a, target));
  stmt::chain_next(value_operand(kAllOnes), stmt::kOpXor);
  stmt::chain_end();
  free_node(target);
}

// V = not A: the exclusive or of A with all ones.
void inverted(node *let_word, node *target, node *a) {
  sim_start(let_word ? let_word : target, "\tlet\t");
  ass_var(target);
  sim_operand(a);
  ass_text("\tXOR\t");
  ass_number(kAllOnes);
  open_command(let_word, target, kLetCode);
  stmt::chain_first_binary(a, value_operand(kAllOnes), target, stmt::kOpXor, is_target(a, target));
  stmt::chain_end();
  free_node(target);
}

// V = A: the assign command.
void plain(node *let_word, node *target, node *a) {
  sim_start(let_word ? let_word : target, "\tassign\t");
  ass_var(target);
  sim_operand(a);
  if (let_word) note_bit_value(a);
  open_command(let_word, target, kAssignCode);
  stmt::emit_operand(node_operand(a));
  stmt::emit_destination(target);
  free_node(target);
}

// V = - A: a let command of the negated load alone.
void negated(node *let_word, node *target, node *a) {
  sim_start(let_word ? let_word : target, "\tassign_1\t");
  ass_var(target);
  sim_operand(a);
  if (let_word) note_bit_value(a);
  open_command(let_word, target, kLetCode);
  stmt::chain_first(node_operand(a), target, stmt::kOpNegLoad);
  stmt::chain_end();
  free_node(target);
}

// inc V and dec V: V combined with 1 in place.
void step_by_one(node *keyword, node *target, const char *sim_step, int op) {
  sim_start(keyword, "\tlet\t");
  ass_var(target);
  stmt::sim_var(target);
  ass_text(sim_step);
  stmt::emit_token_as(keyword, kLetCode);
  stmt::chain_first(value_operand(1), target, op);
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
  for (int i = 0; i < digits; i++)
    stmt::digit_statement(keyword, source, v[3 + 2 * i], table[static_cast<size_t>(i)], keyword->line);
  for (int i = 0; i < digits; i++) free_node(v[3 + 2 * i]);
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
  free_node(v[1]);
  chain_head(nullptr, v[0], v[2], v[3], v[4]);
  return nullptr;
}

node *let_keyword_chain_head(node **v) {
  free_node(v[2]);
  chain_head(v[0], v[1], v[3], v[4], v[5]);
  return nullptr;
}

node *let_negated_chain_head(node **v) {
  stmt::release_tokens({v[1], v[2]});
  negated_chain_head(nullptr, v[0], v[3], v[4], v[5]);
  return nullptr;
}

node *let_keyword_negated_chain_head(node **v) {
  stmt::release_tokens({v[2], v[3]});
  negated_chain_head(v[0], v[1], v[4], v[5], v[6]);
  return nullptr;
}

node *let_chain_step(node **v) {
  stmt::chain_op_item(v[1], v[2]);
  return nullptr;
}

node *let_chain_end(node **) {
  stmt::chain_end();
  return nullptr;
}

// ---- nand, nor, not ----

node *let_nand(node **v) {
  stmt::release_tokens({v[1], v[3]});
  inverted_pair(nullptr, v[0], v[2], v[4], "\tNAND\t", stmt::kOpAnd);
  return nullptr;
}

node *let_keyword_nand(node **v) {
  stmt::release_tokens({v[2], v[4]});
  inverted_pair(v[0], v[1], v[3], v[5], "\tNAND\t", stmt::kOpAnd);
  return nullptr;
}

node *let_nor(node **v) {
  stmt::release_tokens({v[1], v[3]});
  inverted_pair(nullptr, v[0], v[2], v[4], "\tNOR\t", stmt::kOpOr);
  return nullptr;
}

node *let_keyword_nor(node **v) {
  stmt::release_tokens({v[2], v[4]});
  inverted_pair(v[0], v[1], v[3], v[5], "\tNOR\t", stmt::kOpOr);
  return nullptr;
}

node *let_not(node **v) {
  stmt::release_tokens({v[1], v[2]});
  inverted(nullptr, v[0], v[3]);
  return nullptr;
}

node *let_keyword_not(node **v) {
  stmt::release_tokens({v[2], v[3]});
  inverted(v[0], v[1], v[4]);
  return nullptr;
}

// ---- Plain and negated assignments ----

node *assign_value(node **v) {
  free_node(v[1]);
  plain(nullptr, v[0], v[2]);
  return nullptr;
}

node *let_value(node **v) {
  free_node(v[2]);
  plain(v[0], v[1], v[3]);
  return nullptr;
}

node *assign_negated(node **v) {
  stmt::release_tokens({v[1], v[2]});
  negated(nullptr, v[0], v[3]);
  return nullptr;
}

node *let_negated(node **v) {
  stmt::release_tokens({v[2], v[3]});
  negated(v[0], v[1], v[4]);
  return nullptr;
}

// ---- inc and dec ----

node *inc(node **v) {
  step_by_one(v[0], v[1], "\t+\t1", stmt::kOpAdd);
  return nullptr;
}

node *dec(node **v) {
  step_by_one(v[0], v[1], "\t-\t1", stmt::kOpSub);
  return nullptr;
}

// ---- Digit conversions ----

node *bcdtoascii_two(node **v) {
  convert_digits(v, 2, stmt::kBcdTwoDigits);
  return nullptr;
}

node *bcdtoascii_four(node **v) {
  convert_digits(v, 4, stmt::kBcdFourDigits);
  return nullptr;
}

node *bintoascii_three(node **v) {
  convert_digits(v, 3, stmt::kBinThreeDigits);
  return nullptr;
}

node *bintoascii_five(node **v) {
  convert_digits(v, 5, stmt::kBinFiveDigits);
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
