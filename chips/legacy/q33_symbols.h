// Predefined symbols of the Q33 build, in load order: the variables with
// their 6-bit variable codes, then the constants (pins, serial modes,
// frequencies, pwm modes and characters). The legacy generation's master
// table, whose blocks the other legacy chips' tables share or edit. The blocks that other
// masters' tables share are named from chips/symbol_blocks.h.
#pragma once
#include <cstddef>
#include <iterator>

#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/symbol_rows.h"

namespace q33_symbol_rows {

// The input pins and the output pins.
inline constexpr sym_init_entry kPins[] = {
    {"INPUT0", 0, leaf::T_VAR, 0},
    {"INPUT1", 1, leaf::T_VAR, 0},
    {"INPUT2", 2, leaf::T_VAR, 0},
    {"INPUT3", 3, leaf::T_VAR, 0},
    {"INPUT4", 4, leaf::T_VAR, 0},
    {"PIN0", 0, leaf::T_VAR, 0},
    {"PINC.0", 0, leaf::T_VAR, 0},
    {"PIN1", 1, leaf::T_VAR, 0},
    {"PIN2", 2, leaf::T_VAR, 0},
    {"PINC.1", 1, leaf::T_VAR, 0},
    {"PINC.2", 2, leaf::T_VAR, 0},
    {"PIN3", 3, leaf::T_VAR, 0},
    {"PIN4", 4, leaf::T_VAR, 0},
    {"PINC.3", 3, leaf::T_VAR, 0},
    {"PINC.4", 4, leaf::T_VAR, 0},
    {"PIN5", 5, leaf::T_VAR, 0},
    {"PINC.5", 5, leaf::T_VAR, 0},
    {"OUTPIN0", 0, leaf::T_VAR, 0},
    {"OUTPIN1", 1, leaf::T_VAR, 0},
    {"OUTPIN2", 2, leaf::T_VAR, 0},
    {"OUTPIN3", 3, leaf::T_VAR, 0},
    {"OUTPIN4", 4, leaf::T_VAR, 0},
    {"OUTPIN5", 5, leaf::T_VAR, 0},
};

// The port variables.
inline constexpr sym_init_entry kPortVars[] = {
    {"PINS", 32, leaf::T_VAR, 0},
    {"INFRA", 47, leaf::T_VAR, 0},
    {"PINSC", 32, leaf::T_VAR, 0},
    {"OUTPINSB", 32, leaf::T_VAR, 0},
};

// The byte variables B0-B13 and the words W0-W6 over them.
inline constexpr sym_init_entry kByteWordVars[] = {
    {"B0", 34, leaf::T_VAR, 0},
    {"B1", 35, leaf::T_VAR, 0},
    {"B2", 36, leaf::T_VAR, 0},
    {"B3", 37, leaf::T_VAR, 0},
    {"B4", 38, leaf::T_VAR, 0},
    {"B5", 39, leaf::T_VAR, 0},
    {"B6", 40, leaf::T_VAR, 0},
    {"B7", 41, leaf::T_VAR, 0},
    {"B8", 42, leaf::T_VAR, 0},
    {"B9", 43, leaf::T_VAR, 0},
    {"B10", 44, leaf::T_VAR, 0},
    {"B11", 45, leaf::T_VAR, 0},
    {"B12", 46, leaf::T_VAR, 0},
    {"B13", 47, leaf::T_VAR, 0},
    {"W0", 50, leaf::T_VAR, 0},
    {"W1", 52, leaf::T_VAR, 0},
    {"W2", 54, leaf::T_VAR, 0},
    {"W3", 56, leaf::T_VAR, 0},
    {"W4", 58, leaf::T_VAR, 0},
    {"W5", 60, leaf::T_VAR, 0},
    {"W6", 62, leaf::T_VAR, 0},
};

// The pin numbers.
inline constexpr sym_init_entry kPinNumbers[] = {
    {"C.0", 0, leaf::T_CONST, F_CONST},
    {"C.1", 1, leaf::T_CONST, F_CONST},
    {"C.2", 2, leaf::T_CONST, F_CONST},
    {"C.3", 3, leaf::T_CONST, F_CONST},
    {"OUTPUT4", 4, leaf::T_CONST, F_CONST},
    {"B.4", 4, leaf::T_CONST, F_CONST},
    {"OUTPUT5", 5, leaf::T_CONST, F_CONST},
    {"B.5", 5, leaf::T_CONST, F_CONST},
    {"C.4", 4, leaf::T_CONST, F_CONST},
    {"OUTPUT0", 0, leaf::T_CONST, F_CONST},
    {"OUTPUT1", 1, leaf::T_CONST, F_CONST},
    {"OUTPUT2", 2, leaf::T_CONST, F_CONST},
    {"OUTPUT3", 3, leaf::T_CONST, F_CONST},
    {"B.0", 0, leaf::T_CONST, F_CONST},
    {"B.1", 1, leaf::T_CONST, F_CONST},
    {"B.2", 2, leaf::T_CONST, F_CONST},
    {"B.3", 3, leaf::T_CONST, F_CONST},
};

// The serial modes at 4, 8 and 16 MHz.
inline constexpr sym_init_entry kSerialModes[] = {
    {"T2400", 0, leaf::T_CONST, F_CONST},
    {"T1200", 1, leaf::T_CONST, F_CONST},
    {"T600", 2, leaf::T_CONST, F_CONST},
    {"N2400", 4, leaf::T_CONST, F_CONST},
    {"N1200", 5, leaf::T_CONST, F_CONST},
    {"N600", 6, leaf::T_CONST, F_CONST},
    {"T2400_4", 0, leaf::T_CONST, F_CONST},
    {"T1200_4", 1, leaf::T_CONST, F_CONST},
    {"T600_4", 2, leaf::T_CONST, F_CONST},
    {"N2400_4", 4, leaf::T_CONST, F_CONST},
    {"N1200_4", 5, leaf::T_CONST, F_CONST},
    {"N600_4", 6, leaf::T_CONST, F_CONST},
    {"T4800_8", 0, leaf::T_CONST, F_CONST},
    {"T2400_8", 1, leaf::T_CONST, F_CONST},
    {"T1200_8", 2, leaf::T_CONST, F_CONST},
    {"N4800_8", 4, leaf::T_CONST, F_CONST},
    {"N2400_8", 5, leaf::T_CONST, F_CONST},
    {"N1200_8", 6, leaf::T_CONST, F_CONST},
    {"T9600_16", 0, leaf::T_CONST, F_CONST},
    {"T4800_16", 1, leaf::T_CONST, F_CONST},
    {"T2400_16", 2, leaf::T_CONST, F_CONST},
    {"N9600_16", 4, leaf::T_CONST, F_CONST},
    {"N4800_16", 5, leaf::T_CONST, F_CONST},
    {"N2400_16", 6, leaf::T_CONST, F_CONST},
    {"T4800", 3, leaf::T_CONST, F_CONST},
    {"N4800", 7, leaf::T_CONST, F_CONST},
    {"T4800_4", 3, leaf::T_CONST, F_CONST},
    {"T9600_8", 3, leaf::T_CONST, F_CONST},
    {"T19200_16", 3, leaf::T_CONST, F_CONST},
    {"N4800_4", 7, leaf::T_CONST, F_CONST},
    {"N9600_8", 7, leaf::T_CONST, F_CONST},
    {"N19200_16", 7, leaf::T_CONST, F_CONST},
};

// The clock frequencies.
inline constexpr sym_init_entry kClocks[] = {
    {"M4", 0, leaf::T_CONST, F_CONST},
    {"MDEFAULT", 0, leaf::T_CONST, F_CONST},
    {"M8", 1, leaf::T_CONST, F_CONST},
};

}  // namespace q33_symbol_rows

// Blocks join in the order given, and that order is the load order the symbol layout reads. The
// Q31 and Q32 tables copy the first 24 rows of kSerialModes by position (the 4, 8 and 16 MHz modes
// up to N2400_16), so the rows from T4800 on must stay at the end of that block. Inserting a row
// earlier would shift one of them into those parts' tables. kByteWordVars and kClocks are also
// joined by name into those tables, so edits to them reach those builds as well.
inline constexpr auto q33_rows =
    join_rows(q33_symbol_rows::kPins, symbol_blocks::kBitVars0To15, q33_symbol_rows::kPortVars,
              q33_symbol_rows::kByteWordVars, q33_symbol_rows::kPinNumbers, q33_symbol_rows::kSerialModes,
              q33_symbol_rows::kClocks, symbol_blocks::kPwmModes, symbol_blocks::kCharacters);
// A reference to the joined array, not a copy: lay_out_symbols in q33.h reads the rows through it,
// and q33_symbols, being constexpr, is laid out from them during compilation.
inline constexpr auto &q33_sym_init = q33_rows.rows;
// std::size takes the count from the array type, so it follows any edit to the blocks. Worked
// count: 23 pins, 4 port variables, 21 byte and word variables, 17 pin numbers, 32 serial modes
// and 3 clocks make 100 rows of this file's own. The shared bit-variable, pwm-mode and character
// blocks add 28: Q32's table asserts 146 rows, of which 118 are its other blocks. That gives 128
// rows here.
inline constexpr size_t q33_sym_init_count = std::size(q33_sym_init);
