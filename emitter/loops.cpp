// Loops shared by the generations that write the condition command.
#include "emitter/loops.h"

#include "emitter/emitter.h"
#include "emitter/chain.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/symdef.h"

namespace stmt {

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

// Direction of a for loop, kept in the token code of its marker.
constexpr int kCountsUp = leaf::T_CONST;
constexpr int kCountsDown = 0;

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

}  // namespace

int loop_number() { return grow_at(do_u, do_idx); }

void for_line(node *keyword, ForForm form, node *var, node *start, node *limit, node *step) {
  sim_start(keyword, counts_up(form) ? "\tfor\t" : "\tfor_1\t");
  ass_var(var);
  sim_operand(start);
  sim_operand(limit);
  ass_text("\t");
  if (step)
    ass_convar(step);
  else
    ass_text("1");
}

// For writes only `variable = start` with the assign command; the test and
// the count are the next command's. The loop record holds the lower bound,
// the upper bound, the loop variable, the step and the body address (kept
// in the `=` node, whose token code tells the direction). A step that is not
// written is a constant 1 made from the `=` node: a node of its own, apart
// from the marker.
void for_open(node *keyword, node *var, node *equals, node *start, node *limit, node *step, ForForm form) {
  bool up = counts_up(form);
  emit_token_as(keyword, kAssignCode);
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
  push_reference(up ? first : limit);
  push_reference(up ? limit : first);
  push_reference(dup_node(var, 0));
  push_reference(step);
  emit_convar(start);
  emit_var(var);
  equals->value = next;
  equals->tok = up ? kCountsUp : kCountsDown;
  push_reference(equals);
}

void next_head(node *keyword) {
  sim_start(keyword, "\texit_for\t");
  ass_number(exit_idx);
  sim_start(keyword, "\tnext\t");
  emit_token(keyword);
}

// Loops close in the order they were opened: a next whose innermost open
// loop is a do loop would take that loop's exits as its own.
void next_close(node *var) {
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
  emit_bits(body->tok == kCountsUp ? 1 : 0, 1);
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
  andor_flag = 0;
  emit_token_as(keyword, kIfCode);
}

// A do without condition writes nothing: its token is taken back.
void do_plain() {
  next = bits_before(emit_chip->token_bits);
  emit_any_bits(0, emit_chip->token_bits);
  next = bits_before(emit_chip->token_bits);
  grow_at(do_stack_end, do_idx) = 0;
}

// The do's exit jump, taken when the loop must not be entered.
void do_condition_end() {
  emit_condition_end(CONNECT_LAST, do_shift);
  ass_text("\tover");
  grow_at(do_stack_end, do_idx) = next;
  emit_bits(0, emit_chip->label_bits);
}

// A loop whose innermost open loop is a for loop would take that loop's
// exits as its own.
void loop_head(node *keyword) {
  sim_start(keyword, "\texit_do\t");
  ass_number(exit_idx);
  sim_start(keyword, "\tloop\t");
  ass_number(loop_number());
  ass_text("\t");
  if (do_idx == 0) yyerror("Loop without Do");
  if (innermost_loop().loop_kind != kDoLoop) yyerror("Loop found inside For loop - Next expected first");
  andor_flag = 0;
  emit_token_as(keyword, kIfCode);
}

// Turns the conditional jump just written (24) into the jump (25).
void loop_plain() { insert_bits(bits_before(1), 1, 1); }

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
  do_shift = negated ? stmt::negated(op->tok) : op->tok;
  free_node(op);
  free_node(keyword);
}

void condition_connector(node *word, Connector connector, bool negated) {
  bool is_and = connector == CONNECT_AND;
  ass_text(is_and ? "\tand" : "\tor");
  sim_start(word, is_and ? "\tdo_a\t" : "\tdo_o\t");
  andor_flag = 1;
  emit_condition_end(negated ? other_link(connector) : connector, do_shift);
  free_node(word);
}

void c_exit(node *keyword) {
  if (exit_idx == 0) yyerror("Exit not in loop");
  sim_start(keyword, "\texit\t");
  ass_number(exit_idx);
  emit_token_as(keyword, kGotoCode);
  add_exit_jump();
}

// The jump is taken when the whole condition holds.
void if_then_exit(node *op, node *then) {
  ass_text("\t");
  ass_number(op->tok);
  ass_text("\texit\t");
  ass_number(exit_idx);
  if (exit_idx == 0) yyerror("Exit not in loop");
  emit_condition_end(CONNECT_LAST, op->tok);
  add_exit_jump();
  free_node(op);
  free_node(then);
}

}  // namespace stmt
