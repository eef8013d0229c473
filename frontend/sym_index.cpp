// Open-addressed name index of the symbol table, keyed by the name in upper
// case. Entries are never removed, so probing stops at the first empty slot.
#include "frontend/sym_index.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/node.h"

namespace {

std::vector<sym *> slots;  // size a power of two, at most half full
size_t used = 0;

unsigned char fold(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// FNV-1a over the upper-case name: names that the table's caseless compare
// calls equal hash alike.
uint64_t hash_name(const char *name) {
  uint64_t h = 14695981039346656037ull;
  for (const char *p = name; *p; p++) {
    h ^= fold(*p);
    h *= 1099511628211ull;
  }
  return h;
}

// The slot that holds `name`, or the empty slot where it would go.
size_t slot_of(const char *name) {
  size_t mask = slots.size() - 1;
  size_t i = static_cast<size_t>(hash_name(name)) & mask;
  while (slots[i] && cmp_ncase(slots[i]->name, name) != 0) i = (i + 1) & mask;
  return i;
}

// The first size holds a chip's predefined names without growing.
constexpr size_t kFirstSize = 1024;

void grow() {
  std::vector<sym *> old(slots.empty() ? kFirstSize : slots.size() * 2, nullptr);
  old.swap(slots);
  for (sym *s : old)
    if (s) slots[slot_of(s->name)] = s;
}

}  // namespace

void sym_index_add(sym *s) {
  if ((used + 1) * 2 > slots.size()) grow();
  sym *&slot = slots[slot_of(s->name)];
  if (!slot) used++;
  slot = s;
}

sym *sym_index_find(const char *name) {
  if (slots.empty()) return nullptr;
  return slots[slot_of(name)];
}
