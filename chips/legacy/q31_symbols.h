// Predefined symbols of the Q31 build (the 8-pin part), in load order: the
// pins by name, the input and output pin variables, the direction and bit
// variables, the port variables, the master's byte and word variables, its
// serial modes at 4, 8 and 16 MHz, the open serial modes, the 300 baud
// modes, the pwm modes and the characters. The part has no clock constants
// and no 4800 baud modes at 4 MHz.
#pragma once
#include <cstddef>
#include <iterator>

#include "chips/legacy/q33_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/symbol_rows.h"

namespace q31_symbol_rows {

// The pins by name: INPUTn a variable, C.n, B.4 and OUTPUTn constants. C.1
// to C.3 stand twice, with equal values.
inline constexpr sym_init_entry kPinNames[] = {
    {"INPUT1", 1, leaf::T_VAR, 0},          {"INPUT2", 2, leaf::T_VAR, 0},
    {"C.1", 1, leaf::T_CONST, F_CONST},     {"C.2", 2, leaf::T_CONST, F_CONST},
    {"INPUT3", 3, leaf::T_VAR, 0},          {"C.3", 3, leaf::T_CONST, F_CONST},
    {"OUTPUT4", 4, leaf::T_CONST, F_CONST}, {"B.4", 4, leaf::T_CONST, F_CONST},
    {"INPUT4", 4, leaf::T_VAR, 0},          {"C.4", 4, leaf::T_CONST, F_CONST},
    {"OUTPUT0", 0, leaf::T_CONST, F_CONST}, {"OUTPUT1", 1, leaf::T_CONST, F_CONST},
    {"OUTPUT2", 2, leaf::T_CONST, F_CONST}, {"OUTPUT3", 3, leaf::T_CONST, F_CONST},
    {"C.0", 0, leaf::T_CONST, F_CONST},     {"C.1", 1, leaf::T_CONST, F_CONST},
    {"C.2", 2, leaf::T_CONST, F_CONST},     {"C.3", 3, leaf::T_CONST, F_CONST},
};

// The input pin variables and the output pin variables.
inline constexpr sym_init_entry kPinVars[] = {
    {"PIN1", 1, leaf::T_VAR, 0},    {"PIN2", 2, leaf::T_VAR, 0},    {"PINC.1", 1, leaf::T_VAR, 0},
    {"PINC.2", 2, leaf::T_VAR, 0},  {"PIN3", 3, leaf::T_VAR, 0},    {"PIN4", 4, leaf::T_VAR, 0},
    {"PINC.3", 3, leaf::T_VAR, 0},  {"PINC.4", 4, leaf::T_VAR, 0},  {"OUTPIN0", 0, leaf::T_VAR, 0},
    {"OUTPIN1", 1, leaf::T_VAR, 0}, {"OUTPIN2", 2, leaf::T_VAR, 0}, {"OUTPIN4", 4, leaf::T_VAR, 0},
};

// The pin directions, by both names, on codes 8-15.
inline constexpr sym_init_entry kDirections[] = {
    {"DIR0", 8, leaf::T_VAR, 0},    {"DIR1", 9, leaf::T_VAR, 0},    {"DIR2", 10, leaf::T_VAR, 0},
    {"DIR3", 11, leaf::T_VAR, 0},   {"DIR4", 12, leaf::T_VAR, 0},   {"DIR5", 13, leaf::T_VAR, 0},
    {"DIR6", 14, leaf::T_VAR, 0},   {"DIR7", 15, leaf::T_VAR, 0},   {"DIRC.0", 8, leaf::T_VAR, 0},
    {"DIRC.1", 9, leaf::T_VAR, 0},  {"DIRC.2", 10, leaf::T_VAR, 0}, {"DIRC.3", 11, leaf::T_VAR, 0},
    {"DIRC.4", 12, leaf::T_VAR, 0}, {"DIRC.5", 13, leaf::T_VAR, 0}, {"DIRC.6", 14, leaf::T_VAR, 0},
    {"DIRC.7", 15, leaf::T_VAR, 0},
};

// The port variables: the pins and the directions, by all their names.
inline constexpr sym_init_entry kPortVars[] = {
    {"PINS", 32, leaf::T_VAR, 0},     {"DIRS", 33, leaf::T_VAR, 0},     {"PINSC", 32, leaf::T_VAR, 0},
    {"DIRSC", 33, leaf::T_VAR, 0},    {"OUTPINSB", 32, leaf::T_VAR, 0}, {"OUTPINSC", 32, leaf::T_VAR, 0},
    {"PINSB", 32, leaf::T_VAR, 0},
};

// The master's serial modes at 4, 8 and 16 MHz, without its 4800 baud modes.
constexpr size_t kSerialModeRows = 24;
inline constexpr auto kSerialModes = [] {
  JoinedRows<sym_init_entry, kSerialModeRows> rows{};
  for (size_t i = 0; i < kSerialModeRows; i++) rows.rows[i] = q33_symbol_rows::kSerialModes[i];
  return rows;
}();

// The open serial modes, and the 300 baud modes at 4 MHz with their equals
// at 8 and 16 MHz.
inline constexpr sym_init_entry kMoreSerialModes[] = {
    {"OT2400", 8, leaf::T_CONST, F_CONST},    {"OT1200", 9, leaf::T_CONST, F_CONST},
    {"ON2400", 12, leaf::T_CONST, F_CONST},   {"ON1200", 13, leaf::T_CONST, F_CONST},
    {"OT600", 10, leaf::T_CONST, F_CONST},    {"ON600", 14, leaf::T_CONST, F_CONST},
    {"T300", 3, leaf::T_CONST, F_CONST},      {"N300", 7, leaf::T_CONST, F_CONST},
    {"T300_4", 3, leaf::T_CONST, F_CONST},    {"T600_8", 3, leaf::T_CONST, F_CONST},
    {"T1200_16", 3, leaf::T_CONST, F_CONST},  {"N300_4", 7, leaf::T_CONST, F_CONST},
    {"N600_8", 7, leaf::T_CONST, F_CONST},    {"N1200_16", 7, leaf::T_CONST, F_CONST},
    {"OT300", 11, leaf::T_CONST, F_CONST},    {"ON300", 15, leaf::T_CONST, F_CONST},
};

}  // namespace q31_symbol_rows

inline constexpr auto q31_rows =
    join_rows(q31_symbol_rows::kPinNames, q31_symbol_rows::kPinVars, q31_symbol_rows::kDirections,
              symbol_blocks::kBitVars0To15, q31_symbol_rows::kPortVars, q33_symbol_rows::kByteWordVars,
              q31_symbol_rows::kSerialModes.rows, q31_symbol_rows::kMoreSerialModes, symbol_blocks::kPwmModes,
              symbol_blocks::kCharacters);
inline constexpr auto &q31_sym_init = q31_rows.rows;
inline constexpr size_t q31_sym_init_count = std::size(q31_sym_init);
static_assert(q31_sym_init_count == 142);
