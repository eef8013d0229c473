// The Q73 builds' interrupt and pin statements: setint without its port
// operand and on port C only, high portc and low portc with their lists,
// input, output and reverse refused; the other pin statements the master's.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/q73_statements_testing.h"

namespace {

using namespace q73_fields;

class Q73Pins : public q73_fields::Test {};

TEST_F(Q73Pins, SetintEndsWithoutAPortOperand) {
  const std::string setint = tok(60);
  const Case cases[] = {
      // Value, mask, the form bit and the setint bit: 16 bits.
      {"setint 1, 1\n", setint + k(1) + k(1) + "0" + "0"},
      {"setint 1, 1, C\n", setint + k(1) + k(1) + "0" + "0"},
      {"setint and 1, 1, c\n", setint + k(1) + k(1) + "0" + "0"},
      {"setint b0, 3\n", setint + cv7(kB0) + k(3) + "0" + "0"},
      {"setint not 1, 255\n", setint + k(1) + k(255) + "1" + "0"},
      {"setint not 1, 255, C\n", setint + k(1) + k(255) + "1" + "0"},
      // The or form: the value inverted in 8 bits.
      {"setint or 3, 3\n", setint + k(252) + k(3) + "1" + "0"},
      {"setint or 3, 3, C\n", setint + k(252) + k(3) + "1" + "0"},
      {"setint off\n", setint + k(0) + k(0) + "0" + "0"},
      // setintflags as in the master.
      {"setintflags 1, 1\n", setint + k(1) + k(1) + "0" + "1"},
      {"setintflags off\n", setint + k(0) + k(0) + "0" + "1"},
  };
  expect_fields73(cases);
  EXPECT_EQ(compile73("setint 1, 1\nsetint off\n").size(), 16u + 16u);
  EXPECT_EQ(use_interrupt, 2);
}

TEST_F(Q73Pins, SetintLinesKeepThePort) {
  const Noted cases[] = {
      {"setint 1, 1\n", "\n0\tsetint\t1\t1\t2"},
      {"setint 1, 1, C\n", "\n0\tsetint\t1\t1\t2"},
      {"setint not b0, 3, c\n", "\n0\tsetintnot\tB0\t3\t2"},
      {"setint off\n", "\n0\tsetint\t0\t0\t2"},
  };
  expect_sim_lines73(cases);
}

TEST_F(Q73Pins, PortcCommands) {
  const std::string portc = tok(2);
  const Case cases[] = {
      {"high portc 1, 2\n", portc + k(1) + "1" + portc + k(2) + "1"},
      {"low portc 0, 7\n", portc + k(0) + "0" + portc + k(7) + "0"},
      // outpinsc is another word for portc; the pin is not range-tested.
      {"high outpinsc 9\n", portc + k(9) + "1"},
      {"low outpinsc b0, b1\n", portc + cv7(kB0) + "0" + portc + cv7(kB1) + "0"},
      // After a port C list the other pin lists are the master's.
      {"high portc 1\nhigh 1, 2\n", portc + k(1) + "1" + tok(0) + k(1) + tok(0) + k(2)},
      {"low portc 1\ntoggle 3, 4\n", portc + k(1) + "0" + tok(4) + k(3) + tok(4) + k(4)},
      {"switch off 5, 6\n", tok(1) + k(5) + tok(1) + k(6)},
      {"high portb 5, 6\n", tok(0) + k(5) + tok(0) + k(6)},
  };
  expect_fields73(cases);
}

TEST_F(Q73Pins, PortcLinesAndRecords) {
  const Noted cases[] = {
      {"high portc 1, 2\n", "\n0\thigh_c\t1\n0\thigh_c\t2"},
      {"low outpinsc 0, b1\n", "\n0\tlow_c\t0\n0\tlow_c\tB1"},
  };
  expect_sim_lines73(cases);
  // Every command of the list records the keyword's line.
  compile73("\n\nlow portc 0, 7\n");
  EXPECT_EQ(LINE[kStart], 3);
  EXPECT_EQ(LINE[kStart + static_cast<int>((tok(2) + k(0) + "0").size())], 3);
}

TEST_F(Q73Pins, Refusals) {
  constexpr char kPortC[] = "setint may only be used on port C on Q73!";
  const Refused cases[] = {
      {"setint 1, 1, A\n", kPortC},
      {"setint and 1, 1, B\n", kPortC},
      {"setint not 1, 1, D\n", kPortC},
      {"setint or 1, 1, A\n", kPortC},
      {"input 1\n", "'Input' command not supported by this chip!"},
      {"output 1, 2\n", "'Output' command not supported by this chip!"},
      {"reverse 3\n", "'Reverse' command not supported by this chip!"},
      {"high portc pin3\n", "This command requires '3' not the variable 'pin3'!"},
      {"low portc 1, pin0\n", "This command requires '0' not the variable 'pin0'!"},
  };
  expect_refusals73(cases);
}

}  // namespace
