// Predefined symbols of the Q36 build: the legacy master's table without the
// input pins 3 to 5, with the pins 6 and 7 on both ports, the direction bits
// of the eight pins, the keypad value on the infrared value's code, and the
// part's own clock constants.
#pragma once
#include "chips/q33_symbols.h"
#include "chips/q38_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q36_symbol_edits {

// The input pins the part lacks.
constexpr const char *kRemoved[] = {
    "INPUT3", "C.3", "INPUT4", "C.4", "PIN3", "PIN4", "PINC.3", "PINC.4", "PIN5", "PINC.5",
};

constexpr sym_init_entry kChanged[] = {
    {"M4", 96, leaf::T_CONST, F_CONST},
    {"MDEFAULT", 96, leaf::T_CONST, F_CONST},
    {"M8", 112, leaf::T_CONST, F_CONST},
};

// The pins 6 and 7, each after the part's highest lower pin of its kind; the
// direction bits (the Q38 part's rows) after the output pins; the keypad
// value beside the infrared value.
constexpr SymbolInsert kAdded[] = {
    {"INPUT2", {"INPUT6", 6, leaf::T_VAR, 0}},
    {"INPUT2", {"INPUT7", 7, leaf::T_VAR, 0}},
    {"PINC.2", {"PIN6", 6, leaf::T_VAR, 0}},
    {"PINC.2", {"PIN7", 7, leaf::T_VAR, 0}},
    {"PINC.2", {"PINC.6", 6, leaf::T_VAR, 0}},
    {"PINC.2", {"PINC.7", 7, leaf::T_VAR, 0}},
    {"OUTPIN5", {"OUTPIN6", 6, leaf::T_VAR, 0}},
    {"OUTPIN5", {"OUTPIN7", 7, leaf::T_VAR, 0}},
    {"OUTPIN5", q38_symbol_rows::kDirections[0]},
    {"OUTPIN5", q38_symbol_rows::kDirections[1]},
    {"OUTPIN5", q38_symbol_rows::kDirections[2]},
    {"OUTPIN5", q38_symbol_rows::kDirections[3]},
    {"OUTPIN5", q38_symbol_rows::kDirections[4]},
    {"OUTPIN5", q38_symbol_rows::kDirections[5]},
    {"OUTPIN5", q38_symbol_rows::kDirections[6]},
    {"OUTPIN5", q38_symbol_rows::kDirections[7]},
    {"OUTPIN5", q38_symbol_rows::kDirections[8]},
    {"OUTPIN5", q38_symbol_rows::kDirections[9]},
    {"OUTPIN5", q38_symbol_rows::kDirections[10]},
    {"OUTPIN5", q38_symbol_rows::kDirections[11]},
    {"OUTPIN5", q38_symbol_rows::kDirections[12]},
    {"OUTPIN5", q38_symbol_rows::kDirections[13]},
    {"OUTPIN5", q38_symbol_rows::kDirections[14]},
    {"OUTPIN5", q38_symbol_rows::kDirections[15]},
    {"INFRA", {"KEYVALUE", 47, leaf::T_VAR, 0}},
    {"B.5", {"OUTPUT6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"B.6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"OUTPUT7", 7, leaf::T_CONST, F_CONST}},
    {"B.5", {"B.7", 7, leaf::T_CONST, F_CONST}},
    {"B.5", {"C.6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"C.7", 7, leaf::T_CONST, F_CONST}},
};

constexpr SymbolEdits kEdits = {kRemoved, kChanged, kAdded};

}  // namespace q36_symbol_edits

inline constexpr auto q36_symbols =
    edit_symbols<edited_size(q33_sym_init, q36_symbol_edits::kEdits)>(q33_sym_init, q36_symbol_edits::kEdits);
inline constinit PredefinedEntries<q36_symbols> q36_symbol_entries = q36_symbols.entries(&q36_symbol_entries);
