// The legacy grammar's frame and flow statements.
#include "legacy/flow.h"

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/symdef.h"
#include "legacy/profile.h"
#include "legacy/state.h"

namespace leg {

namespace {

using stmt::command_at;
using stmt::emit_const_operand;
using stmt::sim_start;

constexpr int kSetintCode = stmt::command_code(6);

// setint V, M: the input state and the mask, and the label interrupt required
// at V's position. A constant V is refused for the bits the chip lacks.
void setint_command(node *keyword, node *state, node *mask) {
  sim_start(keyword, "\tsetint\t");
  ass_convar(state);
  ass_text("\t");
  ass_convar(mask);
  if (chip->setint_refusal) yyerror(chip->setint_refusal);
  if (state->tok == leaf::T_CONST)
    for (const SetintPin &pin : chip->setint_refused)
      if ((static_cast<uint64_t>(state->value) >> pin.bit) & 1u) yyerror(pin.message);
  command_at(keyword->line, kSetintCode);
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
  stmt::c_goto(v[0], v[1]);
  return nullptr;
}

node *gosub_label(node **v) {
  stmt::c_gosub(v[0], v[1]);
  return nullptr;
}

node *return_from_gosub(node **v) {
  stmt::c_return(v[0]);
  return nullptr;
}

node *end_program(node **v) {
  sim_start(v[0], "\tend");
  emit_token(v[0]);
  return nullptr;
}

node *stop(node **v) {
  stmt::c_stop(v[0]);
  return nullptr;
}

// branch I, ( L1, L2, ... ) and on I goto L1, L2, ...: the shared branch.
node *branch_head(node **v) {
  stmt::branch_head(v[0], v[1]);
  stmt::release_tokens({v[2], v[3]});
  return nullptr;
}

node *branch_end(node **v) {
  free_node(v[6]);
  stmt::branch_end();
  return nullptr;
}

node *on_goto_head(node **v) {
  stmt::branch_head(v[0], v[1]);
  free_node(v[2]);
  return nullptr;
}

node *on_goto_end(node **) {
  stmt::branch_end();
  return nullptr;
}

node *branch_separator(node **v) {
  stmt::branch_next_label(v[1]);
  return nullptr;
}

node *branch_label(node **v) {
  stmt::branch_label(v[0]);
  return nullptr;
}

// on I gosub L1, ..., Ln: the shared statement. The on keyword and I stay
// with the statement until its end.
node *on_gosub_head(node **v) {
  stmt::ongosub_head(v[0], v[1]);
  return nullptr;
}

node *on_gosub_label(node **v) {
  stmt::ongosub_label(v[0]);
  return nullptr;
}

node *on_gosub_end(node **v) {
  stmt::ongosub_end(v[0], v[1]);
  free_node(v[2]);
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
  if (chip->setint_refusal) yyerror(chip->setint_refusal);
  command_at(v[0]->line, kSetintCode);
  emit_const_operand(0);
  emit_const_operand(0);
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
