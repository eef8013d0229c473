// Predefined symbols of the Q41 builds (Q41 and Q42 parts), in load order:
// eight pins on each of the ports B and C by their names, the input and
// output pin variables, the bit variables, the port variables with the
// keypad value, the master's byte and word variables and serial modes, the
// i2c settings, the pwm modes and the characters. The parts have no clock
// constants, and INFRA shares its code with KEYVALUE.
#pragma once
#include <cstddef>
#include <iterator>

#include "chips/legacy/q33_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/symbol_rows.h"

namespace q41_symbol_rows {

// The pins by name: INPUTn a variable, C.n, B.n and OUTPUTn constants.
inline constexpr sym_init_entry kPinNames[] = {
    {"INPUT0", 0, leaf::T_VAR, 0},       {"C.0", 0, leaf::T_CONST, F_CONST},
    {"INPUT1", 1, leaf::T_VAR, 0},       {"INPUT2", 2, leaf::T_VAR, 0},
    {"C.1", 1, leaf::T_CONST, F_CONST},  {"C.2", 2, leaf::T_CONST, F_CONST},
    {"INPUT3", 3, leaf::T_VAR, 0},       {"C.3", 3, leaf::T_CONST, F_CONST},
    {"OUTPUT4", 4, leaf::T_CONST, F_CONST}, {"B.4", 4, leaf::T_CONST, F_CONST},
    {"OUTPUT5", 5, leaf::T_CONST, F_CONST}, {"B.5", 5, leaf::T_CONST, F_CONST},
    {"OUTPUT6", 6, leaf::T_CONST, F_CONST}, {"B.6", 6, leaf::T_CONST, F_CONST},
    {"OUTPUT7", 7, leaf::T_CONST, F_CONST}, {"B.7", 7, leaf::T_CONST, F_CONST},
    {"INPUT4", 4, leaf::T_VAR, 0},       {"INPUT5", 5, leaf::T_VAR, 0},
    {"INPUT6", 6, leaf::T_VAR, 0},       {"INPUT7", 7, leaf::T_VAR, 0},
    {"C.4", 4, leaf::T_CONST, F_CONST},  {"C.5", 5, leaf::T_CONST, F_CONST},
    {"C.6", 6, leaf::T_CONST, F_CONST},  {"C.7", 7, leaf::T_CONST, F_CONST},
    {"OUTPUT0", 0, leaf::T_CONST, F_CONST}, {"OUTPUT1", 1, leaf::T_CONST, F_CONST},
    {"OUTPUT2", 2, leaf::T_CONST, F_CONST}, {"OUTPUT3", 3, leaf::T_CONST, F_CONST},
    {"B.0", 0, leaf::T_CONST, F_CONST},  {"B.1", 1, leaf::T_CONST, F_CONST},
    {"B.2", 2, leaf::T_CONST, F_CONST},  {"B.3", 3, leaf::T_CONST, F_CONST},
};

// The input pin variables of ports B and C.
inline constexpr sym_init_entry kInputPins[] = {
    {"PIN0", 0, leaf::T_VAR, 0},   {"PINC.0", 0, leaf::T_VAR, 0}, {"PIN1", 1, leaf::T_VAR, 0},
    {"PIN2", 2, leaf::T_VAR, 0},   {"PINC.1", 1, leaf::T_VAR, 0}, {"PINC.2", 2, leaf::T_VAR, 0},
    {"PIN3", 3, leaf::T_VAR, 0},   {"PIN4", 4, leaf::T_VAR, 0},   {"PINC.3", 3, leaf::T_VAR, 0},
    {"PINC.4", 4, leaf::T_VAR, 0}, {"PIN5", 5, leaf::T_VAR, 0},   {"PINC.5", 5, leaf::T_VAR, 0},
    {"PIN6", 6, leaf::T_VAR, 0},   {"PIN7", 7, leaf::T_VAR, 0},   {"PINC.6", 6, leaf::T_VAR, 0},
    {"PINC.7", 7, leaf::T_VAR, 0},
};

// The output pin variables.
inline constexpr sym_init_entry kOutputPins[] = {
    {"OUTPIN0", 0, leaf::T_VAR, 0}, {"OUTPIN1", 1, leaf::T_VAR, 0}, {"OUTPIN2", 2, leaf::T_VAR, 0},
    {"OUTPIN3", 3, leaf::T_VAR, 0}, {"OUTPIN4", 4, leaf::T_VAR, 0}, {"OUTPIN5", 5, leaf::T_VAR, 0},
    {"OUTPIN6", 6, leaf::T_VAR, 0}, {"OUTPIN7", 7, leaf::T_VAR, 0},
};

// The port variables; the infrared and the keypad value are one variable.
inline constexpr sym_init_entry kPortVars[] = {
    {"PINS", 32, leaf::T_VAR, 0},     {"INFRA", 33, leaf::T_VAR, 0},    {"PINSC", 32, leaf::T_VAR, 0},
    {"OUTPINSB", 32, leaf::T_VAR, 0}, {"KEYVALUE", 33, leaf::T_VAR, 0},
};

// The i2c speeds at 4, 8 and 16 MHz under both spellings, and the address sizes.
inline constexpr sym_init_entry kI2c[] = {
    {"I2CSLOW", 9, leaf::T_CONST, F_CONST},     {"I2CFAST", 2, leaf::T_CONST, F_CONST},
    {"I2CSLOW4", 9, leaf::T_CONST, F_CONST},    {"I2CFAST4", 2, leaf::T_CONST, F_CONST},
    {"I2CSLOW8", 19, leaf::T_CONST, F_CONST},   {"I2CFAST8", 4, leaf::T_CONST, F_CONST},
    {"I2CSLOW16", 39, leaf::T_CONST, F_CONST},  {"I2CFAST16", 10, leaf::T_CONST, F_CONST},
    {"I2CSLOW_4", 9, leaf::T_CONST, F_CONST},   {"I2CFAST_4", 2, leaf::T_CONST, F_CONST},
    {"I2CSLOW_8", 19, leaf::T_CONST, F_CONST},  {"I2CFAST_8", 4, leaf::T_CONST, F_CONST},
    {"I2CSLOW_16", 39, leaf::T_CONST, F_CONST}, {"I2CFAST_16", 10, leaf::T_CONST, F_CONST},
    {"I2CBYTE", 0, leaf::T_CONST, F_CONST},     {"I2CWORD", 1, leaf::T_CONST, F_CONST},
};

}  // namespace q41_symbol_rows

inline constexpr auto q41_rows =
    join_rows(q41_symbol_rows::kPinNames, q41_symbol_rows::kInputPins, q41_symbol_rows::kOutputPins,
              symbol_blocks::kBitVars0To15, q41_symbol_rows::kPortVars, q33_symbol_rows::kByteWordVars,
              q33_symbol_rows::kSerialModes, q41_symbol_rows::kI2c, symbol_blocks::kPwmModes,
              symbol_blocks::kCharacters);
inline constexpr auto &q41_sym_init = q41_rows.rows;
inline constexpr size_t q41_sym_init_count = std::size(q41_sym_init);
