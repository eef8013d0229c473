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

#include "emitter/chain.h"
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
using stmt::kAssignCode;  // assign
constexpr int kPeekCode = command_code(11);  // memory read (read, peek, _peek)
constexpr int kPokeCode = command_code(12);  // memory write (write, poke, _poke)
constexpr int kCommand13Code = command_code(13);  // followed by a 3-bit sub-code
using stmt::kGosubCode;  // gosub, followed by its gosub index and label
using stmt::kLetCode;  // expression chain
constexpr int kPwmoutCode = command_code(22);  // pwmout (and hpwm)
constexpr int kIfCode = command_code(24);  // conditional jump
using stmt::kGotoCode;  // jump
constexpr int kEscapeCode = command_code(26);  // escape, followed by a 4-bit sub-code
constexpr int kRegisterCode = command_code(31);  // register access

// Register of the time counter (enabletime, disabletime, end).
constexpr int kTimerRegister = 24;

// ---- Expression chain operator codes (the chain writer is emitter/chain.h) ----
using stmt::kOpNegLoad;
using stmt::kOpLoad;
using stmt::kOpSub, stmt::kOpAdd, stmt::kOpMul, stmt::kOpMod, stmt::kOpDiv, stmt::kOpAnd,
    stmt::kOpOr, stmt::kOpXor, stmt::kOpMin, stmt::kOpMax;

// ---- Variable codes with rules of their own ----
// Pointer-access codes: never written in place, refused as several statements' variables.
constexpr int kCodeAtBptr = 121, kCodeAtBptrInc = 123, kCodeAtBptrDec = 125;
// The scratch words H_W0 and H_W1: the chip's first two bracket temporaries.
using stmt::h_w0_code;
using stmt::h_w1_code;
// Refuses @bptrdec and @bptrinc (and @bptr when bptr_too) as the statement's
// variable: "<name> cannot be used as <role> variable!".
void refuse_pointer_variable(const node *var, const char *role, bool bptr_too);

// ---- Operand fields ----
using stmt::code_operand;
using stmt::Destination;
using stmt::emit_constant_operand;
using stmt::emit_destination;
using stmt::emit_operand;
using stmt::emit_var_code;
using stmt::kept_operand;
using stmt::node_operand;
using stmt::Operand;
using stmt::value_operand;

// ---- Command token writers ----
using stmt::command_at;
using stmt::emit_token_as;
// Escape token 26 through the keyword, and its 4-bit sub-code.
void write_escape(node *keyword, int sub_code);
// Command token 13 through the keyword, and its 3-bit sub-code.
void write_command13(node *keyword, int sub_code);

// ---- Assign command and expression chain ----
using stmt::assign_write;
using stmt::chain_end;
using stmt::chain_first;
using stmt::chain_next;
using stmt::chain_start;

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
