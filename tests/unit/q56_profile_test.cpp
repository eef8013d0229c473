// The Q56 build's data: what it takes from the Q53 profile, the download
// image header, the pin operand checks, the pin masks of pullup and
// inputtype, the statement forms it refuses and lifts, and its firmware window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chip_testing.h"
#include "chips/multitasking/q56.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace chip_test;

// ---- What the profile takes from the Q53 profile ----

// The same table, routines and policies: pointed at, not copied.
TEST(Q56Profile, SharedWithTheQ53Profile) {
  EXPECT_EQ(q56.front.symbols.rows, q53.front.symbols.rows);
  EXPECT_FALSE(q56.front.legacy_directive);
  EXPECT_EQ(q56.emitter.tail_mirror_base, 0);
  EXPECT_TRUE(q56.emitter.task_table.always_all);
  EXPECT_EQ(q56.emitter.task_table.gosub_limit, 248);
  EXPECT_FALSE(q56.statements.q55_notes);
  EXPECT_EQ(q56.link.firmware_window_check, q53.link.firmware_window_check);
  EXPECT_EQ(q56_actions.c_hpwm, q53_actions.c_hpwm);
  EXPECT_EQ(q56_actions.c_hpwmduty, q53_actions.c_hpwmduty);
  EXPECT_EQ(q56_actions.c_servopos_off, q53_actions.c_servopos_off);
}

TEST(Q56Profile, LoadedSymbols) {
  install(q56);
  init_symbols();
  expect_not_loaded({"PINSA", "a.0", "DIRA.1", "OUTPINSA", "Q56", "_Q56"});
  ASSERT_NE(sym_lookup("pwmfull_r"), nullptr);
  EXPECT_EQ(sym_lookup("pwmfull_r")->value, 3);
  EXPECT_EQ(sym_lookup("PWMHHHH")->value, 0);
  EXPECT_EQ(sym_lookup("C.7")->value, 15);
}

// The forms the build refuses against the master's, and those it compiles.
TEST(Q56Profile, RefusedAndLiftedForms) {
  using mt::Act;
  const RefusedForm refused[] = {
      {Act::c_pwm, "'pwm' command not supported by this chip!"},
      {Act::c_pullup_b, "'pullup x,B' command not supported by this chip - use 'pullup x'"},
      {Act::c_pullup_a, "'pullup A' command not supported by this chip!"},
  };
  expect_refused(q56_refusals, refused);
  expect_not_refused(q56_refusals, {Act::c_inputtype, Act::c_hpwm, Act::c_hpwm_off, Act::c_hpwmduty, Act::c_high_a0,
                                    Act::c_switch_on_a0, Act::c_low_a0, Act::c_switch_off_a0, Act::c_toggle_a0,
                                    Act::serout_a0_head, Act::c_forward_b, Act::c_halt_b});
}

// ---- Download image header ----

TEST(Q56Header, FixedBytes) {
  install(q56);
  membin_header_constants();
  expect_header({.part = "KORVEL-Q56",
                 .window = {0x8A, 0x8F, 0, 0},
                 .speed = {0x00, 0x00, 0x12, 0xC0, 0, 8, 1},
                 .command = {1, 0x69, 2, 0xAA, 0},
                 .pages = {2, 8, 1, 0, 0, 0, 1, 2, 1}});
}

// ---- Pin operand checks ----

constexpr const char *kFormat = "This command requires the pin number in format PORT.PIN!";
constexpr const char *kPwmList = "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n";

const PinCase kPinCases[] = {
    // Any pin: all sixteen, as they stand.
    {kAny, "B.7", kBare, 7, nullptr},
    {kAny, "C.6", kBare, 14, nullptr},
    {kAny, nullptr, 3, 3, nullptr},
    {kAny, nullptr, 16, 0, kFormat},
    // Output: C.6 is an input only; C.4 and C.5 are outputs on this part.
    {kOut, "C.4", kBare, 12, nullptr},
    {kOut, "C.5", kBare, 13, nullptr},
    {kOut, "C.7", kBare, 15, nullptr},
    {kOut, nullptr, 6, 6, nullptr},
    {kOut, "C.6", kBare, 0, "Pin C.6 is input only\n"},
    {kOut, nullptr, 14, 0, "Pin C.6 is input only\n"},
    {kOut, nullptr, 300, 0, kFormat},
    // Input: bare 0-7 are C.0-C.7, bare 3 too; named port B stays port B.
    {kIn, nullptr, 0, 8, nullptr},
    {kIn, nullptr, 3, 11, nullptr},
    {kIn, nullptr, 7, 15, nullptr},
    {kIn, "B.3", kBare, 3, nullptr},
    {kIn, "C.6", kBare, 14, nullptr},
    {kIn, nullptr, 9, 9, nullptr},
    {kIn, nullptr, 16, 0, kFormat},
    // Analogue: B.0-B.6, C.1-C.3, C.7; bare 1-3 and 7 are C.1-C.3 and C.7,
    // bare 0 and 4-6 port B.
    {kAdc, nullptr, 0, 0, nullptr},
    {kAdc, nullptr, 1, 9, nullptr},
    {kAdc, nullptr, 3, 11, nullptr},
    {kAdc, nullptr, 5, 5, nullptr},
    {kAdc, nullptr, 7, 15, nullptr},
    {kAdc, "B.6", kBare, 6, nullptr},
    {kAdc, "C.7", kBare, 15, nullptr},
    {kAdc, "B.7", kBare, 0, "Pin B.7 does not have ADC capability\n"},
    {kAdc, nullptr, 8, 0, "Pin C.0 does not have ADC capability\n"},
    {kAdc, "C.4", kBare, 0, "Pin C.4 does not have ADC capability\n"},
    {kAdc, nullptr, 13, 0, "Pin C.5 does not have ADC capability\n"},
    {kAdc, "C.6", kBare, 0, "Pin C.6 does not have ADC capability\n"},
    {kAdc, nullptr, 16, 0, kFormat},
    // PWM: C.2, C.3, C.5, B.1; beyond the pins the list.
    {kPwm, "C.2", kBare, 10, nullptr},
    {kPwm, "C.3", kBare, 11, nullptr},
    {kPwm, nullptr, 13, 13, nullptr},
    {kPwm, "B.1", kBare, 1, nullptr},
    {kPwm, "B.3", kBare, 0, kPwmList},
    {kPwm, nullptr, 6, 0, kPwmList},
    {kPwm, nullptr, 16, 0, kPwmList},
};

using Q56Pins = InstalledEmitterTest<q56>;
TEST_F(Q56Pins, WrittenPinOrMessage) { expect_pin_cases(kPinCases); }

// ---- Pin masks of pullup and inputtype ----

// Every pin adds one bit of its own to one register; all sixteen together
// give 30, 240 and 255. The two statements differ only in their registers
// and texts.
TEST(Q56PinMasks, EveryPinOneBitOfItsOwn) {
  int totals[3] = {};
  for (const PinMaskBit &pin : q56_pullup_mask.bits) {
    EXPECT_EQ(pin.refusal, nullptr);
    ASSERT_GE(pin.reg, 0);
    ASSERT_LT(pin.reg, 3);
    EXPECT_EQ(pin.add & (pin.add - 1), 0) << pin.add;
    EXPECT_EQ(totals[pin.reg] & pin.add, 0) << pin.add;
    totals[pin.reg] |= pin.add;
  }
  EXPECT_EQ(totals[0], 30);
  EXPECT_EQ(totals[1], 240);
  EXPECT_EQ(totals[2], 255);
  const int pullup[] = {140, 141, 142}, inputtype[] = {236, 237, 238};
  ASSERT_EQ(q56_pullup_mask.count, 3);
  ASSERT_EQ(q56_inputtype_mask.count, 3);
  for (int r = 0; r < 3; r++) {
    EXPECT_EQ(q56_pullup_mask.registers[r], pullup[r]);
    EXPECT_EQ(q56_inputtype_mask.registers[r], inputtype[r]);
  }
  for (int bit = 0; bit < kPinNumbers; bit++) {
    EXPECT_EQ(q56_inputtype_mask.bits[bit].reg, q56_pullup_mask.bits[bit].reg) << bit;
    EXPECT_EQ(q56_inputtype_mask.bits[bit].add, q56_pullup_mask.bits[bit].add) << bit;
  }
}

// ---- Firmware window ----

TEST(Q56Link, WindowBytesAcceptedOthersRefusedNamingTheQ56Part) {
  install(q56);
  device = "/dev/fake";
  membin_header_constants();
  expect_window_accepted({0x8A, 0x8C, 0x8F});
  const FirmwareRefusal refused[] = {
      {0x89, "Incorrect hardware connected - KORVEL-Q37 v8.9 (expected KORVEL-Q56)"},
      {0x90, "(expected KORVEL-Q56)"},
      {0x6A, "Incorrect hardware connected - KORVEL-Q53 v6.A (expected KORVEL-Q56)"},
      {0xDA, "Incorrect hardware connected - KORVEL-Q55 vD.A (expected KORVEL-Q56)"},
  };
  expect_window_refused(refused);
}

}  // namespace
