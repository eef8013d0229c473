// Rows that several legacy chips add to the master's symbol table, each
// block after the master's row it follows: the pins 6 and 7, the outputs 6
// and 7, and the 300-baud serial modes; and the clock constants that these
// chips change.
#pragma once
#include "frontend/node.h"
#include "frontend/symbol_edits.h"

namespace legacy_symbol_rows {

// The input pins 6 and 7, each after the part's highest lower pin of its
// kind.
inline constexpr SymbolInsert kInputs6And7[] = {
    {"INPUT2", {"INPUT6", 6, leaf::T_VAR, 0}},   {"INPUT2", {"INPUT7", 7, leaf::T_VAR, 0}},
    {"PINC.2", {"PIN6", 6, leaf::T_VAR, 0}},     {"PINC.2", {"PIN7", 7, leaf::T_VAR, 0}},
    {"PINC.2", {"PINC.6", 6, leaf::T_VAR, 0}},   {"PINC.2", {"PINC.7", 7, leaf::T_VAR, 0}},
};

// The output pin variables 6 and 7.
inline constexpr SymbolInsert kOutpins6And7[] = {
    {"OUTPIN5", {"OUTPIN6", 6, leaf::T_VAR, 0}},
    {"OUTPIN5", {"OUTPIN7", 7, leaf::T_VAR, 0}},
};

// The outputs 6 and 7 on port B.
inline constexpr SymbolInsert kOutputsB6And7[] = {
    {"B.5", {"OUTPUT6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"B.6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"OUTPUT7", 7, leaf::T_CONST, F_CONST}},
    {"B.5", {"B.7", 7, leaf::T_CONST, F_CONST}},
};

// The pins 6 and 7 of port C, after port B's.
inline constexpr SymbolInsert kPortC6And7[] = {
    {"B.5", {"C.6", 6, leaf::T_CONST, F_CONST}},
    {"B.5", {"C.7", 7, leaf::T_CONST, F_CONST}},
};

// The 300-baud modes after the last of the 16 MHz modes.
inline constexpr SymbolInsert k300BaudModes[] = {
    {"N2400_16", {"T300", 3, leaf::T_CONST, F_CONST}},     {"N2400_16", {"N300", 7, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"T300_4", 3, leaf::T_CONST, F_CONST}},   {"N2400_16", {"T600_8", 3, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"T1200_16", 3, leaf::T_CONST, F_CONST}}, {"N2400_16", {"N300_4", 7, leaf::T_CONST, F_CONST}},
    {"N2400_16", {"N600_8", 7, leaf::T_CONST, F_CONST}},   {"N2400_16", {"N1200_16", 7, leaf::T_CONST, F_CONST}},
};

// The clock constants of the parts that run at 4 and 8 MHz.
inline constexpr sym_init_entry kClockConstants[] = {
    {"M4", 96, leaf::T_CONST, F_CONST},
    {"MDEFAULT", 96, leaf::T_CONST, F_CONST},
    {"M8", 112, leaf::T_CONST, F_CONST},
};

}  // namespace legacy_symbol_rows
