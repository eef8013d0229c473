// The firmware notes of the extended statements.
#include "extended/notes.h"

#include "emitter/statements.h"
#include "extended/profile.h"

namespace ext {

void write_note(const Note &note, node *at) {
  if (!note.text) return;
  stmt::note_at(at, note.text);
  if (note.second) stmt::note_at(at, note.second);
}

}  // namespace ext
