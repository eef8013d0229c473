// Predefined symbols of the Q35 build: the legacy master's table without the
// input pins 3 to 5, with the pins 6 and 7 on both ports, the infrared and
// keypad values on their own code, the 300-baud serial modes in place of the
// master's fastest ones, and the part's own clock constants.
#pragma once
#include "chips/q33_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q35_symbol_edits {

// The input pins the part lacks, and the fastest serial modes.
constexpr const char *kRemoved[] = {
    "INPUT3", "C.3",   "INPUT4", "C.4",     "PIN3",      "PIN4",    "PINC.3",  "PINC.4",    "PIN5",
    "PINC.5", "T4800", "N4800",  "T4800_4", "T9600_8",  "T19200_16", "N4800_4", "N9600_8", "N19200_16",
};

constexpr sym_init_entry kChanged[] = {
    {"INFRA", 33, leaf::T_VAR, 0},
    {"M4", 96, leaf::T_CONST, F_CONST},
    {"MDEFAULT", 96, leaf::T_CONST, F_CONST},
    {"M8", 112, leaf::T_CONST, F_CONST},
};

// The pins 6 and 7, each after the part's highest lower pin of its kind;
// the keypad value beside the infrared value; the 300-baud modes after the
// last of the 16 MHz modes.
constexpr SymbolInsert kAdded[] = {
    {"INPUT2", {"INPUT6", 6, leaf::T_VAR, 0}},
    {"INPUT2", {"INPUT7", 7, leaf::T_VAR, 0}},
    {"PINC.2", {"PIN6", 6, leaf::T_VAR, 0}},
    {"PINC.2", {"PIN7", 7, leaf::T_VAR, 0}},
    {"PINC.2", {"PINC.6", 6, leaf::T_VAR, 0}},
    {"PINC.2", {"PINC.7", 7, leaf::T_VAR, 0}},
    {"OUTPIN5", {"OUTPIN6", 6, leaf::T_VAR, 0}},
    {"OUTPIN5", {"OUTPIN7", 7, leaf::T_VAR, 0}},
    {"OUTPINSB", {"KEYVALUE", 33, leaf::T_VAR, 0}},
    {"B.5", {"OUTPUT6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"B.6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"OUTPUT7", 7, leaf::T_CONST, F_CONST}},
    {"B.5", {"B.7", 7, leaf::T_CONST, F_CONST}},
    {"B.5", {"C.6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"C.7", 7, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"T300", 3, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"N300", 7, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"T300_4", 3, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"T600_8", 3, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"T1200_16", 3, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"N300_4", 7, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"N600_8", 7, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"N1200_16", 7, leaf::T_CONST, F_CONST}},
};

constexpr SymbolEdits kEdits = {kRemoved, kChanged, kAdded};

}  // namespace q35_symbol_edits

inline constexpr auto q35_symbols =
    edit_symbols<edited_size(q33_sym_init, q35_symbol_edits::kEdits)>(q33_sym_init, q35_symbol_edits::kEdits);
inline constinit PredefinedEntries<q35_symbols> q35_symbol_entries = q35_symbols.entries(&q35_symbol_entries);
