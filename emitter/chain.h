// The two commands in which the chips compute a value, written alike by every
// generation that has them: the assign command (token 10: a source operand
// field, then the destination's variable code) and the let command (token 21:
// a first operand field, the destination's code and a first operator code,
// then per further operation a 1 bit, an operand field and an operator code,
// and the end bit 0). The widths of the command token, the variable code and
// the operator code come from the chip's emitter profile. Statements that
// compute in several steps (conversions, word moves, address steps) write
// these commands from variable codes and constants.
#pragma once
#include <cstdint>

#include "emitter/statements.h"

struct node;

namespace stmt {

constexpr int kAssignCode = command_code(10);  // assign
constexpr int kLetCode = command_code(21);     // let: the operator chain

// ---- Operator codes that statements write themselves ----
// First-operator codes that are no source operator: the negated load and the load.
constexpr int kOpNegLoad = 0;
constexpr int kOpLoad = 1;
constexpr int kOpSub = 2, kOpAdd = 3, kOpMul = 4, kOpMod = 6, kOpDiv = 7, kOpAnd = 9, kOpOr = 11,
              kOpXor = 13, kOpMin = 14, kOpMax = 15;

// A word's high byte times this.
constexpr int kByteShift = 256;
// XOR with all ones inverts a word.
constexpr int kAllOnes = 65535;

// The scratch words H_W0 and H_W1: the first two bracket temporaries.
int h_w0_code();
int h_w1_code();

// ---- Operand fields ----
// An operand field: flag 1 and a constant field, or flag 0 and a variable code.
struct Operand {
  enum Kind : uint8_t { VALUE, CODE, NODE, KEPT_NODE } kind;
  int64_t value;  // VALUE and CODE
  node *n;        // NODE and KEPT_NODE
};
// A constant; one outside 0-65535 ends the run when it is written.
Operand value_operand(int64_t value);
// A variable code, written as it stands.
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
// An operator code in the profile's width.
void emit_operator(int op);

// The destination of an assign command or a chain: a variable code, or a
// variable node that passes the variable writer's checks (an undefined name,
// a code the chip lacks) just before its code is written (the order the
// fields are read in). Either converts implicitly.
struct Destination {
  Destination(int var_code) : code(var_code), var(nullptr) {}
  Destination(node *var_node);
  int code;
  node *var;
};

// The destination field of a command: the bare variable code.
void emit_destination(Destination dest);

// ---- Assign command and let command ----
// Assign command: line record, token 10, source operand field, destination code.
void assign_write(int64_t line, const Operand &src, Destination dest);
// First operation of a chain after its command token: operand, destination, operator.
void chain_first(const Operand &first, Destination dest, int op);
// Opens a chain: line record, token 21, then its first operation.
void chain_start(int64_t line, const Operand &first, Destination dest, int op);
// Continues an open chain: 1, operand field, operator.
void chain_next(const Operand &operand, int op);
// Ends an open chain with the end bit 0.
void chain_end();

// ---- Whole let commands of one operation ----
// dest = dest op value, written in place: line record, 21, 1, the constant
// field of value, dest, op, end bit (an address step and its restore).
void step_variable(int64_t line, int dest_code, int op, int value);

}  // namespace stmt
