// Predefined symbols of the Q37 builds: the Q41 builds' table without the
// pins 3 to 5 of ports B and C that the part lacks, with the master's clock
// constants after the serial modes.
#pragma once
#include <cstddef>

#include "chips/legacy/q33_symbols.h"
#include "chips/legacy/q41_symbols.h"
#include "frontend/symbol_edits.h"

namespace q37_symbol_edits {

// Port C has no pins 3 to 5.
inline constexpr const char *kRemoved[] = {
    "INPUT3", "C.3", "INPUT4", "INPUT5", "C.4", "C.5", "PIN3", "PIN4", "PINC.3", "PINC.4", "PIN5", "PINC.5",
};

inline constexpr SymbolInsert kAdded[] = {
    {"N19200_16", q33_symbol_rows::kClocks[0]},
    {"N19200_16", q33_symbol_rows::kClocks[1]},
    {"N19200_16", q33_symbol_rows::kClocks[2]},
};

constexpr SymbolEdits kEdits = {kRemoved, {}, kAdded};

}  // namespace q37_symbol_edits

inline constexpr auto q37_symbols =
    edit_symbols<edited_size(q41_sym_init, q37_symbol_edits::kEdits)>(q41_sym_init, q37_symbol_edits::kEdits);
inline constinit PredefinedEntries<q37_symbols> q37_symbol_entries = q37_symbols.entries(&q37_symbol_entries);
