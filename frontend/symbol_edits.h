// Predefined-symbol tables written as a master's table with edits: rows
// removed by name, rows changed (same name, new value, kind or flags) and
// rows added after a named row. The edited table is built at compile time;
// a name that the edits expect but the table lacks, a row added twice or a
// name removed twice stops the compile.
#pragma once
#include <cstddef>
#include <span>

#include "frontend/node.h"
#include "frontend/predefined.h"
#include "frontend/profile.h"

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

constexpr size_t find(std::span<const sym_init_entry> rows, const char *name) {
  for (size_t i = 0; i < rows.size(); i++)
    if (same_name(rows[i].name, name)) return i;
  throw "symbol edit names a row the table does not have";
}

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
  bool removed[kMax] = {};
  for (const char *name : edits.removed) {
    size_t i = d::find(master, name);
    if (removed[i]) throw "symbol removed twice";
    removed[i] = true;
  }
  sym_init_entry out[N] = {};
  size_t n = 0;
  auto add_after = [&](const char *after) {
    for (const SymbolInsert &insert : edits.added) {
      bool here = after ? insert.after && d::same_name(insert.after, after) : !insert.after;
      if (here) out[n++] = insert.row;
    }
  };
  add_after(nullptr);
  for (size_t i = 0; i < master.size(); i++) {
    if (!removed[i]) {
      out[n] = master[i];
      for (const sym_init_entry &change : edits.changed)
        if (d::same_name(change.name, master[i].name)) out[n] = change;
      n++;
    }
    add_after(master[i].name);
  }
  for (const sym_init_entry &change : edits.changed)
    if (removed[d::find(master, change.name)]) throw "symbol changed and removed";
  for (const SymbolInsert &insert : edits.added)
    if (insert.after) d::find(master, insert.after);
  return lay_out_symbols<N>(out);
}
