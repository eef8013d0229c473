// Predefined symbols of the Q36 build: the legacy master's table without the
// input pins 3 to 5, with the pins 6 and 7 on both ports, the direction bits
// of the eight pins, the keypad value on the infrared value's code, and the
// part's own clock constants.
#pragma once
#include "chips/legacy/legacy_symbol_rows.h"
#include "chips/legacy/q33_symbols.h"
#include "chips/legacy/q38_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q36_symbol_edits {

// The input pins the part lacks.
constexpr const char *kRemoved[] = {
    "INPUT3", "C.3", "INPUT4", "C.4", "PIN3", "PIN4", "PINC.3", "PINC.4", "PIN5", "PINC.5",
};

// The pins 6 and 7, each after the part's highest lower pin of its kind; the
// direction bits (the Q38 part's rows) after the output pins; the keypad
// value beside the infrared value.
constexpr SymbolInsert kKeypad[] = {
    {"INFRA", {"KEYVALUE", 47, leaf::T_VAR, 0}},
};

constexpr auto kAdded = join_rows(legacy_symbol_rows::kInputs6And7, legacy_symbol_rows::kOutpins6And7,
                                  rows_after("OUTPIN5", q38_symbol_rows::kDirections).rows, kKeypad,
                                  legacy_symbol_rows::kOutputsB6And7, legacy_symbol_rows::kPortC6And7);

// The part's own clock constants in place of the master's.
constexpr SymbolEdits kEdits = {kRemoved, legacy_symbol_rows::kClockConstants, kAdded.rows};

}  // namespace q36_symbol_edits

inline constexpr auto q36_symbols =
    edit_symbols<edited_size(q33_sym_init, q36_symbol_edits::kEdits)>(q33_sym_init, q36_symbol_edits::kEdits);
inline constinit PredefinedEntries<q36_symbols> q36_symbol_entries = q36_symbols.entries(&q36_symbol_entries);
