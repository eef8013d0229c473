// Register accesses and the function-selected command of the legacy generation.
#include "legacy/registers.h"

#include "emitter/emitter.h"
#include "emitter/statements.h"

namespace leg {

// Fields go out in the order the command is read back: the token, then the register's constant
// field, then the variable.
void register_read(node *keyword, int reg, node *var) {
  stmt::emit_token_as(keyword, kRegisterReadCode);
  stmt::emit_constant_operand(reg);
  emit_var(var);
}

void register_write(node *keyword, int reg, const stmt::Operand &value) {
  stmt::emit_token_as(keyword, kRegisterWriteCode);
  stmt::emit_constant_operand(reg);
  stmt::emit_operand(value);
}

void selected_command(node *keyword, int function) {
  stmt::emit_token_as(keyword, kSelectedCode);
  stmt::emit_constant_operand(function);
}

// Takes a line number instead of a keyword node, so it suits statements whose keyword was already
// spent on an earlier command.
void selected_command_at(int64_t line, int function) {
  stmt::command_at(line, kSelectedCode);
  stmt::emit_constant_operand(function);
}

// Operand fields follow the function field in the order the list gives them.
void selected_operands(node *keyword, int function, std::initializer_list<node *> operands) {
  selected_command(keyword, function);
  for (node *operand : operands) emit_convar(operand);
}

}  // namespace leg
