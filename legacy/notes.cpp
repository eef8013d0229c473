// Firmware notes of the legacy generation.
#include "legacy/notes.h"

#include <cstdio>

#include "emitter/emitter.h"
#include "frontend/node.h"
#include "legacy/profile.h"
#include "legacy/state.h"

namespace leg {

namespace {

// The position is formatted into a buffer of this size (text beyond it is cut).
constexpr size_t kPositionBuffer = 30;

// The variable codes of bit0 to bit15.
constexpr int64_t kFirstBitVariable = 16;
constexpr int64_t kLastBitVariable = 31;

void keep_position(const node *item) {
  firmware_lineno = item->line;
  firmware_col = item->col;
}

}  // namespace

const char *const kBitVariableNote = "\n#FIRM 9B firmware issue means bitX cannot be read in this firmware version ";

bool is_bit_variable(const node *operand) {
  return operand->tok == leaf::T_VAR && operand->value >= kFirstBitVariable && operand->value <= kLastBitVariable;
}

void firmware_clear() { firmware_bug = 0; }

void firmware_mark(const node *item) {
  firmware_bug = 1;
  keep_position(item);
}

void firmware_count(const node *item) {
  firmware_bug++;
  keep_position(item);
}

void firmware_note(const char *text, int64_t line, int col) {
  if (!chip->firmware_caveats) return;
  firmware_text(text);
  char position[kPositionBuffer];
  snprintf(position, sizeof position, "line# %ld, col# %d", static_cast<long>(line), col);
  firmware_text(position);
}

void firmware_note_at(const char *text, const node *at) { firmware_note(text, at->line, at->col); }

void firmware_note_pending(const char *text) { firmware_note(text, firmware_lineno, firmware_col); }

}  // namespace leg
