// The chip's register reads and writes, in the shape of its register access
// commands (extended/profile.h: RegisterAccess).
#pragma once
#include <cstdint>

#include "emitter/chain.h"

struct node;

namespace ext {

// A read of `reg` into the variable code, the token through the keyword
// (its line recorded, the node consumed).
void register_read(node *keyword, int reg, int var_code);
// A write of the operand into `reg`, with a line record of `line`.
void register_write_at(int64_t line, int reg, const stmt::Operand &value);

}  // namespace ext
