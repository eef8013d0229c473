// The legacy grammar's frame and flow statements.
#include "legacy/flow.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/symdef.h"
#include "legacy/profile.h"
#include "legacy/state.h"

namespace leg {

namespace {

// Keyword codes whose low bits are the command token a statement compiles to.
constexpr int kGotoCode = 89;
constexpr int kBranchCode = 90;
// Command tokens written directly.
constexpr int kGotoToken = 25;
constexpr int kGosubToken = 14;
constexpr int kSetintToken = 6;

// A new simulation-file line at the node's line, and its first text.
void sim_start(node *at, const char *text) {
  ass_line(at);
  ass_text(text);
}

// A command token written directly, with the line it records.
void command_at(int64_t line, int token) {
  emit_line(line);
  emit_bits(token, emit_chip->token_bits);
}

// A constant operand field written directly: a 1 bit and the constant field.
void constant_operand(int value) {
  emit_bit(1);
  emit_word(static_cast<uint32_t>(value));
}

// setint V, M: the input state and the mask, and the label interrupt required
// at V's position. A constant V is refused for the bits the chip lacks.
void setint_command(node *keyword, node *state, node *mask) {
  sim_start(keyword, "\tsetint\t");
  ass_convar(state);
  ass_text("\t");
  ass_convar(mask);
  if (state->tok == leaf::T_CONST)
    for (const SetintPin &pin : chip->setint_refused)
      if ((static_cast<uint64_t>(state->value) >> pin.bit) & 1u) yyerror(pin.message);
  command_at(keyword->line, kSetintToken);
  free_node(keyword);
  emit_label_int(state);
  emit_convar(state);
  emit_convar(mask);
  use_interrupt++;
}

void refuse_in_if_block() {
  if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
}

}  // namespace

node *define_label(node **v) {
  put_label(v[0]);
  return nullptr;
}

node *label_from_name(node **v) { return label_conv(v[0]); }

node *goto_label(node **v) {
  sim_start(v[0], "\tgoto\t");
  ass_label(v[1]);
  emit_token(v[0]);
  emit_label(v[1]);
  return nullptr;
}

// The gosub index, then the label; the return address is the bit after it.
node *gosub_label(node **v) {
  sim_start(v[0], "\tgosub\t");
  ass_label(v[1]);
  emit_token(v[0]);
  emit_gosub_index();
  emit_label(v[1]);
  store_gosub_return(next);
  return nullptr;
}

node *return_from_gosub(node **v) {
  sim_start(v[0], "\treturn\t");
  emit_token(v[0]);
  return nullptr;
}

node *end_program(node **v) {
  sim_start(v[0], "\tend");
  emit_token(v[0]);
  return nullptr;
}

// A goto to its own token.
node *stop(node **v) {
  sim_start(v[0], "\tstop");
  v[0]->tok = kGotoCode;
  emit_token(v[0]);
  emit_bits(next - emit_chip->token_bits, emit_chip->label_bits);
  return nullptr;
}

// branch I, ( L1, L2, ... ) and on I goto L1, L2, ...:
// tok 26 · cv I · label L1 · 1 · label L2 · ... · label Ln · 0.
node *branch_head(node **v) {
  sim_start(v[0], "\tbranch\t");
  ass_convar(v[1]);
  emit_token(v[0]);
  emit_convar(v[1]);
  free_node(v[2]);
  free_node(v[3]);
  return nullptr;
}

node *branch_end(node **v) {
  free_node(v[6]);
  emit_bits(0, 1);
  return nullptr;
}

node *on_goto_head(node **v) {
  sim_start(v[0], "\tbranch\t");
  ass_convar(v[1]);
  v[0]->tok = kBranchCode;
  emit_token(v[0]);
  emit_convar(v[1]);
  free_node(v[2]);
  return nullptr;
}

node *on_goto_end(node **) {
  emit_bits(0, 1);
  return nullptr;
}

node *branch_separator(node **v) {
  free_node(v[1]);
  emit_bits(1, 1);
  return nullptr;
}

node *branch_label(node **v) {
  sim_start(v[0], "\tbranch_1\t");
  ass_label(v[0]);
  emit_label(v[0]);
  return nullptr;
}

// on I gosub L1, ..., Ln: a goto over n gosubs that share one gosub index,
// then a branch into them, so that each returns behind the whole statement.
// The on keyword and I stay with the statement until its end.
node *on_gosub_head(node **v) {
  sim_start(v[0], "\tongosub\t");
  ass_convar(v[1]);
  ongosub_idx = 0;
  command_at(v[0]->line, kGotoToken);
  grow_at(ongosub, 0) = next;
  emit_bits(0, emit_chip->label_bits);
  saveline = v[0]->line;
  return nullptr;
}

node *on_gosub_label(node **v) {
  ongosub_idx++;
  grow_at(ongosub, ongosub_idx) = next;
  command_at(saveline, kGosubToken);
  emit_gosub_index();
  sim_start(v[0], "\tongosub_1\t");
  ass_label(v[0]);
  emit_label(v[0]);
  return nullptr;
}

node *on_gosub_end(node **v) {
  int label_bits = emit_chip->label_bits;
  insert_bits(ongosub[0], next, label_bits);
  v[0]->tok = kBranchCode;
  emit_token(v[0]);
  emit_convar(v[1]);
  for (int k = 1; k <= ongosub_idx; k++) {
    if (k > 1) emit_bits(1, 1);
    emit_bits(ongosub[static_cast<size_t>(k)], label_bits);
  }
  emit_bits(0, 1);
  free_node(v[2]);
  store_gosub_return(next);
  return nullptr;
}

node *setint(node **v) {
  free_node(v[2]);
  setint_command(v[0], v[1], v[3]);
  return nullptr;
}

node *setint_and(node **v) {
  free_node(v[1]);
  free_node(v[3]);
  setint_command(v[0], v[2], v[4]);
  return nullptr;
}

node *setint_off(node **v) {
  sim_start(v[0], "\tsetint\t0\t0");
  command_at(v[0]->line, kSetintToken);
  constant_operand(0);
  constant_operand(0);
  emit_label_int(v[0]);
  use_interrupt++;
  free_node(v[0]);
  free_node(v[1]);
  return nullptr;
}

node *symbol(node **v) {
  refuse_in_if_block();
  c_symbol(v[0], v[1], v[2], v[3]);
  return nullptr;
}

node *symbol_folded(node **v) {
  refuse_in_if_block();
  c_symbol_add(v[0], v[1], v[2], v[3], v[4], v[5]);
  return nullptr;
}

}  // namespace leg
