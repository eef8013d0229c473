// A build's predefined symbols laid out at compile time: the rows in load
// order, each row's entry, its bucket in the hash chains and its slot and
// hash in the name index. The entries live in a variable of the build
// initialised at compile time (`entries()`), so loading them at start-up is
// only the linking of the chains and the index: no copy, hashing or probing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "frontend/node.h"
#include "frontend/profile.h"
#include "frontend/sym_index.h"

namespace predefined_detail {

// A name as the symbol table keeps it: its first 31 characters.
struct KeptName {
  char text[32] = {};
  constexpr explicit KeptName(const char *name) {
    for (size_t i = 0; i < 31 && name[i]; i++) text[i] = name[i];
  }
};

constexpr bool same_name(const char *a, const char *b) {
  for (; *a || *b; a++, b++)
    if (upper(static_cast<unsigned char>(*a)) != upper(static_cast<unsigned char>(*b))) return false;
  return true;
}

}  // namespace predefined_detail

template <size_t N>
struct PredefinedSymbols {
  static constexpr size_t kSlots = index_slots(N);
  sym_init_entry rows[N];
  sym entry[N];               // each row's symbol-table entry, not yet chained
  uint8_t bucket[N];
  uint64_t hash[N];
  uint16_t slot[N];           // each row's slot in the name index
  size_t names;               // slots in use: the distinct names

  // The loaded table as a build keeps it: a variable of the build's own,
  // initialised at compile time from its own address (`entries(&itself)`),
  // holding the entries already chained, the chain heads and the index.
  struct Entries {
    sym entry[N];
    sym *head[SYM_BUCKETS];
    IndexSlot index[kSlots];
  };
  constexpr Entries entries(Entries *self) const {
    Entries out{};
    for (size_t r = 0; r < N; r++) {
      out.entry[r] = entry[r];
      out.entry[r].chain = out.head[bucket[r]];
      out.head[bucket[r]] = &self->entry[r];
      out.index[slot[r]] = IndexSlot{hash[r], &self->entry[r]};
    }
    return out;
  }
  constexpr SymbolTable table(Entries &kept) const {
    return {rows, N, kept.entry, kept.head, kept.index, bucket, hash, slot, kSlots, names};
  }
};

// Lays out `rows` (N of them) as the start-up loads them: a later row of a
// name hides an earlier one.
template <size_t N>
constexpr PredefinedSymbols<N> lay_out_symbols(const sym_init_entry *rows) {
  namespace d = predefined_detail;
  static_assert(N < 0xFFFF, "too many predefined symbols for the slot table");
  PredefinedSymbols<N> out{};
  uint16_t slot_row[out.kSlots] = {};  // row + 1 of the entry in each slot, 0 when empty
  for (size_t r = 0; r < N; r++) {
    out.rows[r] = rows[r];
    d::KeptName name(rows[r].name);
    for (size_t k = 0; k < 32; k++) out.entry[r].name[k] = name.text[k];
    out.entry[r].value = rows[r].value;
    out.entry[r].kind = rows[r].kind;
    out.entry[r].flags = rows[r].flags;
    out.bucket[r] = static_cast<uint8_t>(hash_val(name.text));
    out.hash[r] = name_hash(name.text);
    size_t i = first_slot(out.hash[r], out.kSlots);
    while (slot_row[i]) {
      size_t other = slot_row[i] - 1u;
      if (out.hash[other] == out.hash[r] && d::same_name(d::KeptName(rows[other].name).text, name.text)) break;
      i = (i + 1) & (out.kSlots - 1);
    }
    if (!slot_row[i]) out.names++;
    slot_row[i] = static_cast<uint16_t>(r + 1);
    out.slot[r] = static_cast<uint16_t>(i);
  }
  return out;
}

template <size_t N>
constexpr PredefinedSymbols<N> lay_out_symbols(const sym_init_entry (&rows)[N]) {
  return lay_out_symbols<N>(&rows[0]);
}

// The type of the loaded table of a build's predefined symbols.
template <const auto &symbols>
using PredefinedEntries = typename std::remove_cvref_t<decltype(symbols)>::Entries;
