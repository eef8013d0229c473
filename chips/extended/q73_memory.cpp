#include "chips/extended/q73_memory.h"

#include "chips/extended/q73.h"
#include "extended/actions.h"
#include "frontend/node.h"

namespace {

// The master's head, then the note at the first variable (the copy keeps its
// position once the head has written and released it). Word forms have none.
void note_after(void (*head)(node *, node *, node *, bool), node *keyword, node *address, node *target,
                bool word) {
  node at = *target;
  head(keyword, address, target, word);
  if (!word) q73_pointer_destination_note(&at);
}

}  // namespace

void q73_peek_head(node *keyword, node *address, node *target, bool word) {
  if (!word) q73_pointer_destination_note(target);
  ext::peek_head(keyword, address, target, word);
}

void q73_read_head(node *keyword, node *address, node *target, bool word) {
  note_after(ext::read_head, keyword, address, target, word);
}

void q73_readtable_head(node *keyword, node *address, node *target, bool word) {
  note_after(ext::readtable_head, keyword, address, target, word);
}

void q73_read_item(node *var) {
  q73_pointer_destination_note(var);
  ext::read_item(var);
}
