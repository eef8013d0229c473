// A chip profile: what one chip's build changes in its generation's master
// build. Data with the master's defaults, plus the routines a chip replaces.
// A build that reuses another build's routine points at it; nothing is copied.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frontend/node.h"

struct ChipProfile {
  // Names of the build.
  const char *banner;            // first banner line, e.g. "\nKORVEL-Q54 Compiler\n"
  const char *defined_names[2];  // names defined for #korvel, #ifdef, #ifndef

  // Predefined symbols, loaded into the symbol table at start-up.
  const sym_init_entry *sym_init;
  size_t sym_init_count;

  // Directives.
  bool legacy_directive;         // #legacy is known (the older-part binary file)
  const char *slot_range_message;
  const char *revision_message;

  // Statements.
  bool q55_notes;                // writes the Q54/Q55 firmware notes (2C, DA, 2B) and counts useq55
  bool end_clears_timer;         // end writes register 24 = 0 before the end command

  // Memory.
  int memory_total;              // bytes reported as "out of"
};

// The profile of the running program, set by its entry point before anything else.
extern const ChipProfile *chip;
