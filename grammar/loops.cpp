// Loops: for/next, do/loop (with while or until at either end) and exit.
// Every loop becomes ordinary commands at once; forward jumps (out of a do,
// and every exit) get zero label fields, filled when the loop closes.
#include "grammar/loops.h"

#include <cstdio>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/symdef.h"
#include "grammar/blocks.h"
#include "grammar/commands.h"
#include "grammar/simline.h"
#include "grammar/state.h"

namespace mt {

std::vector<int> for_stack;
int topfor_idx = 0;
int for_idx = 0;
std::vector<int32_t> do_stack;
std::vector<int32_t> do_stack_end;
int do_unique = 0;
std::vector<int> do_u(1);

namespace {

constexpr int kForReferences = 5;              // loop_stack entries per for loop
constexpr int kForNestingLimit = 16;
constexpr int kDoNestingLimit = 20;

// Loop kinds of an exit_entry: a next closes only a for loop, a loop only a do loop.
constexpr int kForLoop = 0;
constexpr int kDoLoop = 1;

exit_entry &innermost_loop() { return grow_at(exit_array, exit_idx); }

// A for loop leaves the line and column of the record as they were.
void open_loop(int kind) {
  exit_idx++;
  exit_entry &loop = innermost_loop();
  loop.exit_count = 0;
  loop.exit_jumps.clear();
  loop.loop_kind = kind;
}

void add_exit_jump() {
  exit_entry &loop = innermost_loop();
  reserve_jump(loop.exit_jumps, loop.exit_count);
}

// Every exit of the innermost loop lands here.
void close_loop() {
  const exit_entry &loop = innermost_loop();
  fill_jumps(loop.exit_jumps, loop.exit_count);
  exit_idx--;
}

void push_reference(node *n) { grow_at(loop_stack, loop_idx++) = n; }

node *pop_reference() { return loop_stack[static_cast<size_t>(--loop_idx)]; }

void ass_for_line(node *keyword, bool up, node *var, node *start, node *end, node *step) {
  sim_start(keyword, up ? "\tfor\t" : "\tfor_1\t");
  ass_var(var);
  sim_operand(start);
  sim_operand(end);
  ass_text("\t");
  if (step)
    ass_convar(step);
  else
    ass_text("1");
}

}  // namespace

// For writes only `variable = start` with the assign command; the test and
// the count are the next command's. The loop record holds the lower bound,
// the upper bound, the loop variable, the step and the body address (kept
// in the `=` node, whose token code tells the direction: 1 up, 0 down).
void c_for(node *keyword, node *var, node *equals, node *start, node *end, node *step, ForForm form) {
  bool up = form == FOR_TO || form == FOR_TO_STEP;
  ass_for_line(keyword, up, var, start, end, step);
  emit_token(keyword);
  if (form != FOR_TO_STEP_MINUS && form != FOR_DOWNTO_STEP) refuse_pointer_variable(var, "for", true);
  open_loop(kForLoop);
  topfor_idx++;
  for_idx = topfor_idx;
  ass_text("\t");
  ass_number(for_idx);
  if (loop_idx >= kForReferences * kForNestingLimit) yyerror("For...next loop nesting limit exceeded.");
  grow_at(for_stack, loop_idx) = for_idx;
  if (!step) {
    step = dup_node(equals, leaf::T_CONST);
    step->value = 1;
  }
  node *first = dup_node(start, 0);
  push_reference(up ? first : end);
  push_reference(up ? end : first);
  push_reference(dup_node(var, 0));
  push_reference(step);
  emit_convar(start);
  emit_var(var);
  equals->value = next;
  equals->tok = up ? 1 : 0;
  push_reference(equals);
}

void c_next(node *keyword, node *var) {
  sim_start(keyword, "\texit_for\t");
  ass_number(exit_idx);
  sim_start(keyword, "\tnext\t");
  emit_token(keyword);
  if (var) refuse_pointer_variable(var, "next", true);
  if (loop_idx == 0) yyerror("Next without For");
  if (innermost_loop().loop_kind != kForLoop) yyerror("Next found inside Do loop - Loop expected first");
  node *body = pop_reference();
  node *step = pop_reference();
  node *loop_var = pop_reference();
  node *upper = pop_reference();
  node *lower = pop_reference();
  emit_convar(step);
  if (var) compare_var(var, loop_var);
  emit_var(loop_var);
  emit_bits(body->tok, 1);
  emit_convar(upper);
  emit_convar(lower);
  ass_number(grow_at(for_stack, loop_idx));
  emit_bits(static_cast<int>(body->value), emit_chip->label_bits);
  free_node(body);
  close_loop();
}

void do_head(node *keyword) {
  do_idx++;
  do_unique++;
  grow_at(do_u, do_idx) = do_unique;
  sim_start(keyword, "\tdo\t");
  ass_number(do_unique);
  ass_text("\t");
  open_loop(kDoLoop);
  innermost_loop().line = keyword->line;
  innermost_loop().col = keyword->col;
  if (do_idx > kDoNestingLimit) yyerror("Do loop nesting limit (20) exceeded");
  grow_at(do_stack, do_idx) = next;
  emit_token_as(keyword, kIfCode);
}

// A do without condition writes nothing: its token is taken back.
void do_plain() {
  next -= emit_chip->token_bits;
  emit_any_bits(0, emit_chip->token_bits);
  next -= emit_chip->token_bits;
  grow_at(do_stack_end, do_idx) = 0;
}

// The do's exit jump, taken when the loop must not be entered.
void do_condition_end() {
  emit_condition_end(CONNECT_LAST, do_shift);
  ass_text("\tover");
  grow_at(do_stack_end, do_idx) = next;
  emit_bits(0, emit_chip->label_bits);
}

void loop_head(node *keyword) {
  sim_start(keyword, "\texit_do\t");
  ass_number(exit_idx);
  sim_start(keyword, "\tloop\t");
  ass_number(grow_at(do_u, do_idx));
  ass_text("\t");
  if (do_idx == 0) yyerror("Loop without Do");
  if (innermost_loop().loop_kind != kDoLoop) yyerror("Loop found inside For loop - Next expected first");
  emit_token_as(keyword, kIfCode);
}

// Turns the conditional jump just written (24) into the jump (25).
void loop_plain() { insert_bits(next - 1, 1, 1); }

void loop_condition_end() {
  emit_condition_end(CONNECT_LAST, do_shift);
  ass_text("\tover");
}

// Back to the top; the do's exit jump and every exit land after the loop.
void loop_end() {
  emit_bits(do_stack[static_cast<size_t>(do_idx)], emit_chip->label_bits);
  int32_t do_exit = grow_at(do_stack_end, do_idx);
  if (do_exit > 0) fill_jump(do_exit);
  do_idx--;
  close_loop();
}

void condition_first(node *keyword, const char *word, node *op, bool negated) {
  ass_text("\t");
  ass_text(word);
  ass_text("\t");
  ass_number(op->tok);
  do_shift = negated ? op->tok ^ kNegate : op->tok;
  free_node(op);
  free_node(keyword);
}

void condition_connector(node *keyword, int connector, const char *word, const char *line_word) {
  ass_text("\t");
  ass_text(word);
  sim_start(keyword, "\t");
  ass_text(line_word);
  ass_text("\t");
  emit_condition_end(connector, do_shift);
  free_node(keyword);
}

void c_exit(node *keyword) {
  if (exit_idx == 0) yyerror("Exit not in loop");
  sim_start(keyword, "\texit\t");
  ass_number(exit_idx);
  emit_token_as(keyword, kGotoCode);
  add_exit_jump();
}

// The conditional jump's own label field is the exit: taken when the whole
// condition holds.
void if_then_exit(node *op, node *then, node *exit_word) {
  ass_text("\t");
  ass_number(op->tok);
  ass_text("\texit\t");
  ass_number(exit_idx);
  if (exit_idx == 0) yyerror("Exit not in loop");
  emit_condition_end(CONNECT_LAST, op->tok);
  add_exit_jump();
  free_node(op);
  free_node(then);
  free_node(exit_word);
}

}  // namespace mt
