// What the front end takes from the chip: its names, its predefined symbols,
// its directive answers and its memory size for the report.
#pragma once
#include <cstddef>
#include <span>

#include "frontend/node.h"

// A chip's predefined symbols, in load order.
struct SymbolTable {
  const sym_init_entry *rows;
  size_t count;
};

struct FrontProfile {
  const char *banner;            // first banner line, e.g. "\nKORVEL-Q54 Compiler\n"
  std::span<const char *const> defined_names;  // names for #korvel, #ifdef, #ifndef
  SymbolTable symbols;           // loaded into the symbol table at start-up
  // Directives.
  bool legacy_directive;         // #legacy is known (the older-part binary file)
  const char *slot_range_message;
  const char *revision_message;
  // Memory report.
  int memory_total;              // bytes reported as "out of"
};

// The profile of the running program, set before anything else.
extern const FrontProfile *front_chip;
