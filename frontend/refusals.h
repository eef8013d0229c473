// Refused statement forms as data. A generation keys each of its statement
// actions (by name or by grammar rule number) and lists the forms it refuses
// with their messages; a chip's build adds refusals and lifts others. The
// table in force is built at compile time; the grammar checks it before each
// action, so a refused form ends the run where the action would have begun.
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "frontend/diag.h"

// A refused form: the key of its action and the message of the refusal.
struct Refusal {
  int key;
  const char *message;
};

// The refusals in force, by action key.
template <size_t N>
struct RefusalTable {
  const char *message[N] = {};
};

// The generation's refusals with a chip's additions, less the forms it lifts.
// A key out of range, an addition of a form already refused or a lift of a
// form not refused stops the compile of the table.
template <size_t N>
constexpr RefusalTable<N> refusal_table(std::span<const Refusal> refused,
                                        std::span<const Refusal> added = {},
                                        std::span<const int> lifted = {}) {
  RefusalTable<N> table{};
  auto put = [&table](const Refusal &r) {
    if (r.key < 0 || static_cast<size_t>(r.key) >= N) throw "refusal key out of range";
    if (table.message[r.key]) throw "statement form refused twice";
    table.message[r.key] = r.message;
  };
  for (const Refusal &r : refused) put(r);
  for (const Refusal &r : added) put(r);
  for (int key : lifted) {
    if (key < 0 || static_cast<size_t>(key) >= N || !table.message[key]) throw "lifted form is not refused";
    table.message[key] = nullptr;
  }
  return table;
}

// The table with other messages for forms it refuses already; a form that it
// does not refuse stops the compile of the table.
template <size_t N>
constexpr RefusalTable<N> refusal_messages_changed(RefusalTable<N> table, std::span<const Refusal> changed) {
  for (const Refusal &r : changed) {
    if (r.key < 0 || static_cast<size_t>(r.key) >= N || !table.message[r.key]) throw "changed form is not refused";
    table.message[r.key] = r.message;
  }
  return table;
}

// Lists of refusals joined into one, in order: a chip names the lists it
// shares with other chips rather than repeating their entries.
template <size_t... N>
constexpr std::array<Refusal, (N + ...)> join_refusals(const Refusal (&...lists)[N]) {
  std::array<Refusal, (N + ...)> joined{};
  size_t at = 0;
  auto append = [&joined, &at](std::span<const Refusal> list) {
    for (const Refusal &r : list) joined[at++] = r;
  };
  (append(lists), ...);
  return joined;
}

// Ends the run with the refusal's message, when there is one.
inline void refuse_if(const char *message) {
  if (message) yyerror(message);
}
