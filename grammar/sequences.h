// Writers for the statements that are compiled into sequences of other
// commands (pins, timing, analogue): constant operands, operands written
// without consuming their node, the memory and register accesses on the
// scratch word, and expression chains.
#pragma once

struct node;

// The scratch word of these sequences: the first bracket temporary (H_W0).
int seq_scratch();

// Operand field of a constant: 1 and the constant field.
void seq_const(int value);
// Operand field of a constant or variable node, leaving the node alive so
// that it can be written again (same checks as emit_convar).
void seq_operand(node *n);
// A line record of current_line, then a command token.
void seq_command(int token);

// Memory write (_poke) addr, constant: 12, C(addr), C(value), 1, 1.
void seq_poke_const(int addr, int value);
// Memory write addr, scratch word: 12, C(addr), 0 and the scratch code, 1, 1.
void seq_poke_scratch(int addr);
// Memory read (_peek) addr into the scratch word: 11, C(addr), scratch code, 1, 1.
void seq_peek_scratch(int addr);
// Register write of a constant: 31, C(reg), 1, C(value).
void seq_reg_write_const(int reg, int value);
// Register write of the scratch word: 31, C(reg), 1, 0 and the scratch code.
void seq_reg_write_scratch(int reg);
// Register read into the scratch word: 31, C(reg), 0, scratch code.
void seq_reg_read_scratch(int reg);
// Fields of a register write after its command token: C(reg), 1.
void seq_reg_write_head(int reg);

// Expression chain operator codes.
namespace seq_op {
enum : int {
  LOAD = 1,
  MINUS = 2,
  PLUS = 3,
  TIMES = 4,
  DIVIDE = 7,
  AND = 9,
  OR = 11,
  MIN = 14,
  MAX = 15
};
}
// The let command of a chain: a line record of current_line and 21.
void seq_chain_begin();
// First operation of a chain after its command token: the operand field of
// the scratch word or of a constant, the destination code, the operator.
void seq_chain_scratch_into(node *dest, int op);
void seq_chain_const_into_scratch(int value, int op);
// A further operation: 1, the operand field, the operator.
void seq_chain_const(int value, int op);
void seq_chain_operand(node *n, int op);
// The end bit of a chain.
void seq_chain_end();
