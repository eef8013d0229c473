// The firmware notes of the extended statements, whose texts are the chip's
// (extended/profile.h).
#pragma once

struct node;

namespace ext {

struct Note;

// Writes the note's texts, each followed by the position text of `at`
// ("line # L, char # C", the 0-based line and column); nothing when the
// chip has no such note.
void write_note(const Note &note, node *at);

}  // namespace ext
