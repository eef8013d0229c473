// Predefined symbols of the Q40 build: the legacy master's table with the
// pins 5 to 7 the part has in full, the infrared value on its own code, the
// 300-baud serial modes in place of the master's fastest ones, and no clock
// constants.
#pragma once
#include "chips/legacy/legacy_symbol_rows.h"
#include "chips/legacy/q33_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q40_symbol_edits {

// The part cannot change its clock, and its slowest serial modes take the
// places of the master's fastest.
constexpr const char *kRemoved[] = {
    "T4800", "N4800", "T4800_4", "T9600_8", "T19200_16", "N4800_4", "N9600_8", "N19200_16",
    "M4",    "MDEFAULT", "M8",
};

constexpr sym_init_entry kChanged[] = {
    {"INFRA", 33, leaf::T_VAR, 0},
};

// The pins the master stops short of, each after its lower neighbour, and
// the 300-baud modes after the last of the 16 MHz modes.
constexpr SymbolInsert kInputs5To7[] = {
    {"INPUT4", {"INPUT5", 5, leaf::T_VAR, 0}},
    {"INPUT4", {"INPUT6", 6, leaf::T_VAR, 0}},
    {"INPUT4", {"INPUT7", 7, leaf::T_VAR, 0}},
    {"PINC.5", {"PIN6", 6, leaf::T_VAR, 0}},
    {"PINC.5", {"PINC.6", 6, leaf::T_VAR, 0}},
    {"PINC.5", {"PIN7", 7, leaf::T_VAR, 0}},
    {"PINC.5", {"PINC.7", 7, leaf::T_VAR, 0}},
};

constexpr SymbolInsert kPortC5To7[] = {
    {"C.4", {"C.5", 5, leaf::T_CONST, F_CONST}},
    {"C.4", {"C.6", 6, leaf::T_CONST, F_CONST}},
    {"C.4", {"C.7", 7, leaf::T_CONST, F_CONST}},
};

constexpr auto kAdded = join_rows(kInputs5To7, legacy_symbol_rows::kOutpins6And7, kPortC5To7,
                                  legacy_symbol_rows::kOutputsB6And7, legacy_symbol_rows::k300BaudModes);

constexpr SymbolEdits kEdits = {kRemoved, kChanged, kAdded.rows};

}  // namespace q40_symbol_edits

inline constexpr auto q40_symbols =
    edit_symbols<edited_size(q33_sym_init, q40_symbol_edits::kEdits)>(q33_sym_init, q40_symbol_edits::kEdits);
inline constinit PredefinedEntries<q40_symbols> q40_symbol_entries = q40_symbols.entries(&q40_symbol_entries);
