// Assignments, arithmetic, bit operations, swap and the bracketed maths of
// the extended generation: the shared forms of emitter/assign.h and
// emitter/brackets.h with this generation's rules (the auto-stepping
// pointers never as a destination written in place, nor stepped by inc,
// dec or swap; the need-fix hooks around every assignment), the unary
// functions, the digit conversions, swap through H_W0 and the bit commands.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "emitter/assign.h"
#include "emitter/brackets.h"
#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/pointers.h"
#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_VAR;

namespace ext {

namespace {

using stmt::chain_end;
using stmt::chain_next;
using stmt::code_operand;
using stmt::command_code;
using stmt::Destination;
using stmt::emit_token_as;
using stmt::kAllOnes;
using stmt::kAssignCode;
using stmt::node_operand;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::value_operand;

constexpr int kUnaryCode = command_code(62);  // unary: a function of the operand, then a chain
constexpr int kLettCode = command_code(51);   // the first command of a lett statement
constexpr int kUnaryBits = 4;                 // function code of the unary command

bool in_place(const node *a, int dest_code) {
  return a->tok == T_VAR && a->value == dest_code && !moving_pointer(dest_code);
}

void refuse_stepping_dest(const node *dest) { refuse_pointer(dest, "destination", PointerCheck::MOVING); }

node *first_of(node *let_word, node *dest) { return let_word ? let_word : dest; }

}  // namespace

// The pointer accesses that step themselves are never a destination written
// in place, and inc, dec and swap refuse them.
const stmt::AssignRules assign_rules = {
    .dest_prefix = stmt::plain_dest_prefix,
    .in_place = in_place,
    .need_fix = true,
    .refuse_step_dest = refuse_stepping_dest,
};

// ---- Plain, negated and chained assignments ----

void assign_copy(node *let_word, node *dest, node *equals, node *src) {
  stmt::assign_copy(assign_rules, first_of(let_word, dest), dest, equals, src);
}

void assign_negate(node *let_word, node *dest, node *equals, node *src) {
  stmt::assign_negate(assign_rules, first_of(let_word, dest), dest, equals, nullptr, src);
}

void assign_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b) {
  stmt::assign_math_head(assign_rules, first_of(let_word, dest), dest, equals, a, op, b);
}

void assign_neg_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b) {
  stmt::assign_neg_math_head(assign_rules, first_of(let_word, dest), dest, equals, nullptr, a, op, b);
}

void assign_not_head(node *let_word, node *dest, node *equals, node *a) {
  stmt::assign_not_head(assign_rules, first_of(let_word, dest), dest, equals, nullptr, a);
}

// V = u A: the unary command, whose chain the op_list items continue. atan
// compiles after the chip's notes at the statement's first token.
void assign_unary(node *let_word, node *dest, node *equals, node *op, node *a) {
  node *first = first_of(let_word, dest);
  if (op->tok == UNARY_ATAN) write_note(chip->notes.atan, first);
  stmt::plain_dest_prefix(first, dest, "\tunary\t");
  ass_text("\t");
  ass_unary(op);
  sim_operand(a);
  check_need_fix(dest);
  stmt::open_command(first, dest, dest->line, kUnaryCode);
  emit_convar(a);
  stmt::emit_destination(dest);
  emit_bits(op->tok, kUnaryBits);
  stmt::release_tokens({op, equals, dest});
}

void assign_chain_end() { stmt::assign_chain_end(assign_rules); }

void assign_inc(node *keyword, node *var) { stmt::assign_inc(assign_rules, keyword, var); }

void assign_dec(node *keyword, node *var) { stmt::assign_dec(assign_rules, keyword, var); }

// ---- Conversions into ASCII digits ----

namespace {

// One let command per digit; every digit reads the source afresh, written as
// its raw code, the last one through the source's node (with the
// defined-name check) and the keyword's line.
void convert_digits(node *keyword, std::initializer_list<node *> vars, stmt::DigitTable table) {
  node *source = *vars.begin();
  std::vector<node *> digits(vars.begin() + 1, vars.end());
  stmt::check_digits(source, digits);
  for (node *var : vars) refuse_pointer(var, "for", PointerCheck::WORD);
  for (node *var : vars) refuse_pointer(var, "for", PointerCheck::BYTE);
  for (size_t i = 0; i < digits.size(); i++) {
    bool last = i + 1 == digits.size();
    stmt::digit_lines(keyword, source, digits[i], table[i]);
    if (last)
      stmt::digit_let(keyword->line, stmt::kept_operand(source), digits[i], table[i]);
    else
      stmt::digit_let(source->line, code_operand(static_cast<int>(source->value)), digits[i], table[i]);
  }
  stmt::release_tokens(vars);
  free_node(keyword);
}

}  // namespace

void c_bcdtoascii(node *keyword, std::initializer_list<node *> vars) {
  convert_digits(keyword, vars, stmt::bcd_digits(vars.size() - 1));
}

void c_bintoascii(node *keyword, std::initializer_list<node *> vars) {
  convert_digits(keyword, vars, stmt::bin_digits(vars.size() - 1));
}

// ---- swap: three assign commands through H_W0 ----

void c_swap(node *keyword, node *first, node *second) {
  sim_start(keyword, "\tswap\t");
  ass_var(first);
  stmt::sim_var(second);
  current_line = static_cast<int>(keyword->line);
  refuse_stepping_dest(first);
  refuse_stepping_dest(second);
  int scratch = stmt::h_w0_code();
  emit_token_as(keyword, kAssignCode);
  stmt::emit_operand(code_operand(static_cast<int>(second->value)));
  stmt::emit_var_code(scratch);
  stmt::assign_write(current_line, code_operand(static_cast<int>(first->value)), Destination(second));
  stmt::assign_write(current_line, code_operand(scratch), Destination(first));
  stmt::release_tokens({first, second});
}

// ---- setbit, togglebit, clearbit: V = DCD N op ... V ----

namespace {

// The first simulation line of a bit command: DCD N into V.
void bit_head(node *keyword, node *var, node *bit) {
  sim_start(keyword, "\tunary\t");
  ass_var(var);
  ass_text("\tdcd");
  sim_operand(bit);
}

// The unary command DCD N into V, before its chain; V's code as raw bits
// (its defined-name check comes with the chain's V).
void bit_fields(node *keyword, node *var, node *bit) {
  emit_token_as(keyword, kUnaryCode);
  emit_convar(bit);
  stmt::emit_var_code(static_cast<int>(var->value));
  emit_bits(UNARY_DCD, kUnaryBits);
}

// DCD N op V: one chain element with V, the end bit and the fix-up.
void bit_with_var(node *keyword, node *var, node *bit, int op) {
  bit_head(keyword, var, bit);
  sim_start(keyword, "\tlet_2\t");
  ass_math_value(op);
  stmt::sim_var(var);
  check_need_fix(var);
  bit_fields(keyword, var, bit);
  chain_next(node_operand(var), op);
  chain_end();
  do_need_fix();
}

}  // namespace

void c_setbit(node *keyword, node *var, node *bit) { bit_with_var(keyword, var, bit, OP_OR); }

void c_togglebit(node *keyword, node *var, node *bit) { bit_with_var(keyword, var, bit, OP_XOR); }

void c_clearbit(node *keyword, node *var, node *bit) {
  bit_head(keyword, var, bit);
  sim_start(keyword, "\tlet_2\tXOR\t");
  ass_number(kAllOnes);
  sim_start(keyword, "\tlet_2\tAND\t");
  ass_var(var);
  check_need_fix(var);
  bit_fields(keyword, var, bit);
  chain_next(value_operand(kAllOnes), OP_XOR);
  chain_next(node_operand(var), OP_AND);
  chain_end();
  do_need_fix();
}

// ---- lett ----

void lett_start(node *keyword, node *dest, node *equals) {
  stmt::lett_start(keyword, dest, equals, kLettCode, chip->lett_marks_destination);
}

void lett_end() {
  stmt::lett_end();
  do_need_fix();
}

}  // namespace ext
