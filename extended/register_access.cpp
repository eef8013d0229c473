/*
 * Writes the chip's register read and write commands. A read takes its token through the keyword,
 * and a write takes a line record. Both write the register as a constant operand field, then the
 * variable code or the operand, with a direction bit and a closing bit only where the chip's
 * register profile has them.
 */
#include "extended/register_access.h"

#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/profile.h"

namespace ext {

namespace {

constexpr int kReadBit = 0;
constexpr int kWriteBit = 1;
constexpr int kClosingBit = 0;

// The direction bit is 0 for a read and 1 for a write; a chip without it tells the two apart only
// by the command code.
void register_field(int reg, int direction) {
  stmt::emit_constant_operand(reg);
  if (chip->registers.direction_bit) emit_bit(direction);
}

void close_access() {
  if (chip->registers.closing_bit) emit_bit(kClosingBit);
}

}  // namespace

void register_read(node *keyword, int reg, int var_code) {
  stmt::emit_token_as(keyword, chip->registers.read_code);
  register_field(reg, kReadBit);
  stmt::emit_var_code(var_code);
  close_access();
}

void register_write_at(int64_t line, int reg, const stmt::Operand &value) {
  stmt::command_at(line, chip->registers.write_code);
  register_field(reg, kWriteBit);
  stmt::emit_operand(value);
  close_access();
}

}  // namespace ext
