// The condition and block statements this generation writes its own way
// around the shared ones (emitter/blocks.h): the statement that owns the
// condition, the refused port forms, the select variable's check and the bit
// test, which computes the bit into a scratch word before the comparison.
#include <cstdio>

#include "emitter/blocks.h"
#include "emitter/emitter.h"
#include "emitter/loops.h"
#include "emitter/profile.h"
#include "extended/actions.h"
#include "extended/pointers.h"
#include "extended/state.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace ext {

namespace {

using stmt::sim_start_at;

constexpr int kUnaryCode = stmt::command_code(62);
constexpr int kUnaryFunctionBits = 4;
constexpr int kLetOperatorBits = 5;
constexpr int kChainItem = 1;  // a further element of a unary or let command
constexpr int kChainEnd = 0;
constexpr int kVariableOperand = 0;  // the flag of an operand field that holds a variable code

// The scratch words of the bit test: the first two bracket temporaries.
int h_w0_code() { return emit_chip->bracket_first_code; }
int h_w1_code() { return emit_chip->bracket_first_code + 2; }

bool undefined(const node *n) { return n->sp && (n->sp->flags & F_UNDEF); }

[[noreturn]] void refuse_port(const char *port) {
  char message[64];
  snprintf(message, sizeof message, "'%s' command not supported by this chip!", port);
  yyerror(message);
}

void check_bit_operands(const node *var, const node *number) {
  if (undefined(var) || (number->tok == leaf::T_VAR && undefined(number))) yyerror("Unknown symbol\n");
}

[[noreturn]] void refuse_after_andor(BitState test) {
  yyerror(test == BIT_SET ? "if bit set cannot be used after AND / OR"
                          : "if bit clear cannot be used after AND / OR");
}

// The statement's condition command, already written, is taken back: the
// computing commands come first and the condition command after them.
void take_back_condition_token() {
  next = bits_before(emit_chip->token_bits);
  emit_any_bits(0, emit_chip->token_bits);
  next = bits_before(emit_chip->token_bits);
}

void ass_bit_test(node *var, node *number) {
  ass_text("1\t1\t1\tcancel\t");
  ass_number(stmt::block_number());
  int64_t line = var->line;
  sim_start_at(line, "\tunary\t");
  ass_var_value(h_w1_code());
  ass_text("\tdcd\t");
  ass_convar(number);
  sim_start_at(line, "\tunary\t");
  ass_var_value(h_w0_code());
  ass_text("\tdcd\t");
  ass_convar(number);
  sim_start_at(line, "\tlet_2\tAND\t");
  ass_var(var);
  if (current_val == OWNER_IF) {
    sim_start_at(line, "\tif\t");
  } else if (current_val == OWNER_DO || current_val == OWNER_LOOP) {
    sim_start_at(line, current_val == OWNER_DO ? "\tdo\t" : "\tloop\t");
    ass_number(stmt::loop_number());
    ass_text("\t");
  }
  ass_var_value(h_w0_code());
  ass_text("\t");
  ass_var_value(h_w1_code());
}

// The unary command dcd n into a scratch word: its first element.
void dcd_into(int64_t line, node *number, int scratch) {
  stmt::command_at(line, kUnaryCode);
  emit_convar(number);
  emit_bits(scratch, emit_chip->var_bits);
  emit_bits(UNARY_DCD, kUnaryFunctionBits);
}

}  // namespace

void if_head(node *keyword) {
  current_val = OWNER_IF;
  stmt::if_head(keyword);
}

void if_port_head(node *, const char *port) { refuse_port(port); }

void elseif_head(node *keyword, bool else_if) {
  current_val = OWNER_IF;
  stmt::elseif_head(keyword, else_if);
}

void elseif_port_head(node *, bool, const char *port) { refuse_port(port); }

// H_W1 := dcd n; H_W0 := dcd n AND v; then the condition command compares
// H_W0 with H_W1: equal when the bit is set.
node *compare_bit(node *var, node *bit, node *number, node *state, BitState test, bool negated) {
  check_bit_operands(var, number);
  take_back_condition_token();
  if (stmt::andor_flag) refuse_after_andor(test);
  ass_bit_test(var, number);
  int64_t line = var->line;
  dcd_into(line, dup_node(number, 0), h_w1_code());
  emit_bits(kChainEnd, 1);
  dcd_into(line, number, h_w0_code());
  emit_bits(kChainItem, 1);
  emit_bits(kVariableOperand, 1);
  emit_var(var);
  emit_bits(OP_AND, kLetOperatorBits);
  emit_bits(kChainEnd, 1);
  stmt::command_at(line, stmt::kIfCode);
  emit_bits(kVariableOperand, 1);
  emit_bits(h_w1_code(), emit_chip->var_bits);
  emit_bits(h_w0_code(), emit_chip->var_bits);
  free_node(bit);
  int code = test == BIT_SET ? CMP_EQ : CMP_NE;
  state->tok = static_cast<uint8_t>(negated ? stmt::negated(code) : code);
  return state;
}

void compare_bit_chained(node *var, node *, node *number, node *, BitState test, bool) {
  check_bit_operands(var, number);
  refuse_after_andor(test);
}

void c_select(node *keyword, node *var) {
  refuse_pointer(var, "select", PointerCheck::MOVING);
  stmt::c_select(keyword, var, var);
}

}  // namespace ext
