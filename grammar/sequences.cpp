// Writers for the statements compiled into sequences of other commands.
#include "grammar/sequences.h"

#include <cstdint>

#include "chips/profile.h"
#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/state.h"

namespace {

// Command tokens for seq_command; the header gives these numbers for let, register, _peek and
// _poke.
constexpr int kLet = 21;
constexpr int kRegister = 31;
constexpr int kPeek = 11;
constexpr int kPoke = 12;

// Operand field of the scratch word: 0 marks a variable, then its code in var_bits.
void scratch_operand() {
  emit_bit(0);
  emit_bits(seq_scratch(), chip->var_bits);
}

}  // namespace

int seq_scratch() { return chip->bracket_first_code; }

void seq_const(int value) {
  emit_bit(1);
  emit_word(static_cast<uint32_t>(value));
}

void seq_operand(node *n) {
  if (n->tok == leaf::T_VAR) {
    check_var(n);
    emit_bit(0);
    emit_bits(static_cast<int>(n->value), chip->var_bits);
  } else if (n->tok == leaf::T_CONST) {
    // The unsigned cast makes a negative constant fail too: -1 reads as 2^64 - 1.
    if (static_cast<uint64_t>(n->value) > 65535)
      nerr(n, "Values greater than 65535 are not supported!");
    seq_const(static_cast<int>(n->value));
  }
}

void seq_command(int token) {
  // The line record goes first, so each generated command carries the statement's source line.
  emit_line(current_line);
  emit_bits(token, chip->token_bits);
}

void seq_poke_const(int addr, int value) {
  seq_command(kPoke);
  seq_const(addr);
  seq_const(value);
  // 3 in two bits writes the trailing 1, 1 of the access.
  emit_bits(3, 2);
}

void seq_poke_scratch(int addr) {
  seq_command(kPoke);
  seq_const(addr);
  scratch_operand();
  emit_bits(3, 2);
}

void seq_peek_scratch(int addr) {
  seq_command(kPeek);
  seq_const(addr);
  // The destination is the variable code alone, without the 0 operand bit that a poke's scratch
  // operand has.
  emit_bits(seq_scratch(), chip->var_bits);
  emit_bits(3, 2);
}

void seq_reg_write_head(int reg) {
  seq_const(reg);
  emit_bit(1);
}

void seq_reg_write_const(int reg, int value) {
  seq_command(kRegister);
  seq_reg_write_head(reg);
  seq_const(value);
}

void seq_reg_write_scratch(int reg) {
  seq_command(kRegister);
  seq_reg_write_head(reg);
  scratch_operand();
}

void seq_reg_read_scratch(int reg) {
  seq_command(kRegister);
  seq_const(reg);
  // 0 here selects a read, where seq_reg_write_head writes 1.
  emit_bit(0);
  emit_bits(seq_scratch(), chip->var_bits);
}

void seq_chain_begin() { seq_command(kLet); }

void seq_chain_scratch_into(node *dest, int op) {
  // The first operation has no leading bit; later ones start with 1 and seq_chain_end writes 0, so
  // that bit tells whether a step follows.
  scratch_operand();
  emit_var(dest);
  emit_bits(op, 4);
}

void seq_chain_const_into_scratch(int value, int op) {
  seq_const(value);
  emit_bits(seq_scratch(), chip->var_bits);
  emit_bits(op, 4);
}

void seq_chain_const(int value, int op) {
  emit_bit(1);
  seq_const(value);
  emit_bits(op, 4);
}

void seq_chain_operand(node *n, int op) {
  emit_bit(1);
  emit_convar(n);
  emit_bits(op, 4);
}

void seq_chain_end() { emit_bit(0); }
