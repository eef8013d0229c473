// The Q73 builds' mark of an assignment's destination and the fix that the
// firmware A.0 needs after an assignment to a port B pin: output 7 driven
// again from the outpins byte.
#include "chips/extended/q73.h"
#include "chips/extended/q73_assign.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "extended/notes.h"
#include "extended/profile.h"
#include "extended/var_names.h"
#include "frontend/node.h"

namespace {

constexpr ext::Note kUnfixedNote = {"\n#FIX A1 _0.exe "};

// The fix: if outpins < 128 then A; high 7; goto B; A: low 7; B:
constexpr int kIfToken = 24;
constexpr int kHighToken = 0;
constexpr int kLowToken = 1;
constexpr int kGotoToken = 25;
constexpr int kOutpinsCode = 48;
constexpr uint32_t kPin7Mask = 128;
constexpr int kComparisonGapBits = 2;
constexpr int kComparisonBits = 3;
constexpr int kLessThan = 1;
constexpr uint32_t kPin7 = 7;

void constant_operand(uint32_t value) {
  emit_bit(1);
  emit_word(value);
}

// A label field reserved at the cursor; returns its place.
int reserve_label() {
  int at = next;
  inc_next(emit_chip->label_bits);
  return at;
}

}  // namespace

void q73_pointer_destination_note(node *n) {
  for (const ext::VarNote &note : q73_stepping_dest_notes)
    if (n->value == note.code) ext::write_note(note.note, n);
}

void q73_mark_destination(node *n) {
  ext::mark_port_b(n);
  q73_pointer_destination_note(n);
  // Without the fix after it, the statement gets a note that it needs one.
  if (need_fix && !emit_chip->do_need_fix) ext::write_note(kUnfixedNote, n);
}

void q73_fix_output7() {
  if (!need_fix) return;
  emit_bits(kIfToken, emit_chip->token_bits);
  constant_operand(kPin7Mask);
  emit_bits(kOutpinsCode, emit_chip->var_bits);
  emit_bits(0, kComparisonGapBits);
  emit_bits(kLessThan, kComparisonBits);
  int to_low = reserve_label();
  emit_bits(kHighToken, emit_chip->token_bits);
  constant_operand(kPin7);
  emit_bits(kGotoToken, emit_chip->token_bits);
  int to_end = reserve_label();
  insert_bits(to_low, next, emit_chip->label_bits);
  emit_bits(kLowToken, emit_chip->token_bits);
  constant_operand(kPin7);
  insert_bits(to_end, next, emit_chip->label_bits);
}
