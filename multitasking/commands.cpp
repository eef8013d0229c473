// Command writers shared by the statement actions: operand fields, the
// assign command and the expression chain, memory and register accesses,
// _sticky_task and the sub-coded command tokens.
#include "multitasking/commands.h"

#include <cstdio>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/profile.h"

namespace mt {

namespace {

// Width of the sub-code that write_escape puts after escape token 26; write_command13 uses 3 bits
// instead.
constexpr int kEscapeSubCodeBits = 4;
constexpr int kCommand13SubCodeBits = 3;
constexpr int kStickyTaskAddress = 36;

// The bits after a _peek or _poke that select the RAM, in the secret form.
void secret_ram_bits() { emit_bits(3, 2); }

}  // namespace

// At most one name matches, since the code equals only one pointer-access code; with bptr_too
// false, plain @bptr passes unchecked. snprintf truncates a message longer than the 96-byte
// buffer.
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

// ---- Command tokens ----

void write_escape(node *keyword, int sub_code) {
  // The token goes out through the keyword node, then the sub-code in a fixed 4 bits, so sub-codes
  // must be 0 to 15.
  emit_token_as(keyword, kEscapeCode);
  emit_bits(sub_code, kEscapeSubCodeBits);
}

void write_command13(node *keyword, int sub_code) {
  emit_token_as(keyword, kCommand13Code);
  emit_bits(sub_code, kCommand13SubCodeBits);
}

// ---- Memory and register accesses ----

void poke_write(int64_t line, int address, const Operand &value) {
  // Field order is fixed: token 12, constant address, value operand, then the two RAM-selecting
  // bits (3 in 2 bits, that is 1 then 1).
  command_at(line, kPokeCode);
  emit_constant_operand(address);
  emit_operand(value);
  secret_ram_bits();
}

void peek_read(int64_t line, int address, int dest_code) {
  command_at(line, kPeekCode);
  emit_constant_operand(address);
  emit_var_code(dest_code);
  secret_ram_bits();
}

void register_write(int64_t line, int reg, const Operand &value) {
  // The shared head writes the line record, token 31, C(reg) and the write bit; only the value
  // operand follows here.
  stmt::register_head_at(line, kRegisterCode, reg, stmt::kRegisterWrite);
  emit_operand(value);
}

void register_write(node *keyword, int reg, const Operand &value) {
  register_write(keyword->line, reg, value);
  free_node(keyword);
}

void register_writes(int64_t line, const int *registers, const int *values, int count) {
  // Every write gets its own line record; a count of zero writes nothing.
  for (int i = 0; i < count; i++) register_write(line, registers[i], value_operand(values[i]));
}

void register_write_fields(int reg, const Operand &value) {
  emit_constant_operand(reg);
  // The write bit that register_head_at supplies in the full form.
  emit_bit(1);
  emit_operand(value);
}

void register_read(int64_t line, int reg, int dest_code) {
  stmt::register_head_at(line, kRegisterCode, reg, stmt::kRegisterRead);
  emit_var_code(dest_code);
}

void sticky_task_poke(int64_t line, int value) {
  poke_write(line, kStickyTaskAddress, value_operand(value));
}

void sticky_task(int64_t line, int value) {
  // Chips without the bracket get no fields at all, so callers may call it unconditionally.
  if (chip->sticky_task_bracket) sticky_task_poke(line, value);
}

void missing_action(const char *name) {
  fatal("Internal error: this build refuses no '%s' statement and has no action for it", name);
}

}  // namespace mt
