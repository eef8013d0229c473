// Predefined symbols of the Q38 build, in load order: eight pins on each of
// the ports B and C by their names, the input and output pin variables, the
// direction bits, the bit variables, the master's port, byte and word
// variables, serial modes and clock constants, the pwm modes and the
// characters. The pin blocks are those of the Q41 parts, which share the
// pin layout; the rest are the master's.
#pragma once
#include <cstddef>
#include <iterator>

#include "chips/legacy/q31_symbols.h"
#include "chips/legacy/q33_symbols.h"
#include "chips/legacy/q41_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/symbol_rows.h"

namespace q38_symbol_rows {

// The direction bits of the eight pins, under both names, on codes 8-15:
// the Q31 part's.
inline constexpr auto &kDirections = q31_symbol_rows::kDirections;

}  // namespace q38_symbol_rows

inline constexpr auto q38_rows =
    join_rows(q41_symbol_rows::kPinNames, q41_symbol_rows::kInputPins, q41_symbol_rows::kOutputPins,
              q38_symbol_rows::kDirections, symbol_blocks::kBitVars0To15, q33_symbol_rows::kPortVars,
              q33_symbol_rows::kByteWordVars, q33_symbol_rows::kSerialModes, q33_symbol_rows::kClocks,
              symbol_blocks::kPwmModes, symbol_blocks::kCharacters);
inline constexpr auto &q38_sym_init = q38_rows.rows;
inline constexpr size_t q38_sym_init_count = std::size(q38_sym_init);
