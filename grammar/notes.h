// Helpers shared by the statement actions: firmware notes and the growing
// on ... gosub record.
#pragma once
#include <cstdint>

struct node;

namespace mt {

// "\n#BUG 2C ..." with the keyword's position (master build only).
void note_2c(node *keyword);
// "\n#FIRM DA <what> (Q55 only) " with the keyword's position; counts upgrade_commands.
void note_q55(node *keyword, const char *what);
// A firmware note text followed by "line # %ld, char # %d" of the keyword.
void note_at(node *keyword, const char *text);
// Entry i of the on ... gosub record (grows as needed).
int32_t &ongosub_at(int i);

}  // namespace mt
