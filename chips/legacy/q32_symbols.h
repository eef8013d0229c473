// Predefined symbols of the Q32 build (the 8-pin part with 256 bytes), in
// load order: the Q31 part's pins by name, pin variables, directions and bit
// variables, its port variables in this part's order with the infrared
// variable, the master's byte and word variables, the Q31 part's serial
// modes, the master's clock constants, the pwm modes and the characters.
#pragma once
#include <cstddef>
#include <iterator>

#include "chips/legacy/q31_symbols.h"
#include "chips/legacy/q33_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/symbol_rows.h"

namespace q32_symbol_rows {

// The port variables, with the infrared receiver's on the code of b13.
inline constexpr sym_init_entry kPortVars[] = {
    {"OUTPINSC", 32, leaf::T_VAR, 0}, {"PINSB", 32, leaf::T_VAR, 0}, {"PINS", 32, leaf::T_VAR, 0},
    {"DIRS", 33, leaf::T_VAR, 0},     {"PINSC", 32, leaf::T_VAR, 0}, {"DIRSC", 33, leaf::T_VAR, 0},
    {"INFRA", 47, leaf::T_VAR, 0},    {"OUTPINSB", 32, leaf::T_VAR, 0},
};

}  // namespace q32_symbol_rows

inline constexpr auto q32_rows =
    join_rows(q31_symbol_rows::kPinNames, q31_symbol_rows::kPinVars, q31_symbol_rows::kDirections,
              symbol_blocks::kBitVars0To15, q32_symbol_rows::kPortVars, q33_symbol_rows::kByteWordVars,
              q31_symbol_rows::kSerialModes.rows, q31_symbol_rows::kMoreSerialModes, q33_symbol_rows::kClocks,
              symbol_blocks::kPwmModes, symbol_blocks::kCharacters);
inline constexpr auto &q32_sym_init = q32_rows.rows;
inline constexpr size_t q32_sym_init_count = std::size(q32_sym_init);
static_assert(q32_sym_init_count == 146);
