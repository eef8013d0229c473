// The fields of the extended generation's program bits as texts of '0' and
// '1', for tests that build a statement's expected bits from the command
// layouts, the compile of a source in memory, and the checks of a table of
// sources and their fields, simulation lines or refusals.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "emitter/emitter.h"
#include "extended/parser.hpp"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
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
// A further operand of a let command and its operator.
inline std::string more(const std::string &operand, int code) { return "1" + operand + op(code); }
inline std::string b(int bit) { return bit ? "1" : "0"; }

// Variable codes.
constexpr int kB0 = 34, kB1 = 35, kB2 = 36, kW0 = 50, kW1 = 52;
constexpr int kHW0 = 113, kHW1 = 115;  // the first two bracket temporaries

// The program bits of a source's statements, on the image and records as
// they stand.
inline std::string compile_here(const std::string &source) {
  scan_test::start(source);
  ext_parse();
  return ext_test::image_bits(kStart, next);
}

// The program bits of a source's statements, from a fresh image.
inline std::string compile(const std::string &source) {
  ext_test::reset();
  scan_test::load_symbols();
  return compile_here(source);
}

// A source and the program bits it compiles to.
struct Case {
  const char *source;
  std::string fields;
};

inline void expect_fields(const Case &test) {
  SCOPED_TRACE(test.source);
  EXPECT_EQ(compile(test.source), test.fields);
}

inline void expect_fields(std::span<const Case> cases) {
  for (const Case &test : cases) expect_fields(test);
}

// A source and the simulation lines it writes.
struct Noted {
  const char *source;
  std::string sim;
};

// Each source compiled from a fresh image writes its lines to the
// simulation file.
inline void expect_sim_lines(std::span<const Noted> cases) {
  for (const Noted &test : cases) {
    SCOPED_TRACE(test.source);
    ext_test::SimCapture sim;
    compile(test.source);
    EXPECT_EQ(sim.text(), test.sim);
  }
}

// A source and the message it is refused with.
struct Refused {
  std::string source;
  std::string message;
};

// The compile from a fresh image ends with the error line of the message.
inline void expect_refusal(const std::string &source, const std::string &message) {
  SCOPED_TRACE(source.size() > 80 ? source.substr(0, 40) + "..." : source);
  EXPECT_RUN_ENDS(compile(source), 1, scan_test::literally("Error: " + message + "\n"));
}

inline void expect_refusals(std::span<const Refused> cases) {
  for (const Refused &test : cases) expect_refusal(test.source, test.message);
}

}  // namespace ext_fields
