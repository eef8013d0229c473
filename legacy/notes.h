// Firmware notes: caveats about the part's firmware, written into the
// simulation file only ("\n#FIRM ..." or "\n#BUG ..." and the position as
// "line# %ld, col# %d", 0-based). A statement whose note depends on its items
// clears the condition first; its items set or count it; its last action
// writes the note when the condition holds, at the last such item.
#pragma once
#include <cstdint>

struct node;

namespace leg {

// The statement's first action: no note pending.
void firmware_clear();
// An item that calls for the statement's note.
void firmware_mark(const node *item);
// An item counted for the statement's note.
void firmware_count(const node *item);
// The note text and a position.
void firmware_note(const char *text, int64_t line, int col);
// The note at the node's position.
void firmware_note_at(const char *text, const node *at);
// The note at the last item that called for it.
void firmware_note_pending(const char *text);

// The bit variables bit0 to bit15, which this firmware cannot read in some
// places (conditions, select, let): the note's text, and whether an operand
// is one of them.
extern const char *const kBitVariableNote;
bool is_bit_variable(const node *operand);

}  // namespace leg
