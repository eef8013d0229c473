// Assignments: the shared forms of emitter/assign.h with this generation's
// destination prefix (the outpinsC note and the PINS rule) and in-place rule,
// NAND and NOR, and the refused unary functions.
#include "multitasking/assign.h"

#include <cstring>

#include "emitter/assign.h"
#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/notes.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"

using leaf::T_VAR;

namespace mt {

namespace {

constexpr int kCodeOutpinsC = 112;
constexpr int kCodePinsC = 33;
constexpr int kCodePinsB = 32;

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

void refuse_step_dest(const node *dest) { refuse_pointer_variable(dest, "destination", false); }

constexpr stmt::AssignRules kRules = {
    .dest_prefix = dest_prefix,
    .in_place = chain_in_place,
    .need_fix = false,
    .refuse_step_dest = refuse_step_dest,
};

// NAND and NOR take neither the outpinsC note nor the PINS rule.
constexpr stmt::AssignRules kPlainRules = {
    .dest_prefix = stmt::plain_dest_prefix,
    .in_place = chain_in_place,
    .need_fix = false,
    .refuse_step_dest = refuse_step_dest,
};

}  // namespace

// ---- Helpers ----

bool chain_in_place(const node *first, int dest_code) {
  if (first->tok != T_VAR || first->value != dest_code) return false;
  return dest_code != kCodeAtBptr && dest_code != kCodeAtBptrInc && dest_code != kCodeAtBptrDec;
}

void chain_start_binary(int64_t line, node *a, node *b, int dest_code, int op) {
  command_at(line, kLetCode);
  stmt::first_operation(kRules, a, node_operand(b), dest_code, op);
}

// ---- Chained forms: the mid-rule action writes the line and the first
// operation, each op_list item one more operation, the rule the end bit ----

void assign_math_head(node *first, node *dest, node *equals, node *a, node *op, node *b) {
  stmt::assign_math_head(kRules, first, dest, equals, a, op, b);
}

void assign_neg_math_head(node *first, node *dest, node *equals, node *minus, node *a, node *op,
                          node *b) {
  stmt::assign_neg_math_head(kRules, first, dest, equals, minus, a, op, b);
}

void assign_not_head(node *first, node *dest, node *equals, node *not_word, node *a) {
  stmt::assign_not_head(kRules, first, dest, equals, not_word, a);
}

// NAND and NOR: AND or OR, then XOR with all ones.
void assign_nandnor_head(node *first, node *dest, node *equals, node *a, node *word, node *b,
                         const char *name, int op_code) {
  kPlainRules.dest_prefix(first, dest, "\tlet\t");
  sim_operand(a);
  ass_text(name);
  ass_convar(b);
  stmt::open_command(first, dest, dest->line, kLetCode);
  release_tokens({equals, word});
  stmt::first_operation(kPlainRules, a, node_operand(b), dest, op_code);
  chain_next(value_operand(stmt::kAllOnes), kOpXor);
  free_node(dest);
}

void assign_unary(node *first, node *dest) {
  note_outpins(first, dest);
  yyerror("unary mathematics command not supported by this chip!");
}

void assign_op_item(node *op, node *operand) { stmt::assign_op_item(op, operand); }

void assign_chain_end() { stmt::assign_chain_end(kRules); }

// ---- Single-action forms ----

void assign_copy(node *let_word, node *dest, node *equals, node *src) {
  stmt::assign_copy(kRules, let_word ? let_word : dest, dest, equals, src);
}

void assign_negate(node *let_word, node *dest, node *equals, node *minus, node *src) {
  stmt::assign_negate(kRules, let_word ? let_word : dest, dest, equals, minus, src);
}

void assign_inc(node *keyword, node *dest) { stmt::assign_inc(kRules, keyword, dest); }

void assign_dec(node *keyword, node *dest) { stmt::assign_dec(kRules, keyword, dest); }

}  // namespace mt
