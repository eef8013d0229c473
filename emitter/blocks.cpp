// Conditions and the block statements built on them, shared by the
// generations that write the condition command.
#include "emitter/blocks.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace stmt {

std::vector<int32_t> if_stack;
int endif_unique = 0;
std::vector<int> endif_u(1);
int andor_flag = 0;
int case_list_flag = 0;
int do_shift = 0;

namespace {

constexpr int kBlockNestingLimit = 20;
constexpr int kCodeBits = 3;
constexpr int kConnectorBits = 2;

endif_entry &block_at(int level) { return grow_at(endif_array, level); }

int &block_number_at(int level) { return grow_at(endif_u, level); }

const char *link_word(Connector connector) { return connector == CONNECT_AND ? "and" : "or"; }

void push_next_branch(int32_t field) { grow_at(if_stack, if_idx++) = field; }

// Callers have checked that a next-branch jump is pending.
int32_t pop_next_branch() { return if_stack[static_cast<size_t>(--if_idx)]; }

// Writes a jump whose label field, left zero, ends the current branch of the
// innermost block; it is filled when the block closes.
void add_end_jump(int64_t line) {
  emit_line(line);
  emit_jump_token();
  endif_entry &block = innermost_block();
  reserve_jump(block.end_jumps, block.jump_count);
}

// Opens a block record; the simulation number is written by the caller.
void open_block() {
  endif_idx++;
  endif_unique++;
  block_number_at(endif_idx) = endif_unique;
}

void check_nesting() {
  if (endif_idx > kBlockNestingLimit) yyerror("If nesting limit (20) exceeded");
}

void init_block(int kind, const node *at) {
  endif_entry &block = block_at(endif_idx);
  block = endif_entry{};
  block.block_kind = kind;
  block.select_next = next;
  block.col = at->col;
  block.line = at->line;
}

// Every pending jump of the innermost block lands here.
void close_block() {
  fill_jump(pop_next_branch());
  endif_entry &block = innermost_block();
  fill_jumps(block.end_jumps, block.jump_count);
  endif_idx--;
}

void ass_code(int code) {
  ass_text("\t");
  ass_number(code);
}

// "\t", the previous comparison's code, the link word, a number, then a new
// line of the same statement that begins with the link word.
void ass_link(int code, node *word, Connector connector, int number) {
  ass_code(code);
  ass_text("\t");
  ass_text(link_word(connector));
  ass_text("\t");
  ass_number(number);
  sim_start(word, "\t");
  ass_text(link_word(connector));
  ass_text("\t");
}

void emit_select_var() { emit_bits(innermost_block().select_var, emit_chip->var_bits); }

void case_checks() {
  const endif_entry &block = innermost_block();
  if (block.block_kind == kIfBlock || (block.block_kind == kSelectAfterCase && if_idx == 0))
    yyerror("Case without Select");
  if (block.else_count > 0) yyerror("Endselect must follow Else");
}

// A later case ends the case before it with an end jump; the previous
// case's failing comparison continues at this one.
void next_case(int64_t line) {
  int32_t previous = pop_next_branch();
  add_end_jump(line);
  fill_jump(previous);
}

}  // namespace

endif_entry &innermost_block() { return block_at(endif_idx); }

int block_number() { return block_number_at(endif_idx); }

void fill_jump(int32_t field) { insert_bits(field, next, emit_chip->label_bits); }

void reserve_jump(std::vector<int32_t> &jumps, int32_t &count) {
  count++;
  grow_at(jumps, count) = next;
  inc_next(emit_chip->label_bits);
}

void fill_jumps(const std::vector<int32_t> &jumps, int32_t count) {
  for (int k = count; k >= 1; k--) fill_jump(jumps[static_cast<size_t>(k)]);
}

void emit_jump_token() { emit_bits(kGotoCode, emit_chip->token_bits); }

void emit_condition_end(int connector, int code) {
  emit_bits(connector, kConnectorBits);
  emit_bits(code, kCodeBits);
}

node *compare(node *var, node *op, node *operand) {
  ass_var(var);
  sim_operand(operand);
  emit_convar(operand);
  emit_var(var);
  return op;
}

void compare_chained(node *var, node *op, node *operand, bool negated) {
  compare(var, op, operand);
  ass_text("\t--\t");
  ass_number(negated ? stmt::negated(op->tok) : op->tok);
  do_shift = op->tok;
  free_node(op);
}

node *on_off(node *word, int value) {
  word->tok = leaf::T_CONST;
  word->value = value;
  return word;
}

void if_head(node *keyword) { if_head_as(keyword, "\tif\t", kIfCode); }

void if_head_as(node *keyword, const char *mnemonic, int code) {
  sim_start(keyword, mnemonic);
  andor_flag = 0;
  emit_token_as(keyword, code);
}

void if_andor(node *op, node *word, Connector connector) {
  ass_link(op->tok, word, connector, endif_idx + 1);
  andor_flag = 1;
  emit_condition_end(connector, op->tok);
  free_node(op);
  free_node(word);
}

// The jump is taken when the whole condition holds.
void if_then_goto(node *op, node *then, node *label) {
  ass_code(op->tok);
  ass_text("\tgoto\t");
  ass_label(label);
  emit_condition_end(CONNECT_LAST, op->tok);
  emit_label(label);
  free_node(op);
  free_node(then);
}

// Without and/or the conditional jump skips the gosub when the condition
// fails; with and/or it jumps over a jump when the condition holds, and
// that jump skips the gosub.
void if_then_gosub(node *op, node *then, node *label) { if_then_gosub_at(op, then, label, label->line); }

void if_then_gosub_at(node *op, node *then, node *label, int64_t line) {
  int code = op->tok;
  ass_code(code);
  ass_text("\tgosub\t");
  ass_label(label);
  emit_condition_end(CONNECT_LAST, andor_flag ? code : negated(code));
  int32_t skip = next;
  emit_bits(0, emit_chip->label_bits);
  if (andor_flag) {
    emit_line(line);
    emit_jump_token();
    int32_t over = next;
    emit_bits(0, emit_chip->label_bits);
    fill_jump(skip);
    skip = over;
  }
  check_gosub_room();
  emit_line(line);
  emit_bits(kGosubCode, emit_chip->token_bits);
  emit_gosub_index();
  int32_t return_address = bits_after(emit_chip->label_bits);
  insert_bits(skip, return_address, emit_chip->label_bits);
  store_gosub_return(return_address);
  emit_label(label);
  free_node(op);
  free_node(then);
}

// Without and/or: the negated last code and the next-branch jump, taken when
// the condition fails. With and/or: the written last code with a label field
// that leads past a jump, and that jump is the next-branch jump.
void if_then_block(node *op, node *then) { if_then_block_at(op, then, then->line); }

void if_then_block_at(node *op, node *then, int64_t line) {
  int code = op->tok;
  ass_code(code);
  ass_text("\tthen\t");
  emit_condition_end(CONNECT_LAST, andor_flag ? code : negated(code));
  open_block();
  ass_number(endif_unique);
  check_nesting();
  init_block(kIfBlock, then);
  int32_t into_body = next;
  if (andor_flag) {
    emit_bits(0, emit_chip->label_bits);
    emit_line(line);
    emit_jump_token();
  }
  push_next_branch(next);
  emit_bits(0, emit_chip->label_bits);
  if (andor_flag) fill_jump(into_body);
  free_node(op);
  free_node(then);
}

void elseif_head(node *keyword, bool else_if) {
  elseif_head_as(keyword, else_if ? "Else if without If" : "Elseif without If",
                 else_if ? "Else if without any Case" : "Elseif without any Case", "\telseif\t", kIfCode);
}

void elseif_head_as(node *keyword, const char *without_if, const char *without_case, const char *mnemonic,
                    int code) {
  elseif_branch(keyword, without_if, without_case, mnemonic);
  andor_flag = 0;
  emit_token_as(keyword, code);
}

void elseif_branch(node *keyword, const char *without_if, const char *without_case, const char *mnemonic) {
  if (if_idx == 0) yyerror(without_if);
  if (innermost_block().block_kind == kSelectBeforeCase) yyerror(without_case);
  if (innermost_block().else_count > 0) yyerror("Endif must follow Else");
  int32_t previous = pop_next_branch();
  add_end_jump(keyword->line);
  sim_start(keyword, mnemonic);
  fill_jump(previous);
}

// The simulation file shows each comparison's code as written.
void elseif_andor(node *op, node *word, Connector connector) {
  ass_link(negated(op->tok), word, connector, block_number());
  andor_flag = 1;
  emit_condition_end(other_link(connector), op->tok);
  free_node(op);
  free_node(word);
}

void elseif_then(node *op, node *then) {
  ass_code(negated(op->tok));
  ass_text("\tthen\t");
  emit_condition_end(CONNECT_LAST, op->tok);
  free_node(op);
  free_node(then);
}

void elseif_end() {
  push_next_branch(next);
  emit_bits(0, emit_chip->label_bits);
  ass_number(block_number());
}

void c_else(node *keyword) {
  if (innermost_block().block_kind == kSelectBeforeCase) yyerror("Else without any Case");
  if (if_idx == 0) yyerror("Else without If");
  if (innermost_block().else_count > 0) yyerror("Endif must follow Else");
  innermost_block().else_count++;
  int32_t previous = pop_next_branch();
  sim_start(keyword, "\telse\t");
  ass_number(block_number());
  emit_token_as(keyword, kGotoCode);
  push_next_branch(next);
  inc_next(emit_chip->label_bits);
  fill_jump(previous);
}

// No command: every jump of the block lands on whatever follows.
void c_endif(node *keyword, bool end_if) {
  sim_start(keyword, "\tendif\t");
  ass_number(block_number());
  if (if_idx == 0 || innermost_block().block_kind != kIfBlock)
    yyerror(end_if ? "End If without If" : "Endif without If");
  close_block();
  free_node(keyword);
}

// Select writes no bits; the first case records where its code begins.
void c_select(node *keyword, node *var, const node *at) {
  open_block();
  sim_start(keyword, "\tselect\t");
  ass_number(endif_unique);
  sim_var(var);
  check_var(var);
  check_nesting();
  init_block(kSelectBeforeCase, at);
  innermost_block().select_var = static_cast<int32_t>(var->value);
  free_node(keyword);
  free_node(var);
}

void case_op(node *keyword, node *op, node *value) {
  sim_start(keyword, "\tcase\t");
  ass_number(block_number());
  ass_text("\top\t");
  ass_number(op->tok);
  sim_operand(value);
  case_checks();
  if (innermost_block().block_kind == kSelectBeforeCase)
    innermost_block().block_kind = kSelectAfterCase;
  else
    next_case(keyword->line);
  emit_token_as(keyword, kIfCode);
  emit_convar(value);
  emit_select_var();
  emit_condition_end(CONNECT_LAST, negated(op->tok));
  push_next_branch(next);
  inc_next(emit_chip->label_bits);
  free_node(op);
}

void case_head(node *keyword) {
  saveline = static_cast<int>(keyword->line);
  sim_start(keyword, "\tcase\t");
  ass_number(block_number());
  ass_text("\t");
  case_checks();
  endif_entry &block = innermost_block();
  if (block.block_kind == kSelectBeforeCase) {
    block.block_kind = kSelectAfterCase;
    if (next != block.select_next) yyerror("Undefined code between Select and Case");
  } else {
    next_case(keyword->line);
  }
  emit_token_as(keyword, kIfCode);
  case_list_flag = 0;
}

void case_first(node *value) {
  ass_text("con\t");
  ass_convar(value);
  emit_convar(value);
  emit_select_var();
}

// low <= variable and variable <= high.
void case_range(node *low, node *high) {
  ass_text("to\t");
  ass_convar(low);
  sim_operand(high);
  emit_convar(low);
  emit_select_var();
  emit_condition_end(CONNECT_AND, CMP_GE);
  case_list_flag = 1;
  emit_convar(high);
  emit_select_var();
}

void case_comma() {
  emit_condition_end(CONNECT_OR, case_list_flag ? CMP_LE : CMP_EQ);
  case_list_flag = 0;
}

void case_more(node *value) {
  sim_start(value, "\tcase_1\t");
  ass_number(block_number());
  sim_operand(value);
  emit_convar(value);
  emit_select_var();
}

// The list is written in its true sense: the conditional jump enters the
// case's body, and the jump after it leads to the next case.
void case_end() {
  emit_condition_end(CONNECT_LAST, case_list_flag ? CMP_LE : CMP_EQ);
  int32_t into_body = next;
  inc_next(emit_chip->label_bits);
  emit_line(saveline);
  emit_jump_token();
  push_next_branch(next);
  inc_next(emit_chip->label_bits);
  fill_jump(into_body);
}

void c_endselect(node *keyword, bool end_select) {
  sim_start(keyword, "\tendselect\t");
  ass_number(block_number());
  int kind = innermost_block().block_kind;
  if (kind == kSelectBeforeCase) yyerror(end_select ? "End Select without Case" : "Endselect without Case");
  if (if_idx == 0 || kind == kIfBlock)
    yyerror(end_select ? "End Select without Select" : "Endselect without Select");
  close_block();
  free_node(keyword);
}

}  // namespace stmt
