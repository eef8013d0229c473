// Working registers of the extended statements and their jump field.
#include "extended/registers.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"

namespace ext {

int push = 0;
int push3 = kNoHole;
int i2ccount = 0;
int current_cmd = 0;

void jump_field(node *label) {
  if (label) {
    emit_label(label);
    return;
  }
  // Without a label, a hole of the chip's label width is reserved at the bit cursor;
  // patch_next_address fills it later.
  push3 = next;
  inc_next(emit_chip->label_bits);
}

void patch_next_address() {
  // When no hole is open, whether because a label was given or because none was reserved, nothing
  // is patched.
  if (push3 == kNoHole) return;
  insert_bits(push3, next, emit_chip->label_bits);
  push3 = kNoHole;
}

void sim_timeout(node *timeout, node *label) {
  ass_convar(timeout);
  ass_text("\t");
  if (label)
    ass_label(label);
  else
    ass_text("????");
}

}  // namespace ext
