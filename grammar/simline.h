// Pieces of the simulation-file lines that many statements write alike.
#pragma once
#include <cstdint>

struct node;

namespace mt {

// The start of a statement's line: its number (from the keyword) and the mnemonic.
void sim_start(node *keyword, const char *mnemonic);
// The same for a line number without its node: a command generated for a
// statement, or one written after its node was released.
void sim_start_at(int64_t line, const char *mnemonic);
// "\t" and a constant or variable operand.
void sim_operand(node *n);
// "\t" and a variable.
void sim_var(node *var);

}  // namespace mt
