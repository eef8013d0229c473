// The Q41 builds' timing, power, analogue and assignment statements,
// compiled through the legacy parser with each build installed: the fields
// each statement writes from a chosen bit address, bit for bit, its
// simulation-file lines (never a note on the master part's firmware), and
// the statements the parts refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "chips/legacy/q41.h"
#include "emitter/emitter.h"
#include "tests/unit/legacy_testing.h"
#include "tests/unit/run_ends.h"

namespace {

using legacy_test::cv;
using legacy_test::cvar;
using legacy_test::kOne;
using legacy_test::kZero;
using legacy_test::op;
using legacy_test::tok;
using legacy_test::var;

// Variable codes of the Q41 builds.
constexpr int kBit3 = 19, kB0 = 34, kB1 = 35, kW0 = 50;
// The end address field of nap and sleep: the label width of these parts.
constexpr int kEndFieldBits = 14;
// A bit address high in the 2048-byte image, where an 11-bit field would
// lose the address's top bits.
constexpr int kHighBit = 15000;

std::string end_field(int address) { return bits(static_cast<uint32_t>(address), kEndFieldBits); }

struct Build {
  const char *name;
  const LegacyChip *chip;
};

const Build kBuilds[] = {{"q41", &q41}, {"q41b", &q41b}};

// The build with a fresh image and the cursor at `at` (0: after its header).
void reset(const LegacyChip &chip, int at) {
  install(chip);
  reset_emitter();
  next = at ? at : chip.emitter.program_start_bit;
  memset(MEMCOPY, 0, sizeof MEMCOPY);
}

// A statement, the bit address its first command starts at (0: after the
// header), and what it writes: its fields, given the start, and its
// simulation-file lines.
struct Case {
  const char *name;
  const char *source;
  int at;
  std::string (*fields)(int start);
  const char *sim;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case kCases[] = {
    // nap and sleep: the end address field holds the address after the
    // operand, 21 bits past the field's own for a small constant.
    {"nap", "nap 5", 0, [](int s) { return tok(28) + end_field(s + 5 + 14 + 7) + cv(5); }, "\n0\tnap\t5"},
    {"nap_high", "nap 5", kHighBit, [](int s) { return tok(28) + end_field(s + 5 + 14 + 7) + cv(5); }, nullptr},
    {"sleep_variable_high", "sleep b0", kHighBit,
     [](int s) { return tok(29) + end_field(s + 5 + 14 + 7) + cvar(kB0); }, "\n0\tsleep\tB0"},
    {"sleep_word", "sleep 1000", 0, [](int s) { return tok(29) + end_field(s + 5 + 14 + 19) + cv(1000); },
     nullptr},
    // The one-wire sensors on every pin, and no note.
    {"readtemp_3", "readtemp 3, b0", 0, [](int) { return tok(7) + cv(151) + cv(3) + var(kB0); },
     "\n0\treadtemp\t3\tB0"},
    {"readtemp12_3", "readtemp12 3, w0", 0, [](int) { return tok(7) + cv(147) + cv(3) + var(kW0); },
     "\n0\treadtemp12\t3\tW0"},
    {"readtemp12_7", "readtemp12 C.7, b1", 0, [](int) { return tok(7) + cv(147) + cv(7) + var(kB1); },
     "\n0\treadtemp12\t7\tB1"},
    {"readtemp_variable_pin", "readtemp b1, b0", 0, [](int) { return tok(7) + cv(151) + cvar(kB1) + var(kB0); },
     "\n0\treadtemp\tB1\tB0"},
    // The analogue inputs on pins 6 and 7.
    {"readadc_7", "readadc 7, b1", 0, [](int) { return tok(7) + cv(7) + kZero + var(kB1); },
     "\n0\treadadc\t7\tB1"},
    {"readadc10_6", "readadc10 6, w0", 0, [](int) { return tok(7) + cv(6) + kOne + var(kW0); },
     "\n0\treadadc10\t6\tW0"},
    // let with a bit variable: the master's line and command, no note.
    {"let_bit", "let b0 = bit3", 0, [](int) { return tok(10) + cvar(kBit3) + var(kB0); },
     "\n0\tassign\tB0\tBIT3"},
    {"let_negated_bit", "let w0 = - bit3", 0,
     [](int) { return tok(21) + cvar(kBit3) + var(kW0) + op(0) + kZero; }, "\n0\tassign_1\tW0\tBIT3"},
    {"assign_bit", "b0 = bit3", 0, [](int) { return tok(10) + cvar(kBit3) + var(kB0); }, "\n0\tassign\tB0\tBIT3"},
    {"let_chain_bit", "let b0 = bit3 + 1", 0,
     [](int) { return tok(21) + cvar(kBit3) + var(kB0) + op(1) + kOne + cv(1) + op(3) + kZero; },
     "\n0\tlet\tB0\tBIT3\t+\t1"},
};

class Q41Statement : public testing::TestWithParam<std::tuple<Build, Case>> {};

std::string test_name(const testing::TestParamInfo<std::tuple<Build, Case>> &info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

}  // namespace

TEST_P(Q41Statement, WritesItsFieldsAndLines) {
  const auto &[build, c] = GetParam();
  reset(*build.chip, c.at);
  int start = next;
  SimCapture sim;
  scan_test::start(std::string(c.source) + "\n");
  ASSERT_EQ(leg_parse(), 0);
  EXPECT_EQ(image_bits(start, next), c.fields(start));
  if (c.sim) {
    EXPECT_EQ(sim.text(), c.sim);
  }
}

INSTANTIATE_TEST_SUITE_P(Q41, Q41Statement, testing::Combine(testing::ValuesIn(kBuilds), testing::ValuesIn(kCases)),
                         test_name);

// The clock, brown-out and connection statements are refused once read; the
// pin variables stay refused as pin operands.
TEST(Q41Refusals, ClockPowerAndPinVariables) {
  struct Refused {
    const char *source;
    const char *message;
  };
  const Refused refused[] = {
      {"setfreq 2", "'setfreq' command not supported by this chip!"},
      {"setfreq b0", "'setfreq' command not supported by this chip!"},
      {"calibfreq 2", "'calibfreq' command not supported by this chip!"},
      {"calibfreq -2", "'calibfreq' command not supported by this chip!"},
      {"disablebod", "'disablebod' command not supported by this chip!"},
      {"enablebod", "'enablebod' command not supported by this chip!"},
      {"disconnect", "'disconnect' command not supported by this chip!"},
      {"reconnect", "'reconnect' command not supported by this chip!"},
      {"readadc pin7, b1", "This command requires '7' not the variable 'pin7'!"},
      {"readtemp pin3, b0", "This command requires '3' not the variable 'pin3'!"},
  };
  for (const Build &build : kBuilds) {
    for (const Refused &r : refused) {
      SCOPED_TRACE(std::string(build.name) + ": " + r.source);
      reset(*build.chip, 0);
      EXPECT_RUN_ENDS(
          {
            SimCapture sim;
            scan_test::start(std::string(r.source) + "\n");
            leg_parse();
          },
          1, scan_test::literally(r.message));
    }
  }
}
