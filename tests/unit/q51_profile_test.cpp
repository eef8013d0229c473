// The Q51 build's data and routines: its predefined symbols as edits of the
// master's, the download image header, the five pin operand checks, the
// simulation file's variable names, the bit writers that keep the program
// tail in the data bytes, the end tables under the program's limit, the
// page ordering of four pages and the firmware window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chip_testing.h"
#include "chips/multitasking/q51.h"
#include "emitter/records.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace chip_test;

// ---- Predefined symbols ----

TEST(Q51Symbols, RowCountAndNoNameTwice) {
  EXPECT_EQ(std::size(q51_symbols.rows), 359u);
  expect_no_name_twice(q51_symbols.rows);
  EXPECT_EQ(q51_symbols.names, 359u);
  expect_inert_first_row(q51_symbols.rows[0]);
}

// Port C on port B's codes, the port-less names beside them, and the rest
// of the master's rows as they stand.
TEST(Q51Symbols, LoadedTable) {
  install(q51);
  init_symbols();
  expect_loaded({
      {"C.0", 0, T_CONST},     {"c.5", 5, T_CONST},       {"B.3", 3, T_CONST},      {"OUTPUT7", 7, T_CONST},
      {"PINC.3", 3, T_VAR},    {"pinb.3", 3, T_VAR},      {"PIN7", 7, T_VAR},       {"INPUT0", 0, T_VAR},
      {"OUTPINC.1", 1, T_VAR}, {"OUTPIN6", 6, T_VAR},     {"DIRC.2", 66, T_VAR},    {"DIR7", 71, T_VAR},
      {"DIRB.0", 64, T_VAR},   {"PINS", 32, T_VAR},       {"pinsC", 32, T_VAR},     {"PINSB", 32, T_VAR},
      {"DIRS", 96, T_VAR},     {"DIRSC", 96, T_VAR},      {"OUTPINS", 48, T_VAR},   {"OUTPINSC", 48, T_VAR},
      {"ADCSETUP", 117, T_VAR}, {"_H_W1", 115, T_VAR},    {"BPTR", 119, T_VAR},     {"TIME", 63, T_VAR},
      {"B13", 47, T_VAR},      {"FVR4096", 143, T_CONST},
  });
  expect_not_loaded({"A.1", "pinA.1", "dirsA", "PINSA", "OUTPINSA", "keyvalue", "_H_W2", "54Q_KORVEL", "PWMHALF",
                     "Q51"});
}

// ---- Download image header ----

TEST(Q51Header, FixedBytes) {
  install(q51);
  membin_header_constants();
  expect_header({.part = "KORVEL-Q51",
                 .window = {0x4A, 0x4F, 0, 0},
                 .speed = {0x00, 0x00, 0x12, 0xC0, 0, 8, 1},
                 .command = {1, 0x69, 2, 0xAA, 0},
                 .pages = {2, 8, 1, 0, 0, 0, 1, 2, 1}});
}

// ---- Pin operand checks ----

// The pins this part writes are written unchanged.
struct UnchangedPinCase {
  OperandCheck check;
  const char *name;     // a pin name, or nullptr for the bare number
  int number;
  const char *refusal;  // nullptr: written unchanged
};

constexpr const char *kNoC6 = "Pin C.6 does not exist on KORVEL-Q51\n";
constexpr const char *kNoC7 = "Pin C.7 does not exist on KORVEL-Q51\n";
constexpr const char *kFormat = "This command requires the pin number in format PORT.PIN!";
constexpr const char *kPwmOnly = "Invalid pwmout pin (use C.2)\n";

const UnchangedPinCase kPinCases[] = {
    // Any pin: C.6 and C.7 do not exist; 8-15 pass as they stand.
    {kAny, "C.0", 0, nullptr},
    {kAny, "B.5", 0, nullptr},
    {kAny, nullptr, 12, nullptr},
    {kAny, "C.6", 0, kNoC6},
    {kAny, nullptr, 7, kNoC7},
    {kAny, nullptr, 16, kFormat},
    // Output: C.3 and C.5 are inputs only.
    {kOut, "C.4", 0, nullptr},
    {kOut, nullptr, 9, nullptr},
    {kOut, "C.3", 0, "Pin C.3 is input only\n"},
    {kOut, nullptr, 5, "Pin C.5 is input only\n"},
    {kOut, "B.7", 0, kNoC7},
    {kOut, nullptr, 300, kFormat},
    // Input: C.0 is an output only; no bare number is mapped.
    {kIn, "C.0", 0, "Pin C.0 is output only on KORVEL-Q51\n"},
    {kIn, nullptr, 0, "Pin C.0 is output only on KORVEL-Q51\n"},
    {kIn, nullptr, 3, nullptr},
    {kIn, "C.5", 0, nullptr},
    {kIn, nullptr, 15, nullptr},
    {kIn, nullptr, 6, kNoC6},
    {kIn, nullptr, 16, kFormat},
    // Analogue: C.1, C.2 and C.4; 4, C.4 and B.4 alike are 4.
    {kAdc, nullptr, 1, nullptr},
    {kAdc, nullptr, 4, nullptr},
    {kAdc, "B.4", 0, nullptr},
    {kAdc, "C.2", 0, nullptr},
    {kAdc, "C.0", 0, "Pin C.0 does not have ADC capability\n"},
    {kAdc, nullptr, 3, "Pin C.3 does not have ADC capability\n"},
    {kAdc, "C.5", 0, "Pin C.5 does not have ADC capability\n"},
    {kAdc, "C.6", 0, kNoC6},
    {kAdc, nullptr, 8, nullptr},
    {kAdc, nullptr, 16, kFormat},
    // PWM: C.2 only; the absent pins first; beyond the pins the same refusal.
    {kPwm, "C.2", 0, nullptr},
    {kPwm, nullptr, 2, nullptr},
    {kPwm, "C.1", 0, kPwmOnly},
    {kPwm, nullptr, 9, kPwmOnly},
    {kPwm, nullptr, 20, kPwmOnly},
    {kPwm, nullptr, 7, kNoC7},
    {kPwm, "C.6", 0, kNoC6},
};

using Q51Pins = InstalledEmitterTest<q51>;

TEST_F(Q51Pins, WrittenUnchangedOrRefused) {
  for (const UnchangedPinCase &c : kPinCases) expect_pin_case({c.check, c.name, c.number, kAsGiven, c.refusal});
}

TEST_F(Q51Pins, PinVariablesRefusedOtherVariablesWritten) { expect_variable_operands("pinc.1"); }

// ---- Variable names in the simulation file ----

TEST(Q51VarNames, AdcsetupInPlaceOfTheThirdBracketWord) {
  for (int code = 0; code < kQ54VarNames; code++) {
    if (code == kQ51AdcsetupCode) continue;
    EXPECT_STREQ(q51_var_names[static_cast<size_t>(code)], q54_var_names[code]) << code;
  }
  install(q51);
  SimCapture sim;
  ass_notovar(117);
  ass_var_value(127);
  ass_notovar(3);
  ass_notovar(96);
  ass_notovar(128);
  ass_var_value(200);
  EXPECT_EQ(sim.text(), "ADCSETUPADCSETUPPINB.3DIRSB?");
}

// ---- Program bit writers ----

class Q51Bits : public InstalledEmitterTest<q51> {
 protected:
  void SetUp() override {
    InstalledEmitterTest::SetUp();
    disable_data = 1;  // as after #no_data
  }
};

constexpr int kTailBit = 1792 * 8;

// The tail from stream byte 1792 on is also stored in the data bytes, the
// last program byte in data byte 0; each tail bit forces the data download
// on, a 0 bit too.
TEST_F(Q51Bits, TailInTheDataBytesFromTheTopDown) {
  next = kTailBit - 1;
  emit_bit(1);
  EXPECT_EQ(disable_data, 1);
  emit_bit(0);
  EXPECT_EQ(disable_data, 0);
  EXPECT_EQ(MEM2[255], 0);
  emit_bits(0x5A, 7);  // the rest of stream byte 1792
  EXPECT_EQ(MEM2[255], 0x5A);
  next = 2047 * 8;
  emit_bits(0xC3, 8);
  EXPECT_EQ(MEM2[0], 0xC3);
  EXPECT_EQ(stream_bit(2047 * 8), 1);
  EXPECT_EQ(stream_bit(kTailBit + 1), 1);
  for (int i = 256; i < 512; i++) EXPECT_EQ(MEM2[i], 0) << i;
  EXPECT_EQ(disable_data_force_off, 0);
  EXPECT_TRUE(data_taken_by_program[0]);
  EXPECT_TRUE(data_taken_by_program[255]);
  EXPECT_FALSE(data_taken_by_program[100]);
}

// A rewrite sets or clears the bit in both places and leaves the flags.
TEST_F(Q51Bits, RewrittenTailBit) {
  next = kTailBit + 3;
  emit_any_bits(1, 1);
  EXPECT_EQ(MEM2[255], 0x10);
  EXPECT_EQ(stream_bit(kTailBit + 3), 1);
  next = kTailBit + 3;
  emit_any_bits(0, 1);
  EXPECT_EQ(MEM2[255], 0);
  EXPECT_EQ(stream_bit(kTailBit + 3), 0);
  EXPECT_EQ(disable_data, 1);
}

// A byte that a data statement stored claims its address whatever its
// value: a 0 as much as 0xFF.
TEST_F(Q51Bits, DataByteRefusesTheTail) {
  data_taken[240] = true;
  next = (2047 - 240) * 8 - 1;
  emit_bit(0);
  EXPECT_RUN_ENDS(emit_bit(0), 1, scan_test::literally("Error: Memory location already used! (Byte 240) "));
}

// The end tables go through the program's writer: its limit of 2048 bytes,
// its full flag and its copy of the tail.
TEST_F(Q51Bits, EndTablesUnderTheProgramLimit) {
  next = 2040 * 8;
  emit_bits_gosub(0xFF, 8);
  EXPECT_EQ(MEM2[7], 0xFF);
  next = 16383;
  emit_bit_gosub(1);
  EXPECT_EQ(memory_full_flag, 0);
  emit_bit_gosub(1);
  EXPECT_EQ(memory_full_flag, 2047);
  EXPECT_EQ(next, 16385);
  next = kTailBit + 8;
  emit_bit_gosub(1);
  next = kTailBit + 8;
  EXPECT_RUN_ENDS(emit_bits_gosub(1, 1), 1, "Memory location already used!");
  next = 51207;
  emit_bit(1);
  EXPECT_RUN_ENDS(emit_bit(1), 1, "Memory full - program far too long!");
}

// ---- Page ordering ----

class Q51Pages : public testing::Test {
 protected:
  void SetUp() override {
    install(q51);
    membin_header_constants();
    memset(MEM, 0, sizeof MEM);
  }
};

// Four pages count; the block after them is reordered without counting, and
// the table area after it is cleared. A second call restores the order.
TEST_F(Q51Pages, FourPagesAndTheTailBlock) {
  for (int i = 0; i < 4096; i++) MEM[i] = static_cast<uint8_t>(i % 253 + 1);
  uint8_t before[2560];
  memcpy(before, MEM, sizeof before);
  int used = correctArray();
  EXPECT_EQ(pagecount, 3);
  EXPECT_EQ(MEMBIN[82], 4);
  EXPECT_EQ(MEMBIN[68], 3);
  EXPECT_EQ(used, 1280 * 14 / 8);
  for (int block = 0; block < 5; block++)
    for (int i = 0; i < 512; i++)
      ASSERT_EQ(MEM[block * 512 + i], before[block * 512 + 511 - i]) << block << " " << i;
  for (int i = 2560; i < 4096; i++) ASSERT_EQ(MEM[i], 0) << i;
  EXPECT_EQ(memcmp(MEMD, MEM, 2560), 0);
  EXPECT_EQ(correctArray(), used);
  EXPECT_EQ(memcmp(MEM, before, sizeof before), 0);
  EXPECT_EQ(MEMBIN[82], 4);
}

TEST_F(Q51Pages, PageCountFromTheHighestPageInUse) {
  MEM[1] = 1;
  EXPECT_EQ(correctArray(), 1);
  EXPECT_EQ(MEMBIN[82], 1);
  EXPECT_EQ(MEMBIN[68], 0);
  correctArray();
  MEM[2100] = 1;  // the tail block alone does not make a page
  correctArray();
  EXPECT_EQ(MEMBIN[82], 1);
  correctArray();
  MEM[1536] = 1;
  correctArray();
  EXPECT_EQ(MEMBIN[82], 4);
  EXPECT_EQ(pagecount, 3);
}

// The figure is the count alone, at most the memory total: 1171 words give
// 2049 bytes, reported as 2048; no program end is recorded.
TEST_F(Q51Pages, MemoryFigureFromTheCount) {
  for (int w = 0; w < 1171; w++) MEM[2 * w] = 1;
  int count = correctArray();
  EXPECT_EQ(count, 2049);
  EXPECT_EQ(memory_used(count), 2048);
  EXPECT_EQ(memory_used(175), 175);
}

// ---- Firmware window ----

TEST(Q51Link, WindowOfTheQ51Part) {
  install(q51);
  device = "/dev/fake";
  const struct {
    int firmware;
    const char *refusal;  // nullptr: accepted
  } cases[] = {
      {0x4A, nullptr},
      {0x4F, nullptr},
      {0x49, "Incorrect hardware connected - KORVEL-Q31 v4.9 (expected KORVEL-Q51)"},
      {0x6A, "Incorrect hardware connected - KORVEL-Q53 v6.A (expected KORVEL-Q51)"},
      {0xDA, "Incorrect hardware connected - KORVEL-Q55 vD.A (expected KORVEL-Q51)"},
  };
  for (const auto &c : cases) {
    memset(MEM, 0, sizeof MEM);
    correctArray();
    ChildRun r = download_to(c.firmware);
    if (c.refusal) {
      expect_firmware_refused(r, c.firmware, c.refusal);
      continue;
    }
    expect_download_begun(r, c.firmware);
    ASSERT_EQ(r.received.size(), 2u + 512 + kDataBytes + 1) << c.firmware;
    EXPECT_EQ(r.received[1], 0);
  }
}

}  // namespace
