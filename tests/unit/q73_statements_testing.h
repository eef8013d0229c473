// Compiling a source in memory with a Q73 build, and the fields of its
// program bits with the parts' 7-bit variable codes.
#pragma once
#include <cstdint>
#include <string>

#include "chips/extended/q73.h"
#include "tests/unit/ext_fields.h"
#include "tests/unit/run_ends.h"

namespace q73_fields {

using ext_fields::Case;
using ext_fields::compile_here;
using ext_fields::k;
using ext_fields::kHW0;
using ext_fields::kHW1;
using ext_fields::kStart;
using ext_fields::Noted;
using ext_fields::op;
using ext_fields::Refused;
using ext_fields::tok;
using ext_test::bits;

inline std::string v7(int code) { return bits(code, 7); }     // variable code
inline std::string cv7(int code) { return "0" + v7(code); }  // variable operand

// Variable codes of the parts.
constexpr int kB0 = 34, kB1 = 35, kW0 = 50, kW1 = 114;
constexpr int kPtr = 96;

// The Q73 build with its symbols loaded (a process loads its symbols once).
class Test : public testing::Test {
 protected:
  void SetUp() override {
    ext_test::reset();
    install(q73);
    scan_test::load_symbols();
  }
};

// The program bits of a source's statements, from a fresh image, in the build.
inline std::string compile_in(const ExtendedChip &chip, const std::string &source) {
  ext_test::reset();
  install(chip);
  scan_test::load_symbols();
  return compile_here(source);
}

inline std::string compile73(const std::string &source) { return compile_in(q73, source); }

// Each source in both builds.
inline void expect_fields73(std::span<const Case> cases) {
  for (const Case &test : cases) {
    SCOPED_TRACE(test.source);
    EXPECT_EQ(compile_in(q73, test.source), test.fields);
    EXPECT_EQ(compile_in(q73b, test.source), test.fields);
  }
}

inline void expect_sim_lines73(std::span<const Noted> cases) {
  for (const Noted &test : cases) {
    SCOPED_TRACE(test.source);
    ext_test::SimCapture sim;
    compile73(test.source);
    EXPECT_EQ(sim.text(), test.sim);
  }
}

inline void expect_refusals73(std::span<const Refused> cases) {
  for (const Refused &test : cases) {
    SCOPED_TRACE(test.source);
    for (const ExtendedChip *chip : {&q73, &q73b})
      EXPECT_RUN_ENDS(compile_in(*chip, test.source), 1, scan_test::literally("Error: " + test.message + "\n"));
  }
}

}  // namespace q73_fields
