// Open-addressed name index of the symbol table, keyed by the name in upper
// case. Entries are never removed, so probing stops at the first empty slot.
#include "frontend/sym_index.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/node.h"

namespace {

struct Slot {
  uint64_t hash;  // of the entry's name, compared before the names
  sym *entry;     // none in an empty slot
};

std::vector<Slot> slots;  // size a power of two, at most half full
size_t used = 0;

// The first size holds a chip's predefined names without growing.
constexpr size_t kFirstSize = 1024;

// FNV-1a over the upper-case name: names that the table's caseless compare
// calls equal hash alike.
uint64_t hash_name(const char *name) {
  uint64_t h = 14695981039346656037ull;
  for (const char *p = name; *p; p++) {
    h ^= static_cast<uint64_t>(upper(static_cast<unsigned char>(*p)));
    h *= 1099511628211ull;
  }
  return h;
}

// The slot that holds `name`, or the empty slot where it would go.
Slot &slot_of(const char *name, uint64_t hash) {
  size_t mask = slots.size() - 1;
  size_t i = static_cast<size_t>(hash ^ (hash >> 32)) & mask;
  for (;; i = (i + 1) & mask) {
    Slot &s = slots[i];
    if (!s.entry || (s.hash == hash && cmp_ncase(s.entry->name, name) == 0)) return s;
  }
}

void grow() {
  std::vector<Slot> old(slots.empty() ? kFirstSize : slots.size() * 2, Slot{0, nullptr});
  old.swap(slots);
  for (const Slot &s : old)
    if (s.entry) slot_of(s.entry->name, s.hash) = s;
}

}  // namespace

void sym_index_add(sym *s) {
  if ((used + 1) * 2 > slots.size()) grow();
  uint64_t hash = hash_name(s->name);
  Slot &slot = slot_of(s->name, hash);
  if (!slot.entry) used++;
  slot = Slot{hash, s};
}

sym *sym_index_find(const char *name) {
  if (slots.empty()) return nullptr;
  return slot_of(name, hash_name(name)).entry;
}
