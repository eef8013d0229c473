// The extended generation's interrupt and pin statements: the fields of
// every setint and setintflags form and of the pin statements with their
// lists, built here from the command layouts; the interrupt requirement;
// the line records and simulation lines of a pin list; the refusals.
#include <gtest/gtest.h>

#include <string>

#include "emitter/records.h"
#include "tests/unit/ext_fields.h"

namespace {

using namespace ext_fields;

class ExtPinStatements : public ext_test::Test {};

// setint: value, mask, the form bit (1 for not and or), 0, the port operand
// (C without a port); setintflags: value, mask, the form bit, 1.
TEST_F(ExtPinStatements, SetintAndSetintflags) {
  const std::string setint = tok(60);
  const Case cases[] = {
      {"setint 1, 1\n", setint + k(1) + k(1) + "0" + "0" + k(2)},
      {"setint and %1, %1\n", setint + k(1) + k(1) + "0" + "0" + k(2)},
      {"setint 1, 1, c\n", setint + k(1) + k(1) + "0" + "0" + k(2)},
      {"setint 1, 1, d\n", setint + k(1) + k(1) + "0" + "0" + k(3)},
      {"setint b0, b1, b\n", setint + cv(kB0) + cv(kB1) + "0" + "0" + k(1)},
      {"setint and 2, 3, a\n", setint + k(2) + k(3) + "0" + "0" + k(0)},
      {"setint not 3, 5, a\n", setint + k(3) + k(5) + "1" + "0" + k(0)},
      {"setint not b0, 5\n", setint + cv(kB0) + k(5) + "1" + "0" + k(2)},
      // or: the value inverted, written as the not form.
      {"setint or 0x0F, 0xFF\n", setint + k(0xF0) + k(0xFF) + "1" + "0" + k(2)},
      {"setint or 300, 1, d\n", setint + k((300 ^ 255) & 255) + k(1) + "1" + "0" + k(3)},
      {"setint off\n", setint + k(0) + k(0) + "0" + "0" + k(2)},
      {"setint 0, 0\n", setint + k(0) + k(0) + "0" + "0" + k(2)},
      {"setintflags 1, 2\n", setint + k(1) + k(2) + "0" + "1"},
      {"setintflags and b0, 2\n", setint + cv(kB0) + k(2) + "0" + "1"},
      {"setintflags not 1, 2\n", setint + k(1) + k(2) + "1" + "1"},
      {"setintflags or 0x0F, 1\n", setint + k(0xF0) + k(1) + "1" + "1"},
      {"setintflags off\n", setint + k(0) + k(0) + "0" + "1"},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.source);
    EXPECT_EQ(compile(test.source), test.fields);
    EXPECT_EQ(use_interrupt, 1);
  }
}

// The requirement is recorded at the first operand, or at the word off.
TEST_F(ExtPinStatements, TheInterruptRequirementStandsAtTheFirstOperand) {
  compile("pause 1\nsetint  b0, 1\nsetintflags   off\n");
  EXPECT_EQ(use_interrupt, 2);
  ASSERT_EQ(next_fix_int, 2);
  EXPECT_EQ(lab_fix_int[0].line, 1);
  EXPECT_EQ(lab_fix_int[0].col, 8);
  EXPECT_EQ(lab_fix_int[1].line, 2);
  EXPECT_EQ(lab_fix_int[1].col, 14);
}

// The simulation line shows the or form's value as written.
TEST_F(ExtPinStatements, SetintSimulationLines) {
  ext_test::SimCapture sim;
  compile("setint or 0x0F, 0xFF\nsetint not 1, b1, d\nsetintflags or 3, 4\nsetint off\nsetintflags off\n");
  EXPECT_EQ(sim.text(),
            "\n0\tsetintor\t15\t255\t2\n1\tsetintnot\t1\tB1\t3\n2\tsetintflagsor\t3\t4"
            "\n3\tsetint\t0\t0\t2\n4\tsetintflags\t0\t0");
}

TEST_F(ExtPinStatements, PinStatementsAndTheirLists) {
  const Case cases[] = {
      {"high B.1\n", tok(0) + k(1)},
      {"high 1, 2, 3\n", tok(0) + k(1) + tok(0) + k(2) + tok(0) + k(3)},
      {"high portb B.1, b0\n", tok(0) + k(1) + tok(0) + cv(kB0)},
      {"switch on D.7\n", tok(0) + k(31)},
      {"switchon C.0\n", tok(0) + k(8)},
      {"low B.2\n", tok(1) + k(2)},
      {"switch off B.2\n", tok(1) + k(2)},
      {"switchoff B.2, A.0\n", tok(1) + k(2) + tok(1) + k(16)},
      {"low portb 3\n", tok(1) + k(3)},
      {"input B.1\n", tok(2) + k(1)},
      // Only the first pin of input and reverse is checked against A.4.
      {"input B.1, A.4\n", tok(2) + k(1) + tok(2) + k(20)},
      {"input b0\n", tok(2) + cv(kB0)},
      {"output C.3, 5\n", tok(3) + k(11) + tok(3) + k(5)},
      {"toggle B.7\n", tok(4) + k(7)},
      {"reverse B.0, A.4\n", tok(5) + k(0) + tok(5) + k(20)},
      {"high 1 : low 2, 3\n", tok(0) + k(1) + tok(1) + k(2) + tok(1) + k(3)},
  };
  expect_fields(cases);
}

// Every command of a list records the keyword's line; each further pin
// gets its own simulation line.
TEST_F(ExtPinStatements, ListCommandsRecordTheKeywordsLine) {
  ext_test::SimCapture sim;
  compile("\n\ntoggle B.1, b0, 9\n");
  const int second = kStart + static_cast<int>((tok(4) + k(1)).size());
  const int third = second + static_cast<int>((tok(4) + cv(kB0)).size());
  EXPECT_EQ(LINE[kStart], 3);  // line 2 counted from 0, shifted by one
  EXPECT_EQ(LINE[second], 3);
  EXPECT_EQ(LINE[third], 3);
  EXPECT_EQ(sim.text(), "\n2\ttoggle\t1\n2\ttoggle\tB0\n2\ttoggle\t9");
}

TEST_F(ExtPinStatements, Motors) {
  auto command = [](int token, int pin) { return tok(token) + k(pin); };
  const Case cases[] = {
      {"forward a\n", command(0, 4) + command(1, 5)},
      {"backward a\n", command(1, 4) + command(0, 5)},
      {"halt a\n", command(1, 4) + command(1, 5)},
      {"forward b\n", command(0, 6) + command(1, 7)},
      {"backward b\n", command(1, 6) + command(0, 7)},
      {"halt b\n", command(1, 6) + command(1, 7)},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.source);
    EXPECT_EQ(compile(test.source), test.fields);
    // The second command records the keyword's line (0, shifted by one).
    EXPECT_EQ(LINE[kStart + static_cast<int>(test.fields.size()) / 2], 1);
  }
  ext_test::SimCapture sim;
  compile("backward b\n");
  EXPECT_EQ(sim.text(), "\n0\tlow\t6\n0\thigh\t7");
}

TEST_F(ExtPinStatements, Refusals) {
  const Refused cases[] = {
      {"input A.4\n", "Pin A.4 cannot be an input"},
      {"input 20, B.1\n", "Pin A.4 cannot be an input"},
      {"reverse A.4\n", "Pin A.4 cannot be an input"},
      {"high 32\n", "This command requires the pin number in format PORT.PIN!"},
      {"high pinB.0\n", "This command requires the pin number in format PORT.PIN!"},
      {"low B.1, 40\n", "This command requires the pin number in format PORT.PIN!"},
      {"high portc 1\n", "'high portc' command not supported by this chip!"},
      {"low portc 1\n", "'low portc' command not supported by this chip!"},
      {"setint or b0, 1\n", "setintflags 'OR' only supports constants"},
      {"setintflags or b0, 1\n", "setintflags 'OR' only supports constants"},
      {"forward c\n", "'forward c' command not supported by this chip!"},
      {"halt d\n", "'halt d' command not supported by this chip!"},
  };
  expect_refusals(cases);
}

}  // namespace
