// Tables written as named blocks of rows joined in order at compile time:
// a table names the blocks it shares with other tables (the baud divisors,
// the serial modes per clock...) rather than repeating their rows, and
// keeps its own rows in blocks of its own between them.
#pragma once
#include <cstddef>
#include <span>

#include "frontend/node.h"
#include "frontend/symbol_edits.h"

// The joined rows, kept as an array so that a table's users take it as
// before: `inline constexpr auto &x_sym_init = x_rows.rows;`.
template <typename T, size_t N>
struct JoinedRows {
  T rows[N];
};

template <typename T, size_t... N>
constexpr JoinedRows<T, (N + ...)> join_rows(const T (&...blocks)[N]) {
  JoinedRows<T, (N + ...)> joined{};
  size_t at = 0;
  auto append = [&joined, &at](std::span<const T> block) {
    for (const T &row : block) joined.rows[at++] = row;
  };
  (append(blocks), ...);
  return joined;
}

// A block of rows added to a master's table after the row named `after`,
// in the block's order (the `added` rows of SymbolEdits).
template <size_t N>
constexpr JoinedRows<SymbolInsert, N> rows_after(const char *after, const sym_init_entry (&block)[N]) {
  JoinedRows<SymbolInsert, N> inserts{};
  for (size_t i = 0; i < N; i++) inserts.rows[i] = SymbolInsert{after, block[i]};
  return inserts;
}
