// Command writers shared by the statement actions: operand fields, the
// assign command and the expression chain, memory and register accesses,
// _sticky_task and the sub-coded command tokens.
#include "grammar/commands.h"

#include <cstdio>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/profile.h"

namespace mt {

namespace {

// Largest value a constant field holds. emit_operand turns anything larger into this plus one,
// 65536, so the constant writer refuses it.
constexpr uint64_t kLargestConstant = 65535;
// Widths of the sub-code fields that follow the escape token and command token 13.
constexpr int kEscapeSubCodeBits = 4;
constexpr int kCommand13SubCodeBits = 3;
// _sticky_task is set or cleared by a _poke of this address, written through poke_write.
constexpr int kStickyTaskAddress = 36;

// The bits after a _peek or _poke that select the RAM, in the secret form.
void secret_ram_bits() { emit_bits(3, 2); }

}  // namespace

int h_w0_code() { return emit_chip->bracket_first_code; }

// The second scratch word's code is the chip's first bracket-temporary code plus 2.
int h_w1_code() { return emit_chip->bracket_first_code + 2; }

// At most one name can match, since the three codes differ. When bptr_too is false, plain @bptr
// passes. A long role is cut to fit the 96-character message.
void refuse_pointer_variable(const node *var, const char *role, bool bptr_too) {
  const char *name = nullptr;
  if (var->value == kCodeAtBptrDec) name = "@bptrdec";
  if (var->value == kCodeAtBptrInc) name = "@bptrinc";
  if (bptr_too && var->value == kCodeAtBptr) name = "@bptr";
  if (!name) return;
  char message[96];
  snprintf(message, sizeof message, "%s cannot be used as %s variable!", name, role);
  yyerror(message);
}

// ---- Operand fields ----

Operand value_operand(int64_t value) { return {Operand::VALUE, value, nullptr}; }

Operand code_operand(int code) { return {Operand::CODE, code, nullptr}; }

Operand node_operand(node *n) { return {Operand::NODE, 0, n}; }

Operand kept_operand(node *n) { return {Operand::KEPT_NODE, 0, n}; }

// A constant outside 0-65535 reaches the constant field writer as one that
// it refuses, not cut to its low bits.
void emit_operand(const Operand &operand) {
  switch (operand.kind) {
    case Operand::VALUE: {
      emit_bit(1);
      // The unsigned cast makes negative values count as too large. For example, -1 becomes
      // 2^64-1, above 65535, so 65536 is written.
      bool fits = static_cast<uint64_t>(operand.value) <= kLargestConstant;
      emit_word(static_cast<uint32_t>(fits ? operand.value : kLargestConstant + 1));
      return;
    }
    case Operand::CODE:
      emit_bit(0);
      emit_var_code(static_cast<int>(operand.value));
      return;
    case Operand::NODE:
      // emit_convar writes the flag and field and consumes the node.
      emit_convar(operand.n);
      return;
    // Writes the same fields by hand but does not free the node, so the operand can be written
    // again. A constant above 65535 is reported with nerr and then still goes through the constant
    // path, which writes 65536. Other token kinds write nothing.
    case Operand::KEPT_NODE: {
      node *n = operand.n;
      if (n->tok == leaf::T_VAR) {
        check_var(n);
        emit_bit(0);
        emit_var_code(static_cast<int>(n->value));
      } else if (n->tok == leaf::T_CONST) {
        if (static_cast<uint64_t>(n->value) > kLargestConstant)
          nerr(n, "Values greater than 65535 are not supported!");
        emit_constant_operand(n->value);
      }
      return;
    }
  }
}

void emit_constant_operand(int64_t value) { emit_operand(value_operand(value)); }

void emit_var_code(int code) { emit_bits(code, emit_chip->var_bits); }

// Only the code is read here; the node's checks wait until emit_destination.
Destination::Destination(node *var_node) : code(static_cast<int>(var_node->value)), var(var_node) {}

void emit_destination(Destination dest) {
  // Only node destinations are checked. The check runs just before the code is written, so errors
  // come in the order the fields are read.
  if (dest.var) check_var_operand(dest.var);
  emit_var_code(dest.code);
}

// ---- Command tokens ----

void write_escape(node *keyword, int sub_code) {
  emit_token_as(keyword, kEscapeCode);
  emit_bits(sub_code, kEscapeSubCodeBits);
}

void write_command13(node *keyword, int sub_code) {
  emit_token_as(keyword, kCommand13Code);
  emit_bits(sub_code, kCommand13SubCodeBits);
}

// ---- Assign command and expression chain ----

void assign_write(int64_t line, const Operand &src, Destination dest) {
  // Field order: line record and token, then the source field with its flag, then the bare
  // destination code with no flag.
  command_at(line, kAssignCode);
  emit_operand(src);
  emit_destination(dest);
}

// Has no command token of its own, so a caller that writes the token through its keyword can still
// use it.
void chain_first(const Operand &first, Destination dest, int op) {
  emit_operand(first);
  emit_destination(dest);
  emit_bits(op, kOperatorBits);
}

void chain_start(int64_t line, const Operand &first, Destination dest, int op) {
  command_at(line, kLetCode);
  chain_first(first, dest, op);
}

void chain_next(const Operand &operand, int op) {
  // A leading 1 marks one more operation; chain_end's 0 bit ends the chain. Two operations give:
  // first fields, 1, operand, operator, 0.
  emit_bit(1);
  emit_operand(operand);
  emit_bits(op, kOperatorBits);
}

void chain_end() { emit_bit(0); }

// ---- Memory and register accesses ----

void poke_write(int64_t line, int address, const Operand &value) {
  command_at(line, kPokeCode);
  // The address is written as a constant field, and the value as a full operand field.
  emit_constant_operand(address);
  emit_operand(value);
  secret_ram_bits();
}

void peek_read(int64_t line, int address, int dest_code) {
  command_at(line, kPeekCode);
  emit_constant_operand(address);
  // A bare code: a memory read's destination has no flag bit.
  emit_var_code(dest_code);
  secret_ram_bits();
}

void register_write(int64_t line, int reg, const Operand &value) {
  command_at(line, kRegisterCode);
  register_write_fields(reg, value);
}

// Takes the line from the keyword, then frees it, so the caller must not use the keyword
// afterwards.
void register_write(node *keyword, int reg, const Operand &value) {
  register_write(keyword->line, reg, value);
  free_node(keyword);
}

void register_writes(int64_t line, const int *registers, const int *values, int count) {
  // Each write gets its own line record, all on the same line; the count pairs are written in
  // order.
  for (int i = 0; i < count; i++) register_write(line, registers[i], value_operand(values[i]));
}

void register_write_fields(int reg, const Operand &value) {
  emit_constant_operand(reg);
  // A 1 bit marks a write; register_read writes 0 here and then a bare destination code.
  emit_bit(1);
  emit_operand(value);
}

void register_read(int64_t line, int reg, int dest_code) {
  command_at(line, kRegisterCode);
  emit_constant_operand(reg);
  emit_bit(0);
  emit_var_code(dest_code);
}

void sticky_task_poke(int64_t line, int value) {
  poke_write(line, kStickyTaskAddress, value_operand(value));
}

void sticky_task(int64_t line, int value) {
  // On chips without sticky_task_bracket nothing is written, so callers can wrap a sequence on
  // every chip.
  if (chip->sticky_task_bracket) sticky_task_poke(line, value);
}

void missing_action(const char *name) {
  // fatal does not return, which matches the noreturn declaration.
  fatal("Internal error: this build refuses no '%s' statement and has no action for it", name);
}

}  // namespace mt
