// The extended generation's link apart from the serial protocol: the memory
// count, the page ordering of 256-byte pages and the table page, the rule
// that sends the table page, the binary file and the debug display with this
// build's frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chips/extended/q74.h"
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/link_testing.h"

namespace {

TEST(ExtLink, MemoryUsedIsTheImagesNonZeroBytes) {
  install(q74);
  memset(MEM, 0, sizeof MEM);
  EXPECT_EQ(count_image_bytes(), 0);
  MEM[0] = 1;     // the revision byte
  MEM[2000] = 0x80;
  MEM[3840] = 7;  // the table page
  MEM[4095] = 1;
  MEM[4096] = 9;  // beyond program memory: never downloaded
  EXPECT_EQ(count_image_bytes(), 4);
}

class ExtDebugDisplay : public link_test::FakePortTest {
 protected:
  void SetUp() override {
    install(q74);
    FakePortTest::SetUp();
  }

  std::string debug(int high) {
    use_terminal = 1;
    use_debug_high = high;
    testing::internal::CaptureStdout();
    KORVEL_debug("/dev/fake");
    return testing::internal::GetCapturedStdout();
  }
};

// 'Z' and 77 bytes, byte p after the 'Z' being p; b0 is the 49th.
std::vector<uint8_t> frame() {
  std::vector<uint8_t> f = {'Z'};
  for (int p = 0; p < 77; p++) f.push_back(static_cast<uint8_t>(p));
  return f;
}

std::string shown(int first) {
  std::string s = "  ";
  char buf[8];
  for (int k = 0; k < 14; k++) {
    snprintf(buf, sizeof buf, "%03i ", first + k);
    s += buf;
  }
  return s + "\r";
}

TEST_F(ExtDebugDisplay, FrameOfSeventySevenBytes) {
  chip_.chunks = {frame()};
  EXPECT_NE(debug(0).find(shown(48)), std::string::npos);
  chip_.chunks = {frame()};
  EXPECT_NE(debug(1).find(shown(62)), std::string::npos);
}

// The debug speed cannot be set on the freshly opened port: the port is
// restored and closed, and the user is told on standard error alone.
TEST_F(ExtDebugDisplay, SpeedThatCannotBeSetClosesThePort) {
  chip_.configure_fails = true;
  chip_.configure_fails_at = 2;
  testing::internal::CaptureStderr();
  EXPECT_EQ(debug(0), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't open port /dev/fake\n");
  EXPECT_EQ(chip_.events, (std::vector<std::string>{"open /dev/fake", "configure 4800", "flush", "configure 9600",
                                                     "close"}));
  EXPECT_EQ(serialFD, -1);
}

// ---- Page ordering ----

constexpr int kPage = 256;
constexpr int kTablePage = 3840;

struct PagesCase {
  const char *name;
  std::vector<int> non_zero;  // image bytes that are not zero
  int pagecount;
  int force_table;
};

class ExtPages : public testing::TestWithParam<PagesCase> {
 protected:
  void SetUp() override {
    install(q74);
    membin_header_constants();
  }
};

TEST_P(ExtPages, CountAndHeaderBytes) {
  const PagesCase &c = GetParam();
  for (int at : c.non_zero) MEM[at] = static_cast<uint8_t>(at % 250 + 1);
  slot = static_cast<int8_t>(200);
  EXPECT_EQ(correctArray(), static_cast<int>(c.non_zero.size()));
  EXPECT_EQ(pagecount, c.pagecount);
  EXPECT_EQ(force_table, c.force_table);
  EXPECT_EQ(MEMBIN[68], 200);  // the slot
  EXPECT_EQ(MEMBIN[69], c.pagecount);
  EXPECT_EQ(MEMBIN[82], c.pagecount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtPages,
    testing::Values(PagesCase{"Empty", {}, 1, 0}, PagesCase{"EmptyProgram", {2, 3}, 1, 0},
                    PagesCase{"LastByteOfPageZero", {255}, 1, 0}, PagesCase{"FirstByteOfPageOne", {256}, 2, 0},
                    PagesCase{"EmptyPagesBelowCount", {2, 5 * kPage + 10}, 6, 0},
                    PagesCase{"HighestProgramPage", {14 * kPage + 255}, 15, 0},
                    PagesCase{"TablePageIsNotCounted", {2, kTablePage}, 1, 1},
                    PagesCase{"LastTableByte", {2, 4095}, 1, 1},
                    PagesCase{"ProgramAndTable", {2, 3 * kPage, kTablePage + 7}, 4, 1}),
    [](const testing::TestParamInfo<PagesCase> &info) { return std::string(info.param.name); });

// A pattern over pages 0, 1 and the table page.
void fill_pages() {
  for (int i = 0; i < 2 * kPage; i++) MEM[i] = static_cast<uint8_t>(i * 7 + 3);
  for (int i = kTablePage; i < 4096; i++) MEM[i] = static_cast<uint8_t>(i * 5 + 1);
}

TEST(ExtPageOrder, EachPageReversedInPlaceAndRestoredBySecondCall) {
  install(q74);
  fill_pages();
  uint8_t natural[4096];
  memcpy(natural, MEM, sizeof natural);
  int count = correctArray();
  for (int k : {0, 1, 15})
    for (int i = 0; i < kPage; i++) {
      ASSERT_EQ(MEM[k * kPage + i], natural[k * kPage + kPage - 1 - i]) << "page " << k << " byte " << i;
      ASSERT_EQ(MEMD[k * kPage + i], MEM[k * kPage + i]);
    }
  EXPECT_EQ(correctArray(), count);
  EXPECT_EQ(pagecount, 2);
  EXPECT_EQ(memcmp(MEM, natural, sizeof natural), 0);
}

TEST(ExtPageOrder, TableMarkIsNeverCleared) {
  install(q74);
  MEM[kTablePage] = 1;
  correctArray();
  MEM[kTablePage + 255] = 0;  // the reversed byte
  correctArray();
  EXPECT_EQ(force_table, 1);
}

// Sent last byte first, the table page's copy delivers table address 0 first.
TEST(ExtPageOrder, TablePageIntoTheFirstPageOfTheSendBuffer) {
  install(q74);
  fill_pages();
  uint8_t natural[4096];
  memcpy(natural, MEM, sizeof natural);
  correctArray();
  correctTableArray();
  for (int i = 0; i < kPage; i++) ASSERT_EQ(MEMD[kPage - 1 - i], natural[kTablePage + i]) << i;
  EXPECT_EQ(MEMD[kPage], natural[kPage + kPage - 1]) << "page 1 stays";
}

struct TableRuleCase {
  int no_table, next_table, force, sent;
};

// Without #no_table the table page always goes; with it, only when program
// bytes and no table statement reached it.
TEST(ExtPageOrder, TablePageRule) {
  const TableRuleCase cases[] = {
      {0, 0, 0, 1}, {0, 5, 0, 1}, {0, 5, 1, 1}, {1, 0, 0, 0}, {1, 0, 1, 1}, {1, 5, 0, 0}, {1, 5, 1, 0},
  };
  for (const TableRuleCase &c : cases) {
    disable_table = c.no_table;
    next_table = c.next_table;
    force_table = c.force;
    EXPECT_EQ(table_page_sent(), c.sent == 1) << c.no_table << c.next_table << c.force;
  }
}

// ---- Binary file ----

class ExtBinaryFile : public link_test::BinaryFileTest {
 protected:
  void SetUp() override {
    install(q74);
    BinaryFileTest::SetUp();
  }

  // The first page ordering (as before the memory report), then the file.
  std::string run() {
    correctArray();
    write_binary_file_extended();
    return file_text();
  }
  uint8_t at(const std::string &file, int i) { return static_cast<uint8_t>(file[static_cast<size_t>(i)]); }
};

TEST_F(ExtBinaryFile, HeaderImageInNaturalOrderAndData) {
  fill_pages();
  for (int i = 0; i < 256; i++) MEM2[i] = static_cast<uint8_t>(i ^ 0x5A);
  uint8_t image[4096];
  memcpy(image, MEM, sizeof image);
  std::string file = run();
  ASSERT_EQ(file.size(), 4608u);
  EXPECT_EQ(memcmp(file.data(), MEMBIN, 256), 0);
  EXPECT_EQ(memcmp(file.data() + 256, image, 4096), 0);
  EXPECT_EQ(memcmp(file.data() + 4352, MEM2, 256), 0);
  EXPECT_EQ(at(file, 69), 2);
  EXPECT_EQ(at(file, 82), 2);
  EXPECT_EQ(bin, nullptr);
}

struct FlagsCase {
  const char *name;
  int no_table, no_data, next_table, program_in_table_page, slot;
  int data_flag, table_flag;
};

class ExtBinaryFlags : public ExtBinaryFile, public testing::WithParamInterface<FlagsCase> {};

TEST_P(ExtBinaryFlags, TableAndDataFlags) {
  const FlagsCase &c = GetParam();
  disable_table = c.no_table;
  disable_data = c.no_data;
  next_table = c.next_table;
  if (c.next_table) MEM[kTablePage] = 7;
  if (c.program_in_table_page) MEM[kTablePage + 1] = 0x80;
  slot = static_cast<int8_t>(c.slot);
  std::string file = run();
  EXPECT_EQ(at(file, 64), c.data_flag);
  EXPECT_EQ(at(file, 88), c.data_flag);
  EXPECT_EQ(at(file, 85), c.table_flag);
  EXPECT_EQ(at(file, 67), 0xAA) << "the slot never changes the command byte";
  EXPECT_EQ(at(file, 68), c.slot);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtBinaryFlags,
    testing::Values(FlagsCase{"Plain", 0, 0, 0, 0, 0, 1, 1}, FlagsCase{"TableData", 0, 0, 1, 0, 0, 1, 1},
                    FlagsCase{"NoData", 0, 1, 0, 0, 0, 0, 1}, FlagsCase{"NoTable", 1, 1, 0, 0, 0, 0, 0},
                    FlagsCase{"NoTableWithTableData", 1, 1, 1, 0, 0, 0, 0},
                    FlagsCase{"NoTableProgramInTablePage", 1, 1, 0, 1, 0, 0, 1},
                    FlagsCase{"SlotOne", 0, 0, 0, 0, 1, 1, 1}),
    [](const testing::TestParamInfo<FlagsCase> &info) { return std::string(info.param.name); });

TEST(ExtBinaryFileMissing, NotOpenIsReported) {
  install(q74);
  ChildRun r = run_in_child([] { write_binary_file_extended(); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line# 0, col# 0 \n\nError: Can't write to binary file !\n");
}

}  // namespace
