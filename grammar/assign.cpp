// Assignments: the plain copy, the expression chain in all its source forms,
// negation, NOT/NAND/NOR, inc and dec, and the refused unary functions.
#include "grammar/assign.h"

#include <cstring>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/notes.h"
#include "grammar/profile.h"
#include "grammar/simline.h"

using leaf::T_VAR;

namespace mt {

namespace {

constexpr int kCodeOutpinsC = 112;
constexpr int kCodePinsC = 33;
constexpr int kCodePinsB = 32;
constexpr int kAllOnes = 65535;

// The first operation of dest = a op b: in place (b, dest, op) when a is the
// destination itself, else load a and apply op to b. Consumes a (and b when
// it is a node operand).
void first_operation(node *a, const Operand &b, Destination dest, int op) {
  if (chain_in_place(a, dest.code)) {
    free_node(a);
    chain_first(b, dest, op);
    return;
  }
  chain_first(node_operand(a), dest, kOpLoad);
  chain_next(b, op);
}

// Writes the command token: through the let keyword when there is one
// (its code set first; the keyword is consumed), else with a line record
// of the given line.
void open_command(node *first, const node *dest, int64_t bare_line, int code) {
  if (first == dest) {
    command_at(bare_line, code);
    return;
  }
  emit_token_as(first, code);
}

// The let command of the negated forms and its first operation, dest = -a.
void negated_load(node *first, node *dest, node *equals, node *minus, node *a) {
  open_command(first, dest, dest->line, kLetCode);
  release_tokens({equals, minus});
  chain_first(node_operand(a), dest, kOpNegLoad);
}

// The firmware note for a destination that older firmware cannot write.
void note_outpins(node *first, const node *dest) {
  if (!chip->q55_notes || dest->value != kCodeOutpinsC) return;
  note_at(first,
          "\n#FIRM 2B cannot write to 'outpinsC' in this firmware version, use 'pinsC' instead");
}

// Destination prefix of the forms that take it: the outpinsC note, the start
// of the line, and the destination, where a variable named exactly "PINS"
// with the code of PINSC becomes PINSB.
void dest_prefix(node *first, node *dest, const char *mnemonic) {
  note_outpins(first, dest);
  sim_start(first, mnemonic);
  if (dest->value == kCodePinsC && dest->sp && strcmp(dest->sp->name, "PINS") == 0) {
    dest->value = kCodePinsB;
    ass_text("PINSB");
  } else {
    ass_var(dest);
  }
}

// The simulation line's operands after the destination: "\t", A, then the
// operator text when given and B when given.
void sim_operands(node *a, const char *op_text, node *b) {
  sim_operand(a);
  if (!op_text) return;
  ass_text(op_text);
  if (b) ass_convar(b);
}

// The operands of the a op b forms: "\t", A, "\t", the operator, "\t", B.
void sim_math_operands(node *a, node *op, node *b) {
  sim_operand(a);
  ass_text("\t");
  ass_math(op);
  sim_operand(b);
}

}  // namespace

// ---- Helpers ----

bool chain_in_place(const node *first, int dest_code) {
  if (first->tok != T_VAR || first->value != dest_code) return false;
  return dest_code != kCodeAtBptr && dest_code != kCodeAtBptrInc && dest_code != kCodeAtBptrDec;
}

void chain_start_binary(int64_t line, node *a, node *b, int dest_code, int op) {
  command_at(line, kLetCode);
  first_operation(a, node_operand(b), dest_code, op);
}

// ---- Chained forms: the mid-rule action writes the line and the first
// operation, each op_list item one more operation, the rule the end bit ----

void assign_math_head(node *first, node *dest, node *equals, node *a, node *op, node *b) {
  dest_prefix(first, dest, "\tlet\t");
  sim_math_operands(a, op, b);
  open_command(first, dest, equals->line, kLetCode);
  free_node(equals);
  first_operation(a, node_operand(b), dest, op->tok);
  free_node(op);
  free_node(dest);
}

void assign_neg_math_head(node *first, node *dest, node *equals, node *minus, node *a, node *op,
                          node *b) {
  dest_prefix(first, dest, "\tlet_1\t");
  sim_math_operands(a, op, b);
  negated_load(first, dest, equals, minus, a);
  chain_next(node_operand(b), op->tok);
  free_node(op);
  free_node(dest);
}

void assign_not_head(node *first, node *dest, node *equals, node *not_word, node *a) {
  dest_prefix(first, dest, "\tlet\t");
  sim_operands(a, "\tXOR\t", nullptr);
  ass_number(kAllOnes);
  open_command(first, dest, dest->line, kLetCode);
  free_node(equals);
  free_node(not_word);
  first_operation(a, value_operand(kAllOnes), dest, kOpXor);
  free_node(dest);
}

// NAND and NOR: AND or OR, then XOR with all ones. These forms take neither
// the outpinsC note nor the PINS rule.
void assign_nandnor_head(node *first, node *dest, node *equals, node *a, node *word, node *b,
                         const char *name, int op_code) {
  sim_start(first, "\tlet\t");
  ass_var(dest);
  sim_operands(a, name, b);
  open_command(first, dest, dest->line, kLetCode);
  free_node(equals);
  free_node(word);
  first_operation(a, node_operand(b), dest, op_code);
  chain_next(value_operand(kAllOnes), kOpXor);
  free_node(dest);
}

void assign_unary(node *first, node *dest) {
  note_outpins(first, dest);
  yyerror("unary mathematics command not supported by this chip!");
}

void assign_op_item(node *op, node *operand) {
  sim_start(operand, "\tlet_2\t");
  ass_math(op);
  sim_operand(operand);
  chain_next(node_operand(operand), op->tok);
  free_node(op);
}

void assign_chain_end() { chain_end(); }

// ---- Single-action forms ----

void assign_copy(node *let_word, node *dest, node *equals, node *src) {
  node *first = let_word ? let_word : dest;
  dest_prefix(first, dest, "\tassign\t");
  sim_operands(src, nullptr, nullptr);
  open_command(first, dest, dest->line, kAssignCode);
  free_node(equals);
  emit_operand(node_operand(src));
  emit_destination(dest);
  free_node(dest);
}

void assign_negate(node *let_word, node *dest, node *equals, node *minus, node *src) {
  node *first = let_word ? let_word : dest;
  dest_prefix(first, dest, "\tassign_1\t");
  sim_operands(src, nullptr, nullptr);
  negated_load(first, dest, equals, minus, src);
  chain_end();
  free_node(dest);
}

namespace {

// inc and dec: dest = dest op 1, in place.
void step_by_one(node *keyword, node *dest, const char *sim_op, int op) {
  sim_start(keyword, "\tlet\t");
  ass_var(dest);
  sim_var(dest);
  ass_text(sim_op);
  refuse_pointer_variable(dest, "destination", false);
  emit_token_as(keyword, kLetCode);
  chain_first(value_operand(1), dest, op);
  chain_end();
  free_node(dest);
}

}  // namespace

void assign_inc(node *keyword, node *dest) { step_by_one(keyword, dest, "\t+\t1", kOpAdd); }

void assign_dec(node *keyword, node *dest) { step_by_one(keyword, dest, "\t-\t1", kOpSub); }

}  // namespace mt
