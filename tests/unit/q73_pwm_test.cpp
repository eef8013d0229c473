// The Q73 builds' pulse, PWM and sound statements: the two PWM channels 1
// and 2, the registers reached by peek and poke, built-in tune 1, ultra's
// scale, and the refusals of pwm, ultra with one pin and the stepping
// pointers as random's destination.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/q73_statements_testing.h"

namespace {

using namespace q73_fields;

// Register accesses: a peek into a variable code, a poke of a constant or a
// variable code, each closed by a 0 bit.
std::string peek(int reg, int code) { return tok(46) + k(reg) + v7(code) + "0"; }
std::string poke(int reg, int value) { return tok(47) + k(reg) + k(value) + "0"; }
std::string poke_code(int reg, int code) { return tok(47) + k(reg) + cv7(code) + "0"; }

// The seven commands of a duty statement for duty operand field X.
std::string duty_sequence(int control, int duty_reg, int mask, const std::string &x) {
  return peek(control, kHW0) +                                                           // h_w0 = control
         tok(21) + k(mask) + v7(kHW0) + op(9) + "0" +                                    // and mask
         tok(21) + x + v7(kHW1) + op(1) + "1" + k(3) + op(9) + "1" + k(16) + op(4) + "0" +  // x and 3 * 16
         tok(21) + cv7(kHW1) + v7(kHW0) + op(11) + "0" +                                 // h_w0 or h_w1
         tok(21) + x + v7(kHW1) + op(1) + "1" + k(4) + op(7) + "0" +                      // h_w1 = x / 4
         poke_code(duty_reg, kHW1) + poke_code(control, kHW0);
}

std::string pwmout(const std::string &pin, const std::string &a, const std::string &b) {
  return tok(54) + pin + a + b + "0";
}

class Q73Pwm : public q73_fields::Test {};

TEST_F(Q73Pwm, PwmoutOnTheTwoChannels) {
  const Case cases[] = {
      {"pwmout 1, off\n", pwmout(k(1), k(0), k(0))},
      {"pwmout 2, 100, 50\n", pwmout(k(2), k(100), k(50))},
      // A pin in a variable is not tested.
      {"pwmout b1, 100, 50\n", pwmout(cv7(kB1), k(100), k(50))},
      {"pwmout portc 2, 100, 50\n", pwmout(k(2), k(100), k(50))},
      // The divider goes to register 18 whatever the channel.
      {"pwmout pwmdiv4, 1, 100, w1\n", pwmout(k(1), k(100), cv7(kW1)) + poke(18, 5)},
      {"pwmout pwmdiv16, b0, 100, 50\n", pwmout(cv7(kB0), k(100), k(50)) + poke(18, 6)},
      {"pwmout pwmdiv16, 1\n", poke(18, 6)},
      {"pwmout pwmdiv4, 2\n", poke(18, 5)},
      {"hpwm pwmdiv4, 1, 2, 3, 4, b0\n", tok(54) + k(1) + k(2) + k(3) + "1" + k(4) + cv7(kB0) + poke(18, 5)},
      {"hpwm pwmdiv16, 0, 0, 1, 150, 5\n", tok(54) + k(0) + k(0) + k(1) + "1" + k(150) + k(5) + poke(18, 6)},
      {"hpwm 1, 2, 3, 4, 5\n", tok(54) + k(1) + k(2) + k(3) + "1" + k(4) + k(5)},
  };
  expect_fields73(cases);
}

TEST_F(Q73Pwm, DutySequences) {
  const Case cases[] = {
      {"pwmduty 1, b0\n", duty_sequence(29, 27, 15, cv7(kB0))},
      {"pwmduty 2, 512\n", duty_sequence(23, 21, 15, k(512))},
      {"hpwmduty b0\n", duty_sequence(23, 21, 207, cv7(kB0))},
  };
  expect_fields73(cases);
}

// The register accesses record the statement's line, the opening peek
// through the keyword.
TEST_F(Q73Pwm, RegisterAccessesRecordTheLine) {
  std::string fields = compile73("\nhpwmduty b0\n");
  EXPECT_EQ(LINE[kStart], 2);
  EXPECT_EQ(LINE[kStart + static_cast<int>(fields.size() - poke_code(23, kHW0).size())], 2);
  compile73("\n\npwmout pwmdiv4, 1, 99, 200\n");
  EXPECT_EQ(LINE[kStart + static_cast<int>(pwmout(k(1), k(99), k(200)).size())], 3);
}

TEST_F(Q73Pwm, SimulationLines) {
  const Noted cases[] = {
      {"pwmout 2, 100, 50\n", "\n0\tpwmout\t2\t100\t50"},
      {"pwmout portc 2, 100, 50\n", "\n0\tpwmout\t2\t100\t50"},
      {"pwmout 1, off\n", "\n0\tpwmout\t1\t0\t0"},
      // The line names register 202, the poke writes register 18.
      {"pwmout pwmdiv16, 1\n", "\n0\tpokesfr\t202\t6"},
      {"pwmout pwmdiv4, 2\n", "\n0\tpokesfr\t202\t5"},
      {"pwmout pwmdiv4, 2, 100, 50\n", "\n0\tpwmout\t2\t100\t50"},
      {"pwmduty 1, b0\n", "\n0\tpwmouta\t1\tB0"},
      {"pwmduty 2, 200\n", "\n0\tpwmouta\t2\t200"},
      {"hpwmduty w1\n", "\n0\thpwma\tW1"},
      {"ultra 1, 2, b0\n", "\n0\tultra\t1\tB0"},
      {"play 0, 1\n", "\n0\tplay\t0\t1"},
      {"random @ptr\n", "\n0\trandom\tATPTR"},
  };
  expect_sim_lines73(cases);
}

TEST_F(Q73Pwm, UltraScale) {
  // A pulsout of 2 on the trigger, a pulsin of the echo's high level into
  // h_w0, then var = h_w0 max 1479 * 10 / 58.
  const std::string scale = op(1) + "1" + k(1479) + op(15) + "1" + k(10) + op(4) + "1" + k(58) + op(7) + "0";
  const Case cases[] = {
      {"ultra 1, 2, b0\n", tok(8) + k(1) + k(2) + tok(9) + k(2) + k(1) + v7(kHW0) + tok(21) + cv7(kHW0) +
                               v7(kB0) + scale},
      {"ultra b1, 2, w1\n", tok(8) + cv7(kB1) + k(2) + tok(9) + k(2) + k(1) + v7(kHW0) + tok(21) +
                                cv7(kHW0) + v7(kW1) + scale},
  };
  expect_fields73(cases);
}

TEST_F(Q73Pwm, BuiltInTunes) {
  auto notes = [](int tempo, const uint8_t *values, size_t count) {
    std::string out = k(static_cast<uint32_t>(tempo));
    for (size_t i = 0; i < count; i++) out += (i ? "1" : "") + k(values[i]);
    return out + "0";
  };
  ASSERT_EQ(std::size(q73_statements::tune1), 45u);
  const ext::BuiltInTune &two = q74_statements::tunes[0], &three = q74_statements::tunes[1];
  const Case cases[] = {
      {"play 0, 1\n", tok(53) + k(0) + notes(3, q73_statements::tune1, std::size(q73_statements::tune1))},
      {"play 0, 2\n", tok(53) + k(0) + notes(two.tempo, two.notes, two.count)},
      {"play b0, 3\n", tok(53) + cv7(kB0) + notes(three.tempo, three.notes, three.count)},
      {"play 0, 0\n", tok(52) + k(0) + k(0)},
      {"play 0, b1\n", tok(52) + k(0) + cv7(kB1)},
  };
  expect_fields73(cases);
}

TEST_F(Q73Pwm, Random) {
  const Case cases[] = {
      {"random b0\n", tok(16) + v7(kB0)},
      {"random @ptr\n", tok(16) + v7(kPtr)},
  };
  expect_fields73(cases);
}

TEST_F(Q73Pwm, Refusals) {
  constexpr char kInvalidPin[] = "Invalid pwmout pin (use 1 or 2)!";
  constexpr char kDiv64[] = "'pwmdiv64' not supported by this chip";
  const Refused cases[] = {
      {"pwmout 0, off\n", kInvalidPin},
      {"pwmout 3, 100, 50\n", kInvalidPin},
      {"pwmout portc 5, 100, 50\n", kInvalidPin},
      {"pwmout pwmdiv4, 9, 100, 50\n", kInvalidPin},
      {"pwmout pwmdiv16, 0\n", kInvalidPin},
      {"pwmout pwmdiv4, 3\n", kInvalidPin},
      {"pwmduty 3, 200\n", kInvalidPin},
      {"pwmduty 0, b0\n", kInvalidPin},
      {"pwmout pwmdiv64, 1\n", kDiv64},
      {"pwmout pwmdiv64, 1, 100, 50\n", kDiv64},
      {"hpwm pwmdiv64, 1, 2, 3, 4, 5\n", kDiv64},
      {"ultra 1, b0\n", "'ultra' command not supported by this chip!"},
      {"pwm 1, 100, 5\n", "'pwm' command not supported by this chip!"},
      {"random @ptrinc\n", "@ptrinc cannot be used as destination variable!"},
      {"random @ptrdec\n", "@ptrdec cannot be used as destination variable!"},
  };
  expect_refusals73(cases);
}

}  // namespace
