// Predefined symbols of the Q35 build: the legacy master's table without the
// input pins 3 to 5, with the pins 6 and 7 on both ports, the infrared and
// keypad values on their own code, the 300-baud serial modes in place of the
// master's fastest ones, and the part's own clock constants.
#pragma once
#include "chips/legacy/legacy_symbol_rows.h"
#include "chips/legacy/q33_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q35_symbol_edits {

// The input pins the part lacks, and the fastest serial modes.
constexpr const char *kRemoved[] = {
    "INPUT3", "C.3",   "INPUT4", "C.4",     "PIN3",      "PIN4",    "PINC.3",  "PINC.4",    "PIN5",
    "PINC.5", "T4800", "N4800",  "T4800_4", "T9600_8",  "T19200_16", "N4800_4", "N9600_8", "N19200_16",
};

constexpr sym_init_entry kInfrared[] = {
    {"INFRA", 33, leaf::T_VAR, 0},
};

constexpr auto kChanged = join_rows(kInfrared, legacy_symbol_rows::kClockConstants);

// The pins 6 and 7, each after the part's highest lower pin of its kind;
// the keypad value beside the infrared value; the 300-baud modes after the
// last of the 16 MHz modes.
constexpr SymbolInsert kKeypad[] = {
    {"OUTPINSB", {"KEYVALUE", 33, leaf::T_VAR, 0}},
};

constexpr auto kAdded =
    join_rows(legacy_symbol_rows::kInputs6And7, legacy_symbol_rows::kOutpins6And7, kKeypad,
              legacy_symbol_rows::kOutputsB6And7, legacy_symbol_rows::kPortC6And7, legacy_symbol_rows::k300BaudModes);

constexpr SymbolEdits kEdits = {kRemoved, kChanged.rows, kAdded.rows};

}  // namespace q35_symbol_edits

inline constexpr auto q35_symbols =
    edit_symbols<edited_size(q33_sym_init, q35_symbol_edits::kEdits)>(q33_sym_init, q35_symbol_edits::kEdits);
inline constinit PredefinedEntries<q35_symbols> q35_symbol_entries = q35_symbols.entries(&q35_symbol_entries);
