// The Q41 builds' frame: their predefined symbols, the 2048-byte image and
// its bit writer, the wrap-up's header and tables, #freq and #no_data, the
// page ordering and the download of pages and 128 data bytes against a
// scripted part, and the firmware windows of the two builds.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "chips/legacy/q41.h"
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "legacy/wrapup.h"
#include "link/link.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/emitter_testing.h"
#include "tests/unit/preprocess_testing.h"
#include "tests/unit/run_ends.h"

namespace {

const sym_init_entry *find(const char *name) {
  for (const sym_init_entry &e : q41_sym_init)
    if (strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

void reset(const LegacyChip &chip) {
  install(chip);
  reset_emitter();
  next = chip.emitter.program_start_bit;
  next_gosub = 1;
  use_interrupt = 0;
  disable_data = 0;
  disable_auto_end = 0;
  freq_multiplier = 1;
  memset(MEM2, 0, sizeof MEM2);
  init_symbols();
}

}  // namespace

// ---- Predefined symbols ----

TEST(Q41Symbols, RowsKindsAndNoNameTwice) {
  ASSERT_EQ(q41_sym_init_count, 158u);
  std::set<std::string> names;
  for (const sym_init_entry &e : q41_sym_init) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.flags, e.kind == leaf::T_CONST ? F_CONST : 0);
    std::string folded;
    for (const char *c = e.name; *c; c++) folded += static_cast<char>(upper(*c));
    EXPECT_TRUE(names.insert(folded).second);
  }
  EXPECT_STREQ(q41_sym_init[0].name, "INPUT0");
  EXPECT_STREQ(q41_sym_init[1].name, "C.0");
  EXPECT_STREQ(q41_sym_init[157].name, "TAB");
}

TEST(Q41Symbols, SpotRowsAndNoClockConstants) {
  struct Row {
    const char *name;
    uint16_t value;
    uint8_t kind;
  };
  const Row rows[] = {
      {"INPUT7", 7, leaf::T_VAR},   {"B.7", 7, leaf::T_CONST},       {"C.6", 6, leaf::T_CONST},
      {"OUTPUT6", 6, leaf::T_CONST}, {"PINC.7", 7, leaf::T_VAR},     {"PIN6", 6, leaf::T_VAR},
      {"OUTPIN7", 7, leaf::T_VAR},  {"BIT15", 31, leaf::T_VAR},      {"PINS", 32, leaf::T_VAR},
      {"PINSC", 32, leaf::T_VAR},   {"OUTPINSB", 32, leaf::T_VAR},   {"INFRA", 33, leaf::T_VAR},
      {"KEYVALUE", 33, leaf::T_VAR}, {"B13", 47, leaf::T_VAR},       {"W6", 62, leaf::T_VAR},
      {"N19200_16", 7, leaf::T_CONST}, {"I2CSLOW_16", 39, leaf::T_CONST}, {"I2CFAST8", 4, leaf::T_CONST},
      {"I2CWORD", 1, leaf::T_CONST}, {"PWMLLLL", 3, leaf::T_CONST},  {"CR", 13, leaf::T_CONST},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const sym_init_entry *e = find(r.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, r.value);
    EXPECT_EQ(e->kind, r.kind);
  }
  for (const char *absent : {"M4", "MDEFAULT", "M8"}) EXPECT_EQ(find(absent), nullptr) << absent;
}

// ---- Image and bit writer ----

// Beyond byte 2047 the flag; beyond byte 6400 the end of the run.
TEST(Q41Image, BeyondTheImageTheFlagThenTheHardStop) {
  reset(q41);
  next = 2048 * 8;
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 2047);
  next = 6401 * 8;
  EXPECT_RUN_ENDS(emit_bit(0), 1, "Memory full - program far too long!");
}

// A reused bit is reported with the byte's own address (the image is in
// address order), never a negative number; program bits leave #no_data as
// the source set it.
TEST(Q41Image, ReusedBitNamesItsByteAndNoDataStays) {
  reset(q41);
  disable_data = 1;
  next = 300 * 8;
  emit_bit(1);
  EXPECT_EQ(disable_data, 1);
  next = 300 * 8;
  EXPECT_RUN_ENDS(emit_bit(0), 1, "Memory location already used! \\(Byte 300\\) ");
}

// ---- Wrap-up ----

// korvelq41: the end token at bit 40, L = 45, the six fields of 1.
TEST(Q41WrapUp, EmptyProgramWithTheNewFirmwareFields) {
  reset(q41);
  leg::wrap_up();
  EXPECT_EQ(image_bits(0, 48), "11111000" "00000000101" "101" "00001" "1" "001" "00001" "1" "001" "11111" "000");
  EXPECT_EQ(next, 45);
}

// korvelq41b: the end token at bit 22, L = 27.
TEST(Q41WrapUp, EmptyProgramWithoutTheOption) {
  reset(q41b);
  leg::wrap_up();
  EXPECT_EQ(image_bits(0, 27), "11111010" "00000000011" "011" "11111");
  EXPECT_EQ(next, 27);
}

// One gosub: the 14-bit vector (0, no label interrupt) and return address
// after L; the check byte counts both.
TEST(Q41WrapUp, VectorAndReturnTableAreFourteenBitsEach) {
  reset(q41);
  Gosubs[1] = 9000;
  next_gosub = 2;
  leg::wrap_up();
  EXPECT_EQ(MEM[0], static_cast<uint8_t>(~((45 + 28) / 8)));
  EXPECT_EQ(image_bits(45, 73), std::string(14, '0') + "10001100101000");
  EXPECT_EQ(next, 73);
}

// #no_end: nothing written, L is the cursor's start.
TEST(Q41WrapUp, NoEndLeavesTheHeaderAlone) {
  reset(q41b);
  disable_auto_end = 1;
  leg::wrap_up();
  EXPECT_EQ(image_bits(8, 22), "00000000010" "110");
  EXPECT_EQ(next, 22);
}

// A program whose end token crosses byte 2047 is one byte over.
TEST(Q41WrapUp, OneByteOverTheImage) {
  reset(q41);
  next = 2048 * 8 - 2;
  EXPECT_RUN_ENDS(leg::wrap_up(), 1, "Memory full - 1 bytes over\\. Reduce program length by 1 bytes");
}

// ---- #freq and #no_data ----

TEST(Q41Directives, FreqSpeedsAndNoData) {
  struct Case {
    const char *source;
    int freq_multiplier;
  };
  const Case cases[] = {
      {"#freq m16\n", 4}, {"#freq M16\n", 4}, {"#freq m8\n", 2},   {"#freq m4\n", 1},
      {"#freq m2\n", 1},  {"#freq m1\n", 1},  {"#freq m16\n#freq m4\n", 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.source);
    reset(q41);
    firstline.clear();
    preprocess_test::run(c.source);
    EXPECT_EQ(freq_multiplier, c.freq_multiplier);
  }
  reset(q41b);
  firstline.clear();
  EXPECT_EQ(preprocess_test::run("#no_data\n"), "rem #no_data\n\n");
  EXPECT_EQ(disable_data, 1);
}

// ---- Page ordering and download ----

namespace {

const char *const kPort = "/dev/fake";
constexpr uint8_t kCommand = 0xAA, kFinal = 0x69, kMarker = 0x82;

class Q41Link : public testing::Test {
 protected:
  void SetUp() override {
    reset(q41);
    device = kPort;
    firmware_only = syntax_only = report_pass = 0;
    leg::wrap_up();
    chip_.firmware = 0x74;
    for (int i = 0; i < 256; i++) MEM2[i] = static_cast<uint8_t>(i + 1);
  }

  ChildRun download() { return run_in_child(chip_, clock_, [] { program_KORVEL(); }); }

  FakeClock clock_;
  FakeChip chip_{clock_};
};

// The pages as ordered, sent from the last byte of the highest page down.
std::vector<uint8_t> pages_as_sent(int pages) {
  std::vector<uint8_t> v;
  for (int i = pages * 256 - 1; i >= 0; i--) v.push_back(MEMD[i]);
  return v;
}

}  // namespace

TEST_F(Q41Link, MarkerPageCountAndCount) {
  uint8_t image[2048];
  memcpy(image, MEM, sizeof image);
  EXPECT_EQ(correctArray(), 5);
  EXPECT_EQ(pagecount, 1);
  EXPECT_EQ(MEMD[255], kMarker);  // page 0 reversed: byte 0 is sent last of all
  EXPECT_EQ(MEMD[250], image[5]);

  // A byte in page 7 with pages 1 to 6 empty: eight pages to send.
  memcpy(MEM, image, sizeof image);
  MEM[7 * 256 + 3] = 9;
  EXPECT_EQ(correctArray(), 6);
  EXPECT_EQ(pagecount, 8);
  EXPECT_EQ(MEMD[7 * 256 + 252], 9);
}

// The command byte and the page count, the used pages highest first, each
// in address order, then data bytes 0 to 127 and the final byte.
TEST_F(Q41Link, PagesThenOneHundredTwentyEightDataBytes) {
  MEM[256 + 10] = 0x55;
  correctArray();
  ASSERT_EQ(pagecount, 2);
  std::vector<uint8_t> expected = {kCommand, 2};
  std::vector<uint8_t> pages = pages_as_sent(2);
  expected.insert(expected.end(), pages.begin(), pages.end());
  for (int i = 0; i < 128; i++) expected.push_back(static_cast<uint8_t>(i + 1));
  expected.push_back(kFinal);
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.received, expected);
  EXPECT_EQ(r.received[2 + 10], 0x55);       // page 1 first, in address order
  EXPECT_EQ(r.received[2 + 256], kMarker);   // page 0 begins with the marker
  EXPECT_NE(r.out.find("Downloading program.\n"), std::string::npos);
  EXPECT_NE(r.out.find("Downloading data.\n"), std::string::npos);
  EXPECT_NE(r.out.find("PASS - programmed KORVEL-Q41 v7.4 successfully.\n"), std::string::npos);
}

TEST_F(Q41Link, NoDataSendsThePagesAlone) {
  correctArray();
  disable_data = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.received.size(), 2u + 256u);
  EXPECT_EQ(r.received[2], kMarker);  // page 0 begins with the marker
  EXPECT_EQ(r.out.find("Downloading data."), std::string::npos);
}

// The two builds' windows; a refusal comes before the command byte and
// names the part of the byte found and the Q41 part.
struct Q41WindowCase {
  const char *name;
  bool new_firmware;
  int firmware;
  const char *refusal;  // nullptr: accepted
};

class Q41Window : public Q41Link, public testing::WithParamInterface<Q41WindowCase> {};

TEST_P(Q41Window, AcceptedOrRefused) {
  const Q41WindowCase &c = GetParam();
  install(c.new_firmware ? q41 : q41b);
  correctArray();
  chip_.firmware = c.firmware;
  errno = EIO;
  ChildRun r = download();
  if (!c.refusal) {
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.received.empty());
    EXPECT_EQ(r.received[0], kCommand);
    return;
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string("line# 0, col# 0 \n\nError: ") + c.refusal + "\n");
  EXPECT_TRUE(r.received.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Q41Window,
    testing::Values(
        Q41WindowCase{"Old73", true, 0x73, "Old firmware not supported by this compiler - KORVEL-Q41 v7.3\n"},
        Q41WindowCase{"Old70", true, 0x70, "Old firmware not supported by this compiler - KORVEL-Q41 v7.0\n"},
        Q41WindowCase{"New74", true, 0x74, nullptr}, Q41WindowCase{"New79", true, 0x79, nullptr},
        Q41WindowCase{"Q42", true, 0x7A,
                   "Incorrect hardware connected - KORVEL-Q42 v7.A (expected KORVEL-Q41)\n"},
        Q41WindowCase{"Q33", true, 0x9A,
                   "Incorrect hardware connected - KORVEL-Q33 v9.A (expected KORVEL-Q41)\n"},
        Q41WindowCase{"B70", false, 0x70, nullptr}, Q41WindowCase{"B73", false, 0x73, nullptr},
        Q41WindowCase{"B79", false, 0x79, nullptr},
        Q41WindowCase{"BQ42", false, 0x7A,
                   "Incorrect hardware connected - KORVEL-Q42 v7.A (expected KORVEL-Q41)\n"}),
    [](const testing::TestParamInfo<Q41WindowCase> &info) { return std::string(info.param.name); });
