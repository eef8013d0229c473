// Assignments: the plain copy, the expression chain in all its source forms,
// negation, NOT/NAND/NOR, inc and dec, and the refused unary functions; and
// the chain and assign writers that every value-computing statement uses.
#include "grammar/assign.h"

#include <cstring>

#include "chips/profile.h"
#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/notes.h"

using leaf::T_VAR;

namespace {

constexpr int kOperatorBits = 4;
constexpr int kCodeOutpinsC = 112;
constexpr int kCodePinsC = 33;
constexpr int kCodePinsB = 32;
constexpr int kAllOnes = 65535;
constexpr int kStickyTaskCode = 76;  // the command of _poke (token 12)
constexpr int kStickyTaskRegister = 36;

// The destination's code field; an undefined destination is refused here,
// after the fields written before it (the order the bits are read).
void dest_field(int code, node *check) {
  if (check) check_var(check);
  emit_bits(code, chip->var_bits);
}

// The first operation of dest = a op b: in place (b, dest, op) when a is the
// destination itself, else load a and apply op to b. Consumes a and b.
void first_operation(node *a, node *b, int dest_code, node *dest_check, int op) {
  if (chain_in_place(a, dest_code)) {
    free_node(a);
    emit_convar(b);
    dest_field(dest_code, dest_check);
    emit_bits(op, kOperatorBits);
    return;
  }
  emit_convar(a);
  dest_field(dest_code, dest_check);
  emit_bits(kOpLoad, kOperatorBits);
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
  first->tok = static_cast<uint8_t>(code);
  emit_token(first);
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
  ass_line(first);
  ass_text(mnemonic);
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
  ass_text("\t");
  ass_convar(a);
  if (!op_text) return;
  ass_text(op_text);
  if (b) ass_convar(b);
}

}  // namespace

// ---- Helpers ----

void operand_code(int code) {
  emit_bit(0);
  emit_bits(code, chip->var_bits);
}

void operand_value(int value) {
  emit_bit(1);
  emit_word(static_cast<uint32_t>(value));
}

void command_at(int64_t line, int code) {
  emit_line(line);
  emit_bits(code, chip->token_bits);
}

void assign_write(int64_t line, node *src, int dest_code) {
  command_at(line, kAssignCode);
  emit_convar(src);
  emit_bits(dest_code, chip->var_bits);
}

void assign_write_code(int64_t line, int src_code, int dest_code) {
  command_at(line, kAssignCode);
  operand_code(src_code);
  emit_bits(dest_code, chip->var_bits);
}

void chain_start(int64_t line, node *first, int dest_code, int op) {
  command_at(line, kLetCode);
  emit_convar(first);
  emit_bits(dest_code, chip->var_bits);
  emit_bits(op, kOperatorBits);
}

void chain_start_code(int64_t line, int first_code, int dest_code, int op) {
  command_at(line, kLetCode);
  operand_code(first_code);
  emit_bits(dest_code, chip->var_bits);
  emit_bits(op, kOperatorBits);
}

void chain_next(node *operand, int op) {
  emit_bit(1);
  emit_convar(operand);
  emit_bits(op, kOperatorBits);
}

void chain_next_value(int value, int op) {
  emit_bit(1);
  operand_value(value);
  emit_bits(op, kOperatorBits);
}

void chain_next_code(int code, int op) {
  emit_bit(1);
  operand_code(code);
  emit_bits(op, kOperatorBits);
}

void chain_end() { emit_bit(0); }

bool chain_in_place(const node *first, int dest_code) {
  if (first->tok != T_VAR || first->value != dest_code) return false;
  return dest_code != kCodeAtBptr && dest_code != kCodeAtBptrInc && dest_code != kCodeAtBptrDec;
}

void chain_start_binary(int64_t line, node *a, node *b, int dest_code, int op) {
  command_at(line, kLetCode);
  first_operation(a, b, dest_code, nullptr, op);
}

void refuse_pointer_destination(const node *var, bool bptr_too) {
  if (var->value == kCodeAtBptrDec) yyerror("@bptrdec cannot be used as destination variable!");
  if (var->value == kCodeAtBptrInc) yyerror("@bptrinc cannot be used as destination variable!");
  if (bptr_too && var->value == kCodeAtBptr) yyerror("@bptr cannot be used as destination variable!");
}

void sticky_task_fields(int64_t line, int value) {
  command_at(line, kStickyTaskCode);
  operand_value(kStickyTaskRegister);
  operand_value(value);
  emit_bits(3, 2);
}

// ---- Chained forms: the mid-rule action writes the line and the first
// operation, each op_list item one more operation, the rule the end bit ----

void assign_math_head(node *first, node *dest, node *equals, node *a, node *op, node *b) {
  dest_prefix(first, dest, "\tlet\t");
  ass_text("\t");
  ass_convar(a);
  ass_text("\t");
  ass_math(op);
  ass_text("\t");
  ass_convar(b);
  open_command(first, dest, equals->line, kLetCode);
  free_node(equals);
  first_operation(a, b, static_cast<int>(dest->value), dest, op->tok);
  free_node(op);
  free_node(dest);
}

void assign_neg_math_head(node *first, node *dest, node *equals, node *minus, node *a, node *op,
                          node *b) {
  dest_prefix(first, dest, "\tlet_1\t");
  ass_text("\t");
  ass_convar(a);
  ass_text("\t");
  ass_math(op);
  ass_text("\t");
  ass_convar(b);
  open_command(first, dest, dest->line, kLetCode);
  free_node(equals);
  free_node(minus);
  emit_convar(a);
  dest_field(static_cast<int>(dest->value), dest);
  emit_bits(kOpNegLoad, kOperatorBits);
  chain_next(b, op->tok);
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
  int code = static_cast<int>(dest->value);
  if (chain_in_place(a, code)) {
    free_node(a);
    operand_value(kAllOnes);
    dest_field(code, dest);
    emit_bits(kOpXor, kOperatorBits);
  } else {
    emit_convar(a);
    dest_field(code, dest);
    emit_bits(kOpLoad, kOperatorBits);
    chain_next_value(kAllOnes, kOpXor);
  }
  free_node(dest);
}

// NAND and NOR: AND or OR, then XOR with all ones. These forms take neither
// the outpinsC note nor the PINS rule.
void assign_nandnor_head(node *first, node *dest, node *equals, node *a, node *word, node *b,
                         const char *name, int op_code) {
  ass_line(first);
  ass_text("\tlet\t");
  ass_var(dest);
  sim_operands(a, name, b);
  open_command(first, dest, dest->line, kLetCode);
  free_node(equals);
  free_node(word);
  first_operation(a, b, static_cast<int>(dest->value), dest, op_code);
  chain_next_value(kAllOnes, kOpXor);
  free_node(dest);
}

void assign_unary(node *first, node *dest) {
  note_outpins(first, dest);
  yyerror("unary mathematics command not supported by this chip!");
}

void assign_op_item(node *op, node *operand) {
  ass_line(operand);
  ass_text("\tlet_2\t");
  ass_math(op);
  ass_text("\t");
  ass_convar(operand);
  chain_next(operand, op->tok);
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
  emit_convar(src);
  dest_field(static_cast<int>(dest->value), dest);
  free_node(dest);
}

void assign_negate(node *let_word, node *dest, node *equals, node *minus, node *src) {
  node *first = let_word ? let_word : dest;
  dest_prefix(first, dest, "\tassign_1\t");
  sim_operands(src, nullptr, nullptr);
  open_command(first, dest, dest->line, kLetCode);
  free_node(equals);
  free_node(minus);
  emit_convar(src);
  dest_field(static_cast<int>(dest->value), dest);
  emit_bits(kOpNegLoad, kOperatorBits);
  chain_end();
  free_node(dest);
}

namespace {

// inc and dec: dest = dest op 1, in place.
void step_by_one(node *keyword, node *dest, const char *sim_op, int op) {
  ass_line(keyword);
  ass_text("\tlet\t");
  ass_var(dest);
  ass_text("\t");
  ass_var(dest);
  ass_text(sim_op);
  refuse_pointer_destination(dest, false);
  keyword->tok = kLetCode;
  emit_token(keyword);
  operand_value(1);
  emit_var(dest);
  emit_bits(op, kOperatorBits);
  chain_end();
}

}  // namespace

void assign_inc(node *keyword, node *dest) { step_by_one(keyword, dest, "\t+\t1", kOpAdd); }

void assign_dec(node *keyword, node *dest) { step_by_one(keyword, dest, "\t-\t1", kOpSub); }
