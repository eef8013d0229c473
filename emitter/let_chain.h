// The two commands through which the chip computes values, written alike by
// the multitasking and legacy generations:
//
//   assign command  token 10 · operand field of the source · destination code
//   let chain       token 21 · operand field · destination code · operator,
//                   then per further step 1 · operand field · operator,
//                   and the end bit 0
//
// The chain runs strictly from left to right: its first step loads (or
// negates, or combines with) the destination, each further step combines the
// running value with its operand. Statements that the chip has no command for
// (digit conversions, calibration, address steps) are written as chains too.
// The variable code's width comes from the chip's emitter profile.
#pragma once
#include <cstdint>
#include <span>

#include "emitter/statements.h"

struct node;

namespace stmt {

constexpr int kAssignCode = command_code(10);  // assign command
constexpr int kLetCode = command_code(21);     // let chain

// ---- Operator codes of the chain (4 bits) ----
constexpr int kOperatorBits = 4;
// First-step codes that no source operator has: the negated load and the load.
constexpr int kOpNegLoad = 0;
constexpr int kOpLoad = 1;
constexpr int kOpSub = 2, kOpAdd = 3, kOpMul = 4, kOpMod = 6, kOpDiv = 7, kOpAnd = 9, kOpOr = 11,
              kOpXor = 13, kOpMin = 14, kOpMax = 15;
// The value that an exclusive or inverts all sixteen bits with (not, nand, nor).
constexpr int kAllOnes = 65535;

// ---- Operand fields ----
// An operand field: flag 1 and a constant field, or flag 0 and a variable code.
struct Operand {
  enum Kind : uint8_t { VALUE, CODE, NODE, KEPT_NODE } kind;
  int64_t value;  // VALUE and CODE
  node *n;        // NODE and KEPT_NODE
};
// A constant; one outside 0-65535 ends the run when it is written.
Operand value_operand(int64_t value);
// A variable code.
Operand code_operand(int code);
// A constant or variable node, checked and consumed when written (emit_convar).
Operand node_operand(node *n);
// The same checks, the node left alive so that it can be written again.
Operand kept_operand(node *n);
void emit_operand(const Operand &operand);
// The operand field of a constant.
void emit_constant_operand(int64_t value);
// A bare variable code (a destination field).
void emit_var_code(int code);

// The destination of an assign command or a chain: a variable code, or a
// variable node whose undefined name is refused just before its code is
// written (the order the fields are read in). Either converts implicitly.
struct Destination {
  Destination(int var_code) : code(var_code), var(nullptr) {}
  Destination(node *var_node);
  int code;
  node *var;
};

// The destination field of a command: the bare variable code.
void emit_destination(Destination dest);

// ---- Assign command and let chain ----
// Assign command: line record, token 10, source operand field, destination code.
void assign_write(int64_t line, const Operand &src, Destination dest);
// First step of a chain after its command token: operand, destination, operator.
void chain_first(const Operand &first, Destination dest, int op);
// Opens a chain: line record, token 21, then its first step.
void chain_start(int64_t line, const Operand &first, Destination dest, int op);
// Continues an open chain: 1, operand field, operator.
void chain_next(const Operand &operand, int op);
// Ends an open chain with the end bit 0.
void chain_end();

// The first step of dest = a op b, after the command token. In place, when
// the caller finds a to be the destination itself, it is the one step
// b · dest · op (a is released); else a is loaded and op applied to b in a
// second step. Consumes a (and b, as its kind says).
void chain_first_binary(node *a, const Operand &b, Destination dest, int op, bool in_place);
// One further step of a source chain (op_list: op_list math_operator operand):
// the simulation line "\tlet_2\t", the operator's name and the operand, on
// the operand's line; then 1, the operand field and the operator's code (the
// operator node's tok). Consumes both nodes.
void chain_op_item(node *op, node *operand);

// ---- Digit conversions (bcdtoascii and bintoascii) ----
// One step of a digit's chain: an operator and its constant.
struct DigitStep {
  int op;
  int value;
};
// The steps of one digit variable's chain (at most three).
struct DigitSteps {
  int count;
  DigitStep ops[3];
};
// The digit chains of one conversion form, one per digit variable in order.
using DigitTable = std::span<const DigitSteps>;
extern const DigitTable kBcdTwoDigits;    // bcdtoascii V, T, U
extern const DigitTable kBcdFourDigits;   // bcdtoascii V, A, B, C, D
extern const DigitTable kBinThreeDigits;  // bintoascii V, H, T, U
extern const DigitTable kBinFiveDigits;   // bintoascii V, A, B, C, D, E

// digit = source, then the steps, as one chain recording `line`; its
// simulation lines on the keyword: "\tlet\t" digit "\t" source "\t" with the
// first step's operator name and constant, then "\tlet_2\t" and each further
// step's. Neither node is released.
void digit_statement(node *keyword, node *source, node *digit, const DigitSteps &steps, int64_t line);

}  // namespace stmt
