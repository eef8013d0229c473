// The name index of the symbol table: finds a name's entry, without regard
// to case, in constant time however many names the program has. The hash
// chains of the table stay as they are; the index sits beside them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frontend/node.h"

// The index's hash of a name: FNV-1a over its upper-case bytes, so that
// names the table's caseless compare calls equal hash alike.
constexpr uint64_t name_hash(const char *name) {
  uint64_t h = 14695981039346656037ull;
  for (const char *p = name; *p; p++) {
    h ^= static_cast<uint64_t>(upper(static_cast<unsigned char>(*p)));
    h *= 1099511628211ull;
  }
  return h;
}

// Where a probe for the hash starts in an index of `slots` slots (a power of two).
constexpr size_t first_slot(uint64_t hash, size_t slots) {
  return static_cast<size_t>(hash ^ (hash >> 32)) & (slots - 1);
}

// The smallest index that holds `names` names at most half full.
constexpr size_t index_slots(size_t names) {
  size_t slots = 1024;
  while (names * 2 > slots) slots *= 2;
  return slots;
}

// Makes `s` the entry found for its name (a newer entry of the same name
// hides the older one, as it stands before it in its chain).
void sym_index_add(sym *s);
// The entry of `name` (any case), or none.
sym *sym_index_find(const char *name);

// One slot of the index: the entry found there, none in an empty slot, and
// the hash of its name, compared before the names.
struct IndexSlot {
  uint64_t hash;
  sym *entry;
};

// Takes a whole index made at compile time as the index, while the index is
// still empty: `slots` slots (a power of two), `names` of them in use. The
// slots stay where they are until the index outgrows them. False when the
// index is not empty.
bool sym_index_preload(IndexSlot *slots, size_t count, size_t names);
