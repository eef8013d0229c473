// Helpers shared by the statement actions: firmware notes and the growing
// on ... gosub record (the shared ones of emitter/statements.h, and the notes
// of this generation's master build).
#pragma once
#include <cstdint>

#include "emitter/statements.h"

struct node;

namespace mt {

using stmt::note_at;
using stmt::ongosub_at;

// "\n#BUG 2C ..." with the keyword's position (master build only).
void note_2c(node *keyword);
// "\n#FIRM DA <what> (Q55 only) " with the keyword's position; counts upgrade_commands.
void note_q55(node *keyword, const char *what);

}  // namespace mt
