// Predefined symbols of the Q52 build: the Q51 table (the master's without
// port A, with port C on the numbers of port B and the port-less pin names of
// the one-port part) without the task variable and the bus constants of the
// part's absent i2c bus, and the Q52 part's own inert first row.
#pragma once
#include "chips/multitasking/q51_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"

namespace q52_symbol_edits {

using leaf::T_VAR;

constexpr const char *kRemoved[] = {
    "51Q_KORVEL", "TASK",
    "I2CSLOW",    "I2CFAST",    "I2CSLOW4",   "I2CFAST4",   "I2CSLOW_4",  "I2CFAST_4",
    "I2CSLOW8",   "I2CFAST8",   "I2CSLOW_8",  "I2CFAST_8",  "I2CSLOW16",  "I2CFAST16",
    "I2CSLOW_16", "I2CFAST_16", "I2CSLOW20",  "I2CFAST20",  "I2CSLOW_20", "I2CFAST_20",
    "I2CSLOW32",  "I2CFAST32",  "I2CSLOW_32", "I2CFAST_32", "I2CBYTE",    "I2CWORD",
};

// The first row only keeps its place: a text that begins with a digit is
// always read as a number, so no source can name it.
constexpr SymbolInsert kAdded[] = {
    {nullptr, {"52Q_KORVEL", 1, T_VAR, 0}},
};

constexpr SymbolEdits kEdits = {kRemoved, {}, kAdded};

}  // namespace q52_symbol_edits

inline constexpr auto q52_symbols = edit_symbols<edited_size(q51_symbols.rows, q52_symbol_edits::kEdits)>(
    q51_symbols.rows, q52_symbol_edits::kEdits);
inline constinit PredefinedEntries<q52_symbols> q52_symbol_entries = q52_symbols.entries(&q52_symbol_entries);
