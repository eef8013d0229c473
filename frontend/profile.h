// What the front end takes from the chip: its names, its predefined symbols,
// its directive answers and its memory size for the report.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/keywords.h"
#include "frontend/node.h"
#include "frontend/sym_index.h"

// A chip's predefined symbols in load order, with their layout in the hash
// chains and the name index, made at compile time (frontend/predefined.h).
struct SymbolTable {
  const sym_init_entry *rows;
  size_t count;
  sym *entry;                    // per row: its entry, chained at compile time
  sym *const *head;              // the chain heads of the entries
  IndexSlot *index;              // the name index of the entries
  const uint8_t *bucket;         // per row: its hash chain
  const uint64_t *hash;          // per row: its name-index hash
  const uint16_t *slot;          // per row: its slot in the name index
  size_t slots;                  // slots of the name index
  size_t names;                  // distinct names
};

struct FrontProfile {
  const char *banner;            // first banner line, e.g. "\nKORVEL-Q54 Compiler\n"
  const ScanRules *scan;         // the scanner's words: the generation's, with the chip's patches
  std::span<const char *const> defined_names;  // names for #korvel, #ifdef, #ifndef
  SymbolTable symbols;           // loaded into the symbol table at start-up
  // Directives.
  bool legacy_directive;         // #legacy is known (the older-part binary file)
  const char *slot_range_message;
  int last_slot = 1;             // #slot accepts 0 .. last_slot (99 stands for 1)
  const char *revision_message;
  // The extended generation's #slot: the refusal of a value (the whole value,
  // before its low 8 bits become the slot), or nullptr for a value accepted.
  const char *(*slot_refusal)(int64_t value) = nullptr;
  // The legacy generation's #freq and #no_data: "m16" quadruples the serial
  // speed (false: only "m8" changes it, doubling it), and #no_data switches
  // the download of the part's own data memory off (false: the data travel
  // in the program image, and the directive has no effect).
  bool freq_m16 = false;
  // #freq with a valid "m" is answered "#freq not supported by this part"
  // (the line is replaced; the serial speed stays as it is).
  bool freq_refused = false;
  bool no_data_honoured = false;
  // Memory report.
  int memory_total;              // bytes reported as "out of"
  // Side files: -o writes the data image (.eee) beside the program image.
  bool writes_data_file = true;
};

// The profile of the running program, set before anything else.
extern const FrontProfile *front_chip;
