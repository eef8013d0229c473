// Command writers shared by the statement actions.
//
// The chip computes values only through two commands: the assign command
// (token 10: source operand field, destination code) and the expression
// chain (token 21: first operand field, destination code, first operator,
// then per further operation 1, operand field, operator, and the end bit 0).
// Statements that the chip has no command for are written as sequences of
// these, of memory and register accesses on the scratch words H_W0 and H_W1,
// and of the _sticky_task fields that keep other tasks out of such a sequence.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "emitter/statements.h"

struct node;

namespace mt {

// ---- Command tokens: keyword codes whose low bits are the token ----
using stmt::command_code;
using stmt::kFirstCommandCode;
constexpr int kHighCode = command_code(0);  // high
constexpr int kLowCode = command_code(1);  // low
constexpr int kTuneCode = command_code(3);  // tune (play)
constexpr int kCommand4Code = command_code(4);  // an operand, then a 3-bit sub-code (toggle, tasks, pwm)
constexpr int kPulsoutCode = command_code(8);  // pulsout
constexpr int kAssignCode = command_code(10);  // assign
constexpr int kPeekCode = command_code(11);  // memory read (read, peek, _peek)
constexpr int kPokeCode = command_code(12);  // memory write (write, poke, _poke)
constexpr int kCommand13Code = command_code(13);  // followed by a 3-bit sub-code
using stmt::kGosubCode;  // gosub, followed by its gosub index and label
constexpr int kLetCode = command_code(21);  // expression chain
constexpr int kPwmoutCode = command_code(22);  // pwmout (and hpwm)
constexpr int kIfCode = command_code(24);  // conditional jump
using stmt::kGotoCode;  // jump
constexpr int kEscapeCode = command_code(26);  // escape, followed by a 4-bit sub-code
constexpr int kRegisterCode = command_code(31);  // register access

// Register of the time counter (enabletime, disabletime, end).
constexpr int kTimerRegister = 24;

// ---- Expression chain operator codes ----
constexpr int kOperatorBits = 4;
// First-operator codes that are no source operator: the load and the negated load.
constexpr int kOpNegLoad = 0;
constexpr int kOpLoad = 1;
// Operator codes the statements write themselves.
constexpr int kOpSub = 2, kOpAdd = 3, kOpMul = 4, kOpMod = 6, kOpDiv = 7, kOpAnd = 9, kOpOr = 11,
              kOpXor = 13, kOpMin = 14, kOpMax = 15;

// ---- Variable codes with rules of their own ----
// Pointer-access codes: never written in place, refused as several statements' variables.
constexpr int kCodeAtBptr = 121, kCodeAtBptrInc = 123, kCodeAtBptrDec = 125;
// The scratch words H_W0 and H_W1: the chip's first two bracket temporaries.
int h_w0_code();
int h_w1_code();
// Refuses @bptrdec and @bptrinc (and @bptr when bptr_too) as the statement's
// variable: "<name> cannot be used as <role> variable!".
void refuse_pointer_variable(const node *var, const char *role, bool bptr_too);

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

// ---- Command token writers ----
using stmt::command_at;
using stmt::emit_token_as;
// Escape token 26 through the keyword, and its 4-bit sub-code.
void write_escape(node *keyword, int sub_code);
// Command token 13 through the keyword, and its 3-bit sub-code.
void write_command13(node *keyword, int sub_code);

// ---- Assign command and expression chain ----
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

// ---- Memory and register accesses ----
// Memory write (_poke): line record, 12, C(address), value operand, 1, 1.
void poke_write(int64_t line, int address, const Operand &value);
// Memory read (_peek): line record, 11, C(address), destination code, 1, 1.
void peek_read(int64_t line, int address, int dest_code);
// Register write: line record, 31, then register_write_fields.
void register_write(int64_t line, int reg, const Operand &value);
// The same with its command token written through the keyword (its line
// recorded, the node consumed).
void register_write(node *keyword, int reg, const Operand &value);
// Register writes of one statement, each with its line record: the constant
// values[i] into registers[i], in order.
void register_writes(int64_t line, const int *registers, const int *values, int count);
// The fields of a register write after its command token: C(reg), 1, value operand.
void register_write_fields(int reg, const Operand &value);
// Register read: line record, 31, C(reg), 0, destination code.
void register_read(int64_t line, int reg, int dest_code);
// _sticky_task on (value 1) or off (0): the _poke of address 36.
void sticky_task_poke(int64_t line, int value);
// The same around a sequence that other tasks must not interrupt, where the
// chip brackets such sequences; nothing elsewhere.
void sticky_task(int64_t line, int value);

// The stand-in of a refused form's action: reached only when a build lifts
// the refusal without giving the form an action of its own.
[[noreturn]] void missing_action(const char *name);

using stmt::release_tokens;

}  // namespace mt
