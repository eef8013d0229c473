// The extended generation's pulse, PWM, sound and sensor statements: the
// fields of every form, built here from the command layouts (the duty
// sequences, ultra and the built-in tunes included); the PWM pin table with
// its notes, written pins and divider registers; the refusals.
#include <gtest/gtest.h>

#include <string>

#include "chips/extended/q74_statements.h"
#include "tests/unit/ext_fields.h"

namespace {

using namespace ext_fields;

// Register accesses: a write of a constant, a write of a variable code, a
// read into a variable code.
std::string reg_write(int reg, int value) { return tok(28) + k(reg) + "1" + k(value); }
std::string reg_write_code(int reg, int code) { return tok(28) + k(reg) + "1" + cv(code); }
std::string reg_read(int reg, int code) { return tok(28) + k(reg) + "0" + v(code); }

// The seven commands of a duty statement for duty operand field X.
std::string duty_sequence(int control, int duty_reg, int mask, const std::string &x) {
  return reg_read(control, kHW0) +                                                  // h_w0 = control
         tok(21) + k(mask) + v(kHW0) + op(9) + "0" +                                // h_w0 = h_w0 and mask
         tok(21) + x + v(kHW1) + op(1) + "1" + k(3) + op(9) + "1" + k(16) + op(4) + "0" +  // x and 3 * 16
         tok(21) + cv(kHW1) + v(kHW0) + op(11) + "0" +                              // h_w0 or h_w1
         tok(21) + x + v(kHW1) + op(1) + "1" + k(4) + op(7) + "0" +                 // h_w1 = x / 4
         reg_write_code(duty_reg, kHW1) + reg_write_code(control, kHW0);
}

// var = h_w0 max 2958 * 5 / 58, through the let command.
std::string ultra_scale(int var) {
  return tok(21) + cv(kHW0) + v(var) + op(1) + "1" + k(2958) + op(15) + "1" + k(5) + op(4) + "1" + k(58) +
         op(7) + "0";
}

std::string tune_notes(const ext::BuiltInTune &tune) {
  std::string notes = k(static_cast<uint32_t>(tune.tempo));
  for (size_t i = 0; i < tune.count; i++) notes += (i ? "1" : "") + k(tune.notes[i]);
  return notes + "0";
}

class ExtPwm : public ext_test::Test {};

TEST_F(ExtPwm, PlainForms) {
  const Case cases[] = {
      {"pulsin B.1, 1, w1\n", tok(9) + k(1) + k(1) + v(kW1)},
      {"count B.1, b0, w1\n", tok(58) + k(1) + cv(kB0) + v(kW1)},
      {"pulsout b1, 150\n", tok(8) + cv(kB1) + k(150)},
      {"pwm D.7, 100, 50\n", tok(6) + k(31) + k(100) + k(50)},
      {"readtemp C.1, b0\n", tok(37) + k(9) + "0" + v(kB0)},
      {"readowtemp C.1, b0\n", tok(37) + k(9) + "0" + v(kB0)},
      {"readtemp12 C.1, w0\n", tok(37) + k(9) + "1" + v(kW0)},
      {"random w0\n", tok(16) + v(kW0)},
  };
  expect_fields(cases);
}

TEST_F(ExtPwm, PwmoutAndHpwm) {
  const std::string pwmout = tok(54);
  const Case cases[] = {
      {"pwmout C.2, 99, 200\n", pwmout + k(10) + k(99) + k(200) + "0"},
      {"pwmout B.5, b0, w1\n", pwmout + k(5) + cv(kB0) + cv(kW1) + "0"},
      // D.1 is written as pin 0.
      {"pwmout D.1, 99, 200\n", pwmout + k(0) + k(99) + k(200) + "0"},
      {"pwmout b1, 99, 200\n", pwmout + cv(kB1) + k(99) + k(200) + "0"},
      {"pwmout C.1, off\n", pwmout + k(9) + k(0) + k(0) + "0"},
      {"pwmout D.1, off\n", pwmout + k(0) + k(0) + k(0) + "0"},
      // The divider write of the pin's register follows.
      {"pwmout pwmdiv4, C.1, 99, 200\n", pwmout + k(9) + k(99) + k(200) + "0" + reg_write(202, 5)},
      {"pwmout pwmdiv16, B.0, 99, 200\n", pwmout + k(0) + k(99) + k(200) + "0" + reg_write(74, 6)},
      {"pwmout pwmdiv4, D.1, 99, 200\n", pwmout + k(0) + k(99) + k(200) + "0" + reg_write(74, 5)},
      {"pwmout pwmdiv16, b1, 99, 200\n", pwmout + cv(kB1) + k(99) + k(200) + "0" + reg_write(202, 6)},
      // The divider write alone.
      {"pwmout pwmdiv16, B.5\n", reg_write(81, 6)},
      {"pwmout pwmdiv4, C.2\n", reg_write(202, 5)},
      {"pwmout pwmdiv16, D.1\n", reg_write(74, 6)},
      {"hpwm 1, 2, 3, 4, 5\n", pwmout + k(1) + k(2) + k(3) + "1" + k(4) + k(5)},
      {"hpwmout pwmdiv16, b0, 0, 1, 150, w1\n",
       pwmout + cv(kB0) + k(0) + k(1) + "1" + k(150) + cv(kW1) + reg_write(202, 6)},
      {"hpwm off\n", pwmout + k(0) + k(0) + k(0) + "1" + k(0) + k(0)},
  };
  expect_fields(cases);
}

// The divider write records the statement's line.
TEST_F(ExtPwm, TheDividerWriteRecordsTheStatementsLine) {
  compile("\n\npwmout pwmdiv4, C.1, 99, 200\n");
  EXPECT_EQ(LINE[kStart + static_cast<int>((tok(54) + k(9) + k(99) + k(200) + "0").size())], 3);
}

TEST_F(ExtPwm, DutySequences) {
  const Case cases[] = {
      {"pwmduty C.1, 512\n", duty_sequence(186, 187, 15, k(512))},
      {"pwmduty C.2, w1\n", duty_sequence(189, 190, 15, cv(kW1))},
      {"pwmduty B.0, 1\n", duty_sequence(87, 88, 15, k(1))},
      {"pwmduty B.5, 1\n", duty_sequence(93, 94, 15, k(1))},
      {"pwmduty D.1, 1\n", duty_sequence(87, 88, 15, k(1))},
      {"hpwmduty 512\n", duty_sequence(189, 190, 207, k(512))},
  };
  expect_fields(cases);
}

// Every command of a duty sequence records the keyword's line.
TEST_F(ExtPwm, DutyCommandsRecordTheKeywordsLine) {
  std::string fields = compile("\nhpwmduty b0\n");
  int last = kStart + static_cast<int>(fields.size() - reg_write_code(189, kHW0).size());
  EXPECT_EQ(LINE[kStart], 2);
  EXPECT_EQ(LINE[last], 2);
}

TEST_F(ExtPwm, Ultra) {
  const Case cases[] = {
      // A pulsout of 2 on the trigger, a pulsin of the echo's high level
      // into h_w0, then the scaling into the variable.
      {"ultra B.1, B.2, w0\n", tok(8) + k(1) + k(2) + tok(9) + k(2) + k(1) + v(kHW0) + ultra_scale(kW0)},
      {"ultra b1, b2, b0\n", tok(8) + cv(kB1) + k(2) + tok(9) + cv(kB2) + k(1) + v(kHW0) + ultra_scale(kB0)},
      // One pin: a high on it, then the pulsin on it.
      {"ultra B.1, w0\n", tok(0) + k(1) + tok(9) + k(1) + k(1) + v(kHW0) + ultra_scale(kW0)},
  };
  expect_fields(cases);
}

TEST_F(ExtPwm, PlayAndTune) {
  const Case cases[] = {
      {"play B.0, 1\n", tok(52) + k(0) + k(1)},
      {"play B.0, 7\n", tok(52) + k(0) + k(7)},
      {"play C.1, b1\n", tok(52) + k(9) + cv(kB1)},
      {"play B.0, 2\n", tok(53) + k(0) + tune_notes(q74_statements::tunes[0])},
      {"play B.1, 3\n", tok(53) + k(1) + tune_notes(q74_statements::tunes[1])},
      {"tune B.0, 5, (1, b1)\n", tok(53) + k(0) + k(5) + k(1) + "1" + cv(kB1) + "0"},
      {"tune B.0, b0, (\"ab\")\n", tok(53) + k(0) + cv(kB0) + k('a') + "1" + k('b') + "0"},
  };
  expect_fields(cases);
}

TEST_F(ExtPwm, SimulationLinesAndNotes) {
  const std::string b3 = "\n#FIRM B3 pwmout not supported on this pin in this firmware version ";
  const std::string b4 = "\n#FIRM B4 pwmout not supported on this pin in this firmware version ";
  const Noted cases[] = {
      {"pwmout C.2, 99, 200\n", "\n0\tpwmout\t10\t99\t200"},
      {"pwmout B.0, 99, 200\n", b3 + "line # 0, char # 7\n0\tpwmout\t0\t99\t200"},
      {"pwmout D.1, 99, 200\n", b3 + "line # 0, char # 7\n0\tpwmout\t0\t99\t200"},
      {"pwmout pwmdiv4, D.1, 1, 2\n", b3 + "line # 0, char # 16\n0\tpwmout\t0\t1\t2"},
      // No notes with off.
      {"pwmout B.5, off\n", "\n0\tpwmout\t5\t0\t0"},
      // The register and the value name the divider write; the note stands between them.
      {"pwmout pwmdiv16, B.5\n", "\n0\tpokesfr\t81\t" + b3 + "line # 0, char # 17" + "6"},
      {"pwmout pwmdiv16, D.1\n", "\n0\tpokesfr\t74\t" + b4 + "line # 0, char # 17" + "6"},
      {"pwmout pwmdiv4, D.1\n", "\n0\tpokesfr\t74\t" + b3 + "line # 0, char # 16" + "5"},
      {"pwmout pwmdiv4, C.1\n", "\n0\tpokesfr\t202\t5"},
      {"pwmduty C.1, 512\n", "\n0\tpwmouta\t1\t512"},
      {"pwmduty D.1, 1\n",
       "\n#FIRM B4 pwmduty not supported on this pin in this firmware versionline # 0, char # 8\n0\tpwmouta\t2\t1"},
      {"pwmduty B.0, w1\n",
       "\n#FIRM B3 pwmduty not supported on this pin in this firmware versionline # 0, char # 8\n0\tpwmouta\t2\tW1"},
      {"hpwmduty b1\n", "\n0\thpwma\tB1"},
      {"hpwm off\n", "\n0\thpwm\t0\t0\t0\t0\t0"},
      {"hpwm 1, 2, 3, 4, b0\n", "\n0\thpwm\t1\t2\t3\t4\tB0"},
      {"ultra B.1, B.2, w0\n", "\n0\tultra\t1\tW0"},
      {"play B.0, 2\n", "\n0\tplay\t0\t2"},
      {"tune B.0, 5, (1)\n", "\n0\ttune\t0\t5\t\n0\ti2c_d\t1"},
      {"readtemp12 C.1, w0\n", "\n0\treadtemp12\t9\tW0"},
      {"random b1\n", "\n0\trandom\tB1"},
  };
  expect_sim_lines(cases);
}

TEST_F(ExtPwm, Refusals) {
  constexpr char kInvalidPin[] = "Invalid pwmout pin (use C.1, C.2, B.0, B.5)!";
  constexpr char kDiv64[] = "'pwmdiv64' not supported by this chip";
  const Refused cases[] = {
      {"pwmout A.0, 99, 200\n", kInvalidPin},
      {"pwmout 3, off\n", kInvalidPin},
      {"pwmout pwmdiv4, C.0\n", kInvalidPin},
      {"pwmout pwmdiv16, A.0, 99, 200\n", kInvalidPin},
      {"pwmduty D.2, 1\n", kInvalidPin},
      {"pwmout pwmdiv64, C.1\n", kDiv64},
      {"pwmout pwmdiv64, C.1, 99, 200\n", kDiv64},
      {"hpwm pwmdiv64, 1, 2, 3, 4, 5\n", kDiv64},
      {"pwmout portc 1, 99, 200\n", "'portc' command not supported by this chip!"},
      {"random @ptrdec\n", "@ptrdec cannot be used as destination variable!"},
      {"random @ptrinc\n", "@ptrinc cannot be used as destination variable!"},
      {"random @bptrdec\n", "@bptrdec cannot be used as destination variable!"},
      {"random @bptrinc\n", "@bptrinc cannot be used as destination variable!"},
      {"ultra nowhere, B.2, w0\n", "Unknown symbol\n"},
      {"pulsout 32, 1\n", "This command requires the pin number in format PORT.PIN!"},
      {"play pinB.1, 2\n", "This command requires the pin number in format PORT.PIN!"},
  };
  expect_refusals(cases);
}

}  // namespace
