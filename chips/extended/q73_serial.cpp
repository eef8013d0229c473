/*
 * Compiles the sertxd head as command 43's token alone, with no operand fields.
 */
#include "chips/extended/q73_serial.h"

#include "emitter/statements.h"

namespace {

constexpr int kSertxdCode = stmt::command_code(43);

}  // namespace

void q73_sertxd_head(node *keyword) { stmt::token_command(keyword, "\tsertxd\t\t", kSertxdCode); }
