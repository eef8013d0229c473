// The Q53 build's data: its predefined symbols as edits of the master's, the
// download image header, the five pin operand checks, the program bit
// writers without the tail copy and the single firmware window.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "chip_testing.h"
#include "chips/multitasking/q53.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace chip_test;

bool port_a_name(const std::string &name) {
  for (const char *prefix : {"PINA.", "OUTPINA.", "DIRA.", "A."})
    if (name.rfind(prefix, 0) == 0) return true;
  return name == "PINSA" || name == "DIRSA" || name == "OUTPINSA";
}

// ---- Predefined symbols ----

TEST(Q53Symbols, RowCountAndNoNameTwice) {
  EXPECT_EQ(std::size(q53_symbols.rows), 342u);
  expect_no_name_twice(q53_symbols.rows);
  EXPECT_EQ(q53_symbols.names, 342u);
}

// The master's rows in the master's order, less port A and its first row;
// the part's inert first row and the PWM mode constants after FVR4096.
TEST(Q53Symbols, MasterRowsWithTheEdits) {
  const auto &rows = q53_symbols.rows;
  expect_inert_first_row(rows[0]);
  EXPECT_EQ(rows[0].flags, 0);
  size_t r = 1;
  for (size_t m = 1; m < std::size(q54_sym_init); m++) {
    const sym_init_entry &master = q54_sym_init[m];
    if (port_a_name(master.name)) continue;
    ASSERT_LT(r, std::size(rows));
    EXPECT_STREQ(rows[r].name, master.name);
    EXPECT_EQ(rows[r].value, master.value) << master.name;
    EXPECT_EQ(rows[r].kind, master.kind) << master.name;
    EXPECT_EQ(rows[r].flags, master.flags) << master.name;
    r++;
    if (std::string(master.name) == "FVR4096") {
      const char *pwm[] = {"PWMSINGLE", "PWMHALF", "PWMFULL_F", "PWMFULL_R",
                           "PWMHHHH",   "PWMLHLH", "PWMHLHL",   "PWMLLLL"};
      for (int i = 0; i < 8; i++, r++) {
        EXPECT_STREQ(rows[r].name, pwm[i]);
        EXPECT_EQ(rows[r].value, i % 4) << pwm[i];
        EXPECT_EQ(rows[r].kind, T_CONST) << pwm[i];
        EXPECT_EQ(rows[r].flags, F_CONST) << pwm[i];
      }
      EXPECT_STREQ(q54_sym_init[m + 1].name, "CLS");
    }
  }
  EXPECT_EQ(r, std::size(rows));
}

TEST(Q53Symbols, LoadedTable) {
  install(q53);
  init_symbols();
  expect_not_loaded({"PINSA", "a.1", "PINA.0", "dira.7", "OUTPINSA", "Q53", "54Q_KORVEL"});
  ASSERT_NE(sym_lookup("pwmfull_r"), nullptr);
  EXPECT_EQ(sym_lookup("pwmfull_r")->value, 3);
  EXPECT_EQ(sym_lookup("C.5")->value, 13);
  EXPECT_EQ(sym_lookup("B.7")->value, 7);
}

// ---- Download image header ----

TEST(Q53Header, FixedBytes) {
  install(q53);
  membin_header_constants();
  expect_header({.part = "KORVEL-Q53",
                 .window = {0x6A, 0x6F, 0, 0},
                 .speed = {0x00, 0x00, 0x12, 0xC0, 0, 8, 1},
                 .command = {1, 0x69, 2, 0xAA, 0},
                 .pages = {2, 8, 1, 0, 0, 0, 1, 2, 1}});
}

// ---- Pin operand checks ----

constexpr const char *kNoB6 = "Pin B.6 does not exist on KORVEL-Q53\n";
constexpr const char *kNoB7 = "Pin B.7 does not exist on KORVEL-Q53\n";
constexpr const char *kNoC6 = "Pin C.6 does not exist on KORVEL-Q53\n";
constexpr const char *kNoC7 = "Pin C.7 does not exist on KORVEL-Q53\n";
constexpr const char *kFormat = "This command requires the pin number in format PORT.PIN!";
constexpr const char *kPwmList = "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n";

const PinCase kPinCases[] = {
    // Any pin: the four absent pins, named or bare; the rest as they stand.
    {kAny, "B.0", kBare, 0, nullptr},
    {kAny, "C.5", kBare, 13, nullptr},
    {kAny, nullptr, 3, 3, nullptr},
    {kAny, "B.6", kBare, 0, kNoB6},
    {kAny, nullptr, 7, 0, kNoB7},
    {kAny, "C.6", kBare, 0, kNoC6},
    {kAny, nullptr, 15, 0, kNoC7},
    {kAny, nullptr, 16, 0, kFormat},
    // Output: C.3 and C.5 are inputs only; bare 6 is B.6.
    {kOut, "C.4", kBare, 12, nullptr},
    {kOut, nullptr, 5, 5, nullptr},
    {kOut, "C.3", kBare, 0, "Pin C.3 is input only\n"},
    {kOut, nullptr, 13, 0, "Pin C.5 is input only\n"},
    {kOut, nullptr, 6, 0, kNoB6},
    {kOut, "C.7", kBare, 0, kNoC7},
    {kOut, nullptr, 300, 0, kFormat},
    // Input: B.0 by name is an output only; bare 0-5 are C.0-C.5, so bare 6
    // and 7 name C.6 and C.7; named B.1-B.5 stay port B.
    {kIn, "B.0", kBare, 0, "Pin B.0 is output only on KORVEL-Q53\n"},
    {kIn, nullptr, 0, 8, nullptr},
    {kIn, nullptr, 3, 11, nullptr},
    {kIn, nullptr, 5, 13, nullptr},
    {kIn, "B.5", kBare, 5, nullptr},
    {kIn, "C.3", kBare, 11, nullptr},
    {kIn, nullptr, 9, 9, nullptr},
    {kIn, nullptr, 6, 0, kNoC6},
    {kIn, "B.6", kBare, 0, kNoB6},
    {kIn, nullptr, 7, 0, kNoC7},
    {kIn, "B.7", kBare, 0, kNoB7},
    {kIn, nullptr, 14, 0, kNoC6},
    {kIn, "C.7", kBare, 0, kNoC7},
    {kIn, nullptr, 16, 0, kFormat},
    // Analogue: B.1-B.5, C.0, C.4, C.5; bare 0 and 4 are C.0 and C.4.
    {kAdc, nullptr, 0, 8, nullptr},
    {kAdc, nullptr, 1, 1, nullptr},
    {kAdc, nullptr, 4, 12, nullptr},
    {kAdc, "B.4", kBare, 4, nullptr},
    {kAdc, "C.5", kBare, 13, nullptr},
    {kAdc, "B.0", kBare, 0, "Pin B.0 does not have ADC capability\n"},
    {kAdc, "C.1", kBare, 0, "Pin C.1 does not have ADC capability\n"},
    {kAdc, nullptr, 10, 0, "Pin C.2 does not have ADC capability\n"},
    {kAdc, "C.3", kBare, 0, "Pin C.3 does not have ADC capability\n"},
    {kAdc, nullptr, 6, 0, kNoB6},
    {kAdc, "C.6", kBare, 0, kNoC6},
    {kAdc, nullptr, 16, 0, kFormat},
    // PWM: C.0, C.2, B.2, B.4; the absent pins first; beyond the pins the list.
    {kPwm, "C.0", kBare, 8, nullptr},
    {kPwm, "C.2", kBare, 10, nullptr},
    {kPwm, nullptr, 2, 2, nullptr},
    {kPwm, "B.4", kBare, 4, nullptr},
    {kPwm, "B.3", kBare, 0, kPwmList},
    {kPwm, nullptr, 12, 0, kPwmList},
    {kPwm, "B.6", kBare, 0, kNoB6},
    {kPwm, nullptr, 14, 0, kNoC6},
    {kPwm, nullptr, 16, 0, kPwmList},
};

using Q53Pins = InstalledEmitterTest<q53>;
TEST_F(Q53Pins, WrittenPinOrMessage) { expect_pin_cases(kPinCases); }

TEST_F(Q53Pins, PinVariablesRefusedOtherVariablesWritten) { expect_variable_operands("pinc.5"); }

// ---- Program bit writers ----

using Q53Bits = InstalledEmitterTest<q53>;

// The program tail stays in the program image: nothing reaches the data
// image and the data download is never forced on.
TEST_F(Q53Bits, TailOnlyInTheProgramImage) {
  next = 1792 * 8;
  for (int i = 0; i < (2040 - 1792) * 8; i++) emit_bit(1);
  for (int i = 0; i < (2100 - 2040) * 8; i++) emit_bit_gosub(1);
  for (int i = 0; i < 512; i++) EXPECT_EQ(MEM2[i], 0) << i;
  EXPECT_EQ(disable_data_force_off, 0);
  EXPECT_EQ(memory_full_flag, 0);
  EXPECT_EQ(stream_bit(16383), 1);
  EXPECT_EQ(stream_bit(2100 * 8 - 1), 1);
}

TEST_F(Q53Bits, LimitsOfTheProgramAndTheEndTables) {
  next = 16384;
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 2047);
  EXPECT_EQ(next, 16385);
  memory_full_flag = 0;
  next = 17919;
  emit_bit_gosub(1);
  EXPECT_EQ(memory_full_flag, 0);
  EXPECT_EQ(stream_bit(17919), 1);
  emit_bit_gosub(1);
  EXPECT_EQ(memory_full_flag, 2239);
  next = 51207;
  emit_bit(1);
  EXPECT_RUN_ENDS(emit_bit(1), 1, "Memory full - program far too long!");
}

// ---- Firmware window ----

class Q53Link : public testing::Test {
 protected:
  void SetUp() override {
    install(q53);
    device = "/dev/fake";
    membin_header_constants();
  }
  ChildRun download(int firmware, int pages) {
    memset(MEM, 0, sizeof MEM);
    for (int i = 0; i < pages * 512; i++) MEM[i] = static_cast<uint8_t>(i % 251 + 1);
    correctArray();
    chip_.firmware = firmware;
    return run_in_child(chip_, clock_, [] { program_KORVEL(); });
  }
  FakeClock clock_;
  FakeChip chip_{clock_};
};

TEST_F(Q53Link, WindowBytesAccepted) { expect_window_accepted({0x6A, 0x6C, 0x6F}); }

TEST_F(Q53Link, OtherBytesRefusedNamingTheQ53Part) {
  const FirmwareRefusal refused[] = {
      {0x69, "Incorrect hardware connected - KORVEL-Q40 v6.9 (expected KORVEL-Q53)"},
      {0x70, "Incorrect hardware connected - KORVEL-Q41 v7.0 (expected KORVEL-Q53)"},
      {0x2C, "Incorrect hardware connected - KORVEL-Q54 v2.C (expected KORVEL-Q53)"},
      {0xDA, "Incorrect hardware connected - KORVEL-Q55 vD.A (expected KORVEL-Q53)"},
  };
  expect_window_refused(refused);
}

// Six pages and slot 1 go through as they are: no page cap and no slot
// refusal of the older Q54 part.
TEST_F(Q53Link, NoOlderPartRules) {
  ChildRun six = download(0x6A, 6);
  EXPECT_EQ(six.status, 0) << six.err;
  ASSERT_EQ(six.received.size(), 2u + 6 * 512 + kDataBytes + 1);
  EXPECT_EQ(six.received[1], 5);
  slot = 1;
  ChildRun slot1 = download(0x6A, 1);
  EXPECT_EQ(slot1.status, 0) << slot1.err;
  ASSERT_EQ(slot1.received.size(), 2u + 512);
  EXPECT_EQ(slot1.received[0], 0xA8);
}

}  // namespace
