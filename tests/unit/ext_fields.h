// The fields of the extended generation's program bits as texts of '0' and
// '1', for tests that build a statement's expected bits from the command
// layouts, and the compile of a source in memory.
#pragma once
#include <cstdint>
#include <string>

#include "emitter/emitter.h"
#include "extended/parser.hpp"
#include "tests/unit/ext_testing.h"
#include "tests/unit/scan_helpers.h"

namespace ext_fields {

using ext_test::bits;

constexpr int kStart = 23;  // the first program bit

inline std::string tok(int token) { return bits(token, 6); }
// A constant field: the size class, then 1, 4, 8 or 16 value bits.
inline std::string c(uint32_t value) {
  if (value < 2) return "00" + bits(value, 1);
  if (value < 16) return "01" + bits(value, 4);
  if (value < 256) return "10" + bits(value, 8);
  return "11" + bits(value, 16);
}
inline std::string k(uint32_t value) { return "1" + c(value); }  // constant operand
inline std::string v(int code) { return bits(code, 8); }         // variable code
inline std::string cv(int code) { return "0" + v(code); }        // variable operand
inline std::string op(int code) { return bits(code, 5); }        // let operator
inline std::string b(int bit) { return bit ? "1" : "0"; }

// Variable codes.
constexpr int kB0 = 34, kB1 = 35, kB2 = 36, kW0 = 50, kW1 = 52;
constexpr int kHW0 = 113, kHW1 = 115;  // the first two bracket temporaries

// The program bits of a source's statements, from a fresh image.
inline std::string compile(const std::string &source) {
  ext_test::reset();
  scan_test::load_symbols();
  scan_test::start(source);
  ext_parse();
  return ext_test::image_bits(kStart, next);
}

}  // namespace ext_fields
