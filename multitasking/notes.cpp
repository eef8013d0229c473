/*
 * Writes firmware notes only when the chip's profile sets q55_notes. note_2c stores the keyword's
 * position in firmware_lineno and firmware_col and appends it as text. note_q55 places its note at
 * the keyword and counts it in upgrade_commands.
 */
#include "multitasking/notes.h"

#include <cstdio>

#include "emitter/emitter.h"
#include "frontend/node.h"
#include "multitasking/profile.h"
#include "multitasking/state.h"

namespace mt {

void note_2c(node *keyword) {
  if (!chip->q55_notes) return;
  firmware_text("\n#BUG 2C The 2.C firmware must have '#korvel q54_c' at the top of the program!");
  firmware_lineno = keyword->line;
  firmware_col = keyword->col;
  // Holds the fixed text plus any long line number and int column; snprintf cuts anything longer
  // to fit.
  char pos[64];
  snprintf(pos, sizeof pos, "line# %ld, col# %d", static_cast<long>(firmware_lineno),
           static_cast<int>(firmware_col));
  firmware_text(pos);
}

void note_q55(node *keyword, const char *what) {
  if (!chip->q55_notes) return;
  char text[96];
  snprintf(text, sizeof text, "\n#FIRM DA %s (Q55 only) ", what);
  note_at(keyword, text);
  upgrade_commands++;
}

}  // namespace mt
