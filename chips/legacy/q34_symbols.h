// Predefined symbols of the Q34 build (the 18-pin part), in load order: the
// pins by name, the input and output pin variables, the direction and bit
// variables, the port variables, the master's byte and word variables, its
// serial modes at 4, 8 and 16 MHz, the 300 baud modes, the pwm modes and the
// characters. The part has no clock constants, no 4800 baud modes at 4 MHz
// and no pins 3 to 5 on its input side.
#pragma once
#include <cstddef>
#include <iterator>

#include "chips/legacy/q31_symbols.h"
#include "chips/legacy/q33_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/symbol_rows.h"

namespace q34_symbol_rows {

// Count rows of a block from its row first, as a block of their own.
template <size_t First, size_t Count, size_t N>
constexpr JoinedRows<sym_init_entry, Count> slice(const sym_init_entry (&block)[N]) {
  static_assert(First + Count <= N);
  JoinedRows<sym_init_entry, Count> rows{};
  for (size_t i = 0; i < Count; i++) rows.rows[i] = block[First + i];
  return rows;
}

// The pins by name: INPUTn a variable, C.n, B.n and OUTPUTn constants.
inline constexpr sym_init_entry kPinNames[] = {
    {"INPUT0", 0, leaf::T_VAR, 0},          {"C.0", 0, leaf::T_CONST, F_CONST},
    {"INPUT1", 1, leaf::T_VAR, 0},          {"INPUT2", 2, leaf::T_VAR, 0},
    {"C.1", 1, leaf::T_CONST, F_CONST},     {"C.2", 2, leaf::T_CONST, F_CONST},
    {"OUTPUT4", 4, leaf::T_CONST, F_CONST}, {"B.4", 4, leaf::T_CONST, F_CONST},
    {"OUTPUT5", 5, leaf::T_CONST, F_CONST}, {"B.5", 5, leaf::T_CONST, F_CONST},
    {"OUTPUT6", 6, leaf::T_CONST, F_CONST}, {"B.6", 6, leaf::T_CONST, F_CONST},
    {"OUTPUT7", 7, leaf::T_CONST, F_CONST}, {"B.7", 7, leaf::T_CONST, F_CONST},
    {"INPUT6", 6, leaf::T_VAR, 0},          {"INPUT7", 7, leaf::T_VAR, 0},
    {"C.6", 6, leaf::T_CONST, F_CONST},     {"C.7", 7, leaf::T_CONST, F_CONST},
    {"OUTPUT0", 0, leaf::T_CONST, F_CONST}, {"OUTPUT1", 1, leaf::T_CONST, F_CONST},
    {"OUTPUT2", 2, leaf::T_CONST, F_CONST}, {"OUTPUT3", 3, leaf::T_CONST, F_CONST},
    {"B.0", 0, leaf::T_CONST, F_CONST},     {"B.1", 1, leaf::T_CONST, F_CONST},
    {"B.2", 2, leaf::T_CONST, F_CONST},     {"B.3", 3, leaf::T_CONST, F_CONST},
};

// The input pin variables and the output pin variables.
inline constexpr sym_init_entry kPinVars[] = {
    {"PIN0", 0, leaf::T_VAR, 0},    {"PINC.0", 0, leaf::T_VAR, 0},  {"PIN1", 1, leaf::T_VAR, 0},
    {"PIN2", 2, leaf::T_VAR, 0},    {"PINC.1", 1, leaf::T_VAR, 0},  {"PINC.2", 2, leaf::T_VAR, 0},
    {"PIN6", 6, leaf::T_VAR, 0},    {"PIN7", 7, leaf::T_VAR, 0},    {"PINC.6", 6, leaf::T_VAR, 0},
    {"PINC.7", 7, leaf::T_VAR, 0},  {"OUTPIN0", 0, leaf::T_VAR, 0}, {"OUTPIN1", 1, leaf::T_VAR, 0},
    {"OUTPIN2", 2, leaf::T_VAR, 0}, {"OUTPIN3", 3, leaf::T_VAR, 0}, {"OUTPIN4", 4, leaf::T_VAR, 0},
    {"OUTPIN5", 5, leaf::T_VAR, 0}, {"OUTPIN6", 6, leaf::T_VAR, 0}, {"OUTPIN7", 7, leaf::T_VAR, 0},
};

// The Q31 part's port variables without its second names of the output and
// input ports: PINS, DIRS, PINSC, DIRSC, OUTPINSB.
inline constexpr auto kPortVars = slice<0, 5>(q31_symbol_rows::kPortVars);

// The 300 baud modes at 4 MHz with their equals at 8 and 16 MHz, as on the
// Q31 part.
inline constexpr auto kSlowSerialModes = slice<6, 8>(q31_symbol_rows::kMoreSerialModes);

}  // namespace q34_symbol_rows

inline constexpr auto q34_rows =
    join_rows(q34_symbol_rows::kPinNames, q34_symbol_rows::kPinVars, q31_symbol_rows::kDirections,
              symbol_blocks::kBitVars0To15, q34_symbol_rows::kPortVars.rows, q33_symbol_rows::kByteWordVars,
              q31_symbol_rows::kSerialModes.rows, q34_symbol_rows::kSlowSerialModes.rows, symbol_blocks::kPwmModes,
              symbol_blocks::kCharacters);
inline constexpr auto &q34_sym_init = q34_rows.rows;
inline constexpr size_t q34_sym_init_count = std::size(q34_sym_init);
static_assert(q34_sym_init_count == 146);
