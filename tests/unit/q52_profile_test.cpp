// The Q52 build's data and routines: its predefined symbols as the master's
// with the reduced part's differences, the download image header, the one
// 256-byte image of program and data (bit places, the bytes each side
// claims, the finished image), the variables the part lacks, the program
// without tasks, a program far too long, and the firmware window of the
// single-block download.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "chip_testing.h"
#include "chips/multitasking/q52.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "multitasking/parser.hpp"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace chip_test;

// ---- Predefined symbols ----

TEST(Q52Symbols, RowCountAndNoNameTwice) {
  EXPECT_EQ(std::size(q52_symbols.rows), 334u);
  expect_no_name_twice(q52_symbols.rows);
  expect_inert_first_row(q52_symbols.rows[0]);
}

// Against the master's table, the first rows aside: 62 rows gone, 27 new,
// 52 with another value, and the other 254 as they stand.
TEST(Q52Symbols, DifferenceFromTheMaster) {
  std::map<std::string, sym_init_entry> master, q52;
  for (size_t i = 1; i < std::size(q54_sym_init); i++) master[upper(q54_sym_init[i].name)] = q54_sym_init[i];
  for (size_t i = 1; i < std::size(q52_symbols.rows); i++) q52[upper(q52_symbols.rows[i].name)] = q52_symbols.rows[i];
  int removed = 0, added = 0, changed = 0, same = 0;
  for (const auto &[name, row] : master) {
    auto it = q52.find(name);
    if (it == q52.end()) {
      removed++;
      continue;
    }
    bool equal = it->second.value == row.value && it->second.kind == row.kind && it->second.flags == row.flags;
    (equal ? same : changed)++;
  }
  for (const auto &[name, row] : q52) added += master.count(name) ? 0 : 1;
  EXPECT_EQ(removed, 62);
  EXPECT_EQ(added, 27);
  EXPECT_EQ(changed, 52);
  EXPECT_EQ(same, 254);
}

TEST(Q52Symbols, LoadedTable) {
  install(q52);
  init_symbols();
  expect_loaded({
      {"C.0", 0, T_CONST},   {"c.7", 7, T_CONST},      {"B.3", 3, T_CONST},     {"OUTPUT5", 5, T_CONST},
      {"PINC.3", 3, T_VAR},  {"INPUT0", 0, T_VAR},     {"OUTPIN6", 6, T_VAR},   {"DIRC.2", 66, T_VAR},
      {"DIR7", 71, T_VAR},   {"PINS", 32, T_VAR},      {"PINSC", 32, T_VAR},    {"DIRSC", 96, T_VAR},
      {"OUTPINS", 48, T_VAR}, {"OUTPINSC", 48, T_VAR}, {"ADCSETUP", 117, T_VAR}, {"BPTR", 119, T_VAR},
      {"@BPTRDEC", 125, T_VAR}, {"B13", 47, T_VAR},
  });
  expect_not_loaded({"Q52", "Q54", "A.0", "dirsA", "keyvalue", "_H_W2", "TASK", "I2CSLOW", "i2cfast_32", "I2CWORD",
                     "I2CBYTE"});
}

// ---- Download image header ----

TEST(Q52Header, FixedBytes) {
  install(q52);
  membin_header_constants();
  expect_header({.part = "KORVEL-Q52",
                 .window = {0x1A, 0x1F, 0, 0},
                 .speed = {0x00, 0x00, 0x12, 0xC0, 0, 8, 1},
                 .command = {1, 0x69, 1, 0xAA, 0},
                 .pages = {2, 8, 0, 0, 0, 0, 1, 2, 1}});
}

// ---- The image of program and data ----

class Q52Image : public InstalledEmitterTest<q52> {
 protected:
  void SetUp() override {
    InstalledEmitterTest::SetUp();
    next = 11;
  }
};

// Bit p in image byte p / 8 (chip address 255 - p / 8), the first bit of a
// byte its top bit; the 2048 bit addresses fill the 256 bytes.
TEST_F(Q52Image, BitPlaces) {
  emit_bit(1);
  EXPECT_EQ(MEM[1], 0x10);
  next = 0;
  emit_bits(0x7FF, 11);
  EXPECT_EQ(MEM[0], 0xFF);
  EXPECT_EQ(MEM[1], 0xF0);
  next = 2047;
  emit_bit(1);
  EXPECT_EQ(MEM[255], 0x01);
  EXPECT_EQ(memory_full_flag, 0);
  emit_bit(0);
  EXPECT_EQ(memory_full_flag, 255);
}

// A bit placed in the image clears #no_data; one beyond it does not, nor
// does a rewritten bit, which leaves the full flag alone too.
TEST_F(Q52Image, PlacedBitsTakeTheDataAlong) {
  disable_data = 1;
  next = 2048;
  emit_bit(0);
  EXPECT_EQ(disable_data, 1);
  next = 2100;
  memory_full_flag = 0;
  emit_any_bits(1, 1);
  EXPECT_EQ(memory_full_flag, 0);
  next = 20;
  emit_any_bits(1, 1);
  EXPECT_EQ(disable_data, 1);
  emit_bit(0);
  EXPECT_EQ(disable_data, 0);
}

// Each byte a data statement stored is claimed whatever its value: program
// bits there are refused with its chip address, a 0 bit as well.
TEST_F(Q52Image, DataByteClaimedWhateverItsValue) {
  stmt::eeprom_start(constant(200));
  stmt::eeprom_item(constant(0));
  EXPECT_EQ(MEMCOPY[55], 1);
  next = 55 * 8 - 1;
  emit_bit(1);
  EXPECT_RUN_ENDS(emit_bit(0), 1, scan_test::literally("Error: Memory location already used! (Byte 200) "));
}

// The program claims every byte its cursor has reached, gaps and 0 bits
// included; a data byte there, or over an earlier one, is refused.
TEST_F(Q52Image, ProgramClaimsTheBytesItsCursorReached) {
  emit_bits(0, 5);
  inc_next(11);  // a gap up to bit 26, in image byte 3 (chip address 252)
  for (int address : {255, 254, 253, 252}) {
    stmt::eeprom_start(constant(address));
    EXPECT_RUN_ENDS(stmt::eeprom_item(constant(1)), 1, scan_test::literally("EEPROM location already used!"))
        << address;
  }
  stmt::eeprom_start(constant(251));
  stmt::eeprom_item(constant(7));
  EXPECT_EQ(MEM[4], 7);
  stmt::eeprom_start(constant(251));
  EXPECT_RUN_ENDS(stmt::eeprom_item(constant(0)), 1, scan_test::literally("EEPROM location already used!"));
}

// The bytes used: the program's up to its cursor and the data bytes, zeros
// of either side counted.
TEST_F(Q52Image, ClaimedBytes) {
  EXPECT_EQ(claimed_image_bytes(), 2);
  stmt::eeprom_start(constant(0));
  for (int v : {0, 0, 5}) stmt::eeprom_item(constant(v));
  next = 17;
  EXPECT_EQ(claimed_image_bytes(), 6);
  next = 2048 + 9;  // at most the whole image
  EXPECT_EQ(claimed_image_bytes(), 256);
}

// The wrap-up leaves the image in both MEM and MEM2, nothing beyond it.
TEST_F(Q52Image, FinishedImageInBoth) {
  stmt::eeprom_start(constant(0));
  stmt::eeprom_item(constant(0x42));
  MEM[300] = 1;  // overflow bits of a refused program
  MEM[2560] = 1;
  MEM2[300] = 1;
  wrap_up();
  const uint8_t program[] = {0x02, 0x6D, 0xE0};
  EXPECT_EQ(memcmp(MEM, program, sizeof program), 0);
  EXPECT_EQ(MEM[255], 0x42);
  EXPECT_EQ(memcmp(MEM, MEM2, 256), 0);
  for (int i = 256; i < 8192; i++) ASSERT_EQ(MEM[i], 0) << i;
  for (int i = 256; i < 512; i++) ASSERT_EQ(MEM2[i], 0) << i;
}

// ---- Variables and tasks ----

TEST_F(Q52Image, ByteVariablesTheCodesOfThePointer) {
  for (const char *name : {"bptr", "@bptr", "@BPTRINC", "@bptrdec"}) {
    std::string refusal = "Variable " + upper(name) + " is not available on Q52, use Q51 instead";
    EXPECT_RUN_ENDS(emit_var(var(name)), 1, scan_test::literally(refusal)) << name;
  }
  int start = next;
  emit_var(var("adcsetup"));
  emit_var(var("b13"));
  EXPECT_EQ(next - start, 14);
}

void compile(const std::string &source) {
  scan_test::start(source);
  mt_parse();
  wrap_up();
}

// Any symbol of a task's start name is refused, of any kind and case. Each
// source is a test of its own, compiled in a process of its own: a name a
// source defines stays defined for the next compile.
struct StartName {
  const char *name;
  const char *source;
  const char *message;
};

const StartName kStartNames[] = {
    {"Label", "start1:\n", "Start1 error - KORVEL-Q52 does not support parallel tasks"},
    {"LabelInCapitals", "START7: pause 1\n", "Start7 error - KORVEL-Q52 does not support parallel tasks"},
    {"Symbol", "symbol start4 = b2\n", "Start4 error - KORVEL-Q52 does not support parallel tasks"},
    {"FirstOfTwo", "start2:\nstart5:\n", "Start2 error - KORVEL-Q52 does not support parallel tasks"},
};

class Q52TaskStart : public testing::TestWithParam<StartName> {};

TEST_P(Q52TaskStart, NameRefused) {
  install(q52);
  EXPECT_RUN_ENDS(compile(GetParam().source), 1, scan_test::literally(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Q52Tasks, Q52TaskStart, testing::ValuesIn(kStartNames),
                         [](const testing::TestParamInfo<StartName> &info) { return info.param.name; });

// start0 names no other task: the program compiles, with no task flags
// byte or table.
TEST(Q52Tasks, Start0IsTheProgram) {
  install(q52);
  next = 11;
  compile("start0: end\n");
  EXPECT_EQ(revision, 0);
  EXPECT_EQ(next, 27);
}

// 2500 gotos to the label that follows them, then `more` gotos to it.
std::string far_program(int more) {
  std::string source;
  for (int i = 0; i < 2500; i++) source += "goto done\n";
  source += "done:\n";
  for (int i = 0; i < more; i++) source += "goto done\n";
  return source;
}

// A program far past the image keeps its line and fix-up records up to the
// hard stop (its forward references lie beyond the line table's 32768 bit
// addresses) and ends with the bytes it is over.
TEST(Q52Program, FarTooLongEndsWithTheBytesOver) {
  install(q52);
  EXPECT_RUN_ENDS(compile(far_program(0)), 1,
                  scan_test::literally("Memory full - 4747 bytes over.Reduce program length by 4747 bytes."));
}

// 700 more and the program reaches the hard stop.
TEST(Q52Program, FarTooLongStopsAtTheHardStop) {
  install(q52);
  EXPECT_RUN_ENDS(compile(far_program(700)), 1, "Memory full - program far too long!");
}

// ---- Firmware window ----

TEST(Q52Link, WindowOfTheQ52Part) {
  install(q52);
  device = "/dev/fake";
  const struct {
    int firmware;
    const char *refusal;  // nullptr: accepted
  } cases[] = {
      {0x1A, nullptr},
      {0x1F, nullptr},
      {0x19, "Incorrect hardware connected - UNKNOWN v1.9 (expected KORVEL-Q52)"},
      {0x4A, "Incorrect hardware connected - KORVEL-Q51 v4.A (expected KORVEL-Q52)"},
      {0x20, "Incorrect hardware connected - KORVEL-Q34 v2.0 (expected KORVEL-Q52)"},
  };
  for (const auto &c : cases) {
    memset(MEM, 0, sizeof MEM);
    MEM[0] = 0x11;
    MEM[255] = 0x22;
    correctArray();
    // The single block: only the command byte goes unechoed.
    ChildRun r = download_to(c.firmware, [](FakeChip &chip) { chip.not_echoed = 1; });
    if (c.refusal) {
      expect_firmware_refused(r, c.firmware, c.refusal);
      continue;
    }
    expect_download_begun(r, c.firmware);
    ASSERT_EQ(r.received.size(), 1u + 256 + 1) << c.firmware;
    EXPECT_EQ(r.received[1], 0x22);
    EXPECT_EQ(r.received[256], 0x11);
    EXPECT_EQ(r.received[257], 0x69);
  }
}

}  // namespace
