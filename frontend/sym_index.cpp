// Open-addressed name index of the symbol table, keyed by the name in upper
// case. Entries are never removed, so probing stops at the first empty slot.
#include "frontend/sym_index.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/diag.h"
#include "frontend/node.h"

namespace {

// The slots: a compile-time index of the predefined names at first, a heap
// table once the index outgrows it.
IndexSlot *slots = nullptr;
size_t slot_count = 0;
std::vector<IndexSlot> grown;
size_t used = 0;

// The slot that holds `name`, or the empty slot where it would go.
IndexSlot &slot_of(const char *name, uint64_t hash) {
  size_t mask = slot_count - 1;
  size_t i = first_slot(hash, slot_count);
  for (;; i = (i + 1) & mask) {
    IndexSlot &s = slots[i];
    if (!s.entry || (s.hash == hash && cmp_ncase(s.entry->name, name) == 0)) return s;
  }
}

void grow() {
  std::vector<IndexSlot> bigger(slot_count ? slot_count * 2 : index_slots(0), IndexSlot{0, nullptr});
  IndexSlot *old = slots;
  size_t old_count = slot_count;
  bigger.swap(grown);
  slots = grown.data();
  slot_count = grown.size();
  for (size_t i = 0; i < old_count; i++)
    if (old[i].entry) slot_of(old[i].entry->name, old[i].hash) = old[i];
}

}  // namespace

void sym_index_add(sym *s) {
  if ((used + 1) * 2 > slot_count) allocating("symbol add", grow);
  uint64_t hash = name_hash(s->name);
  IndexSlot &slot = slot_of(s->name, hash);
  if (!slot.entry) used++;
  slot = IndexSlot{hash, s};
}

sym *sym_index_find(const char *name) {
  if (slot_count == 0) return nullptr;
  return slot_of(name, name_hash(name)).entry;
}

bool sym_index_preload(IndexSlot *index, size_t count, size_t names) {
  if (used > 0) return false;
  slots = index;
  slot_count = count;
  used = names;
  return true;
}
