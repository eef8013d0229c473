// Helpers of the legacy generation's tests: the Q33 build installed with a
// fresh image and the cursor after the program header, the fields in the
// notation of the statements, and a statement compiled through the parser
// against the fields and simulation-file lines it must write.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "chips/legacy/q33.h"
#include "emitter/emitter.h"
#include "legacy/parser.hpp"
#include "tests/unit/emitter_testing.h"
#include "tests/unit/scan_helpers.h"

namespace legacy_test {

constexpr int kHeaderBits = 19;

// The Q33 build with a whole image of zeros, no byte marked as data, the
// cursor after the program header.
inline void reset() {
  install(q33);
  reset_emitter();
  next = kHeaderBits;
  memset(MEMCOPY, 0, sizeof MEMCOPY);
}

// ---- The fields in the notation of the statements ----

inline std::string tok(int token) { return bits(static_cast<uint32_t>(token), 5); }
inline std::string konst(uint32_t v) {
  if (v < 2) return "00" + bits(v, 1);
  if (v < 16) return "01" + bits(v, 4);
  if (v < 256) return "10" + bits(v, 8);
  return "11" + bits(v, 16);
}
inline std::string cv(uint32_t constant) { return "1" + konst(constant); }
inline std::string cvar(int code) { return "0" + bits(static_cast<uint32_t>(code), 6); }
inline std::string var(int code) { return bits(static_cast<uint32_t>(code), 6); }
inline std::string op(int code) { return bits(static_cast<uint32_t>(code), 4); }
inline std::string label(int address) { return bits(static_cast<uint32_t>(address), 11); }
inline const std::string kOne = "1", kZero = "0";

// ---- A statement and what it writes ----

struct StatementCase {
  const char *name;
  const char *source;
  std::string fields;  // every bit after the header
  const char *sim;     // the simulation file's lines, nullptr: not checked
};

inline void PrintTo(const StatementCase &c, std::ostream *os) { *os << c.name; }

inline std::string case_name(const testing::TestParamInfo<StatementCase> &info) { return info.param.name; }

// The statement, alone on its line, compiles to its fields after the header
// and, where given, its simulation-file lines.
inline void expect_statement(const StatementCase &c) {
  SimCapture sim;
  scan_test::start(std::string(c.source) + "\n");
  ASSERT_EQ(leg_parse(), 0);
  EXPECT_EQ(image_bits(kHeaderBits, next), c.fields);
  if (c.sim) {
    EXPECT_EQ(sim.text(), c.sim);
  }
}

// A table of statements, each from the fresh Q33 build.
class StatementTest : public testing::TestWithParam<StatementCase> {
 protected:
  void SetUp() override { reset(); }
};

}  // namespace legacy_test
