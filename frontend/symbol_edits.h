// Predefined-symbol tables written as a master's table with edits: rows
// removed by name, rows changed (same name, new value, kind or flags) and
// rows added after a named row. The edited table is built at compile time;
// a name that the edits expect but the table lacks, a row added twice or a
// name removed twice stops the compile.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/node.h"
#include "frontend/predefined.h"
#include "frontend/profile.h"
#include "frontend/sym_index.h"

// A row added to the master's table right after the row named `after`
// (nullptr: before the first row). Rows with the same `after` follow each
// other in the order listed.
struct SymbolInsert {
  const char *after;
  sym_init_entry row;
};

struct SymbolEdits {
  std::span<const char *const> removed;
  std::span<const sym_init_entry> changed;
  std::span<const SymbolInsert> added;
};

namespace symbol_edits_detail {

constexpr char upper_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names match without regard to case, as the symbol table matches them.
constexpr bool same_name(const char *a, const char *b) {
  for (; *a && *b; a++, b++)
    if (upper_char(*a) != upper_char(*b)) return false;
  return *a == *b;
}

// The master's names with their hashes, so that a lookup compares whole
// names only where the hashes agree: the edits of a large table are made in
// every unit that includes the table, and caseless compares of every name
// against every edit cost seconds of compile time.
template <size_t Max>
struct HashedNames {
  std::span<const sym_init_entry> rows;
  uint64_t hash[Max] = {};

  constexpr explicit HashedNames(std::span<const sym_init_entry> master) : rows(master) {
    for (size_t i = 0; i < rows.size(); i++) hash[i] = name_hash(rows[i].name);
  }
  constexpr bool is(size_t i, uint64_t name_hash_, const char *name) const {
    return hash[i] == name_hash_ && same_name(rows[i].name, name);
  }
  // The first row of the name.
  constexpr size_t find(const char *name) const {
    uint64_t h = name_hash(name);
    for (size_t i = 0; i < rows.size(); i++)
      if (is(i, h, name)) return i;
    throw "symbol edit names a row the table does not have";
  }
};

}  // namespace symbol_edits_detail

// The number of rows of the edited table.
constexpr size_t edited_size(std::span<const sym_init_entry> master, const SymbolEdits &edits) {
  return master.size() - edits.removed.size() + edits.added.size();
}

template <size_t N>
constexpr PredefinedSymbols<N> edit_symbols(std::span<const sym_init_entry> master, const SymbolEdits &edits) {
  namespace d = symbol_edits_detail;
  if (edited_size(master, edits) != N) throw "edited table has another size";
  constexpr size_t kMax = 4096;
  if (master.size() > kMax) throw "table too large to edit";
  const d::HashedNames<kMax> names(master);
  bool removed[kMax] = {};
  for (const char *name : edits.removed) {
    size_t i = names.find(name);
    if (removed[i]) throw "symbol removed twice";
    removed[i] = true;
  }
  // The change of each row (the last one listed for its name), 0 for none.
  size_t change_of[kMax] = {};
  for (size_t c = 0; c < edits.changed.size(); c++) {
    uint64_t h = name_hash(edits.changed[c].name);
    for (size_t i = 0; i < master.size(); i++)
      if (names.is(i, h, edits.changed[c].name)) change_of[i] = c + 1;
  }
  uint64_t after_hash[kMax] = {};
  if (edits.added.size() > kMax) throw "too many rows added";
  for (size_t a = 0; a < edits.added.size(); a++)
    if (edits.added[a].after) after_hash[a] = name_hash(edits.added[a].after);
  sym_init_entry out[N] = {};
  size_t n = 0;
  auto add_after = [&](size_t row) {
    for (size_t a = 0; a < edits.added.size(); a++) {
      const SymbolInsert &insert = edits.added[a];
      bool here = row == kMax ? !insert.after : insert.after && names.is(row, after_hash[a], insert.after);
      if (here) out[n++] = insert.row;
    }
  };
  add_after(kMax);
  for (size_t i = 0; i < master.size(); i++) {
    if (!removed[i]) out[n++] = change_of[i] ? edits.changed[change_of[i] - 1] : master[i];
    add_after(i);
  }
  for (const sym_init_entry &change : edits.changed)
    if (removed[names.find(change.name)]) throw "symbol changed and removed";
  for (const SymbolInsert &insert : edits.added)
    if (insert.after) names.find(insert.after);
  return lay_out_symbols<N>(out);
}
