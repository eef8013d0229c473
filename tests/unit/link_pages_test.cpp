// Page ordering, data order, the memory figure, the header and the binary file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "multitasking/state.h"
#include "link/link.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/link_testing.h"

using namespace mt;

namespace fs = std::filesystem;

namespace {

// Fills MEM with a recognisable pattern over the given pages.
void fill_pages(int pages) {
  // Byte i gets (i * 7 + 3) modulo 256: byte 0 is 3, byte 1 is 10, byte 37 is 262 - 256 = 6.
  for (int i = 0; i < pages * 512; i++) MEM[i] = static_cast<uint8_t>(i * 7 + 3);
}

}  // namespace

TEST(LinkPages, ProgramInPageZeroIsOnePage) {
  MEM[0] = 0x01;
  MEM[3] = 0x20;
  MEM[100] = 0x55;
  // The figure returned is 3 * 14 / 8 = 5 in integer division.
  EXPECT_EQ(correctArray(), 3 * 14 / 8);
  // The program fits in page 0, so pagecount is 0; header byte 68 holds pagecount and byte 82 the
  // number of pages, here 1.
  EXPECT_EQ(pagecount, 0);
  EXPECT_EQ(MEMBIN[68], 0);
  EXPECT_EQ(MEMBIN[82], 1);
  // Reversed in place: sent last byte first, the chip gets address 0 first.
  EXPECT_EQ(MEM[511], 0x01);
  EXPECT_EQ(MEM[508], 0x20);
  EXPECT_EQ(MEMD[511 - 100], 0x55);
}

TEST(LinkPages, TableByteZeroMakesSixPagesAndEmptyPagesBelowCount) {
  // An empty page 4 and lower still count: pagecount 5 puts 6 in header byte 82.
  MEM[2560] = 0x07;  // table address 0: page 5
  correctArray();
  EXPECT_EQ(pagecount, 5);
  EXPECT_EQ(MEMBIN[82], 6);
  EXPECT_EQ(MEMBIN[68], 5);
}

TEST(LinkPages, TableByte255AddsOneWordToTheCount) {
  MEM[0] = 1;
  MEM[2] = 1;
  EXPECT_EQ(correctArray(), 2 * 14 / 8);
  // correctArray reorders MEM in place, so this second call returns MEM to natural order before
  // the table byte is written at its natural address.
  correctArray();
  // Setting table byte 255 raises the figure from 2 * 14 / 8 = 3 to 3 * 14 / 8 = 5.
  MEM[2560 + 2 * 255] = 9;
  EXPECT_EQ(correctArray(), 3 * 14 / 8);
}

TEST(LinkPages, SecondOrderingRestoresTheImage) {
  fill_pages(7);
  uint8_t before[4096];
  memcpy(before, MEM, sizeof before);
  int first = correctArray();
  EXPECT_NE(memcmp(before, MEM, sizeof before), 0);
  EXPECT_EQ(correctArray(), first);
  EXPECT_EQ(memcmp(before, MEM, sizeof before), 0);
  // Seven filled pages give pagecount 6, one below the number of pages.
  EXPECT_EQ(pagecount, 6);
}

TEST(LinkPages, DataOrderIsReversedFirstHalfOnly) {
  for (int i = 0; i < 512; i++) MEM2[i] = static_cast<uint8_t>(i);
  correctDataArray();
  // MEMD[i] is MEM2[255 - i] for the first 256 bytes; the second half of MEM2 is not looked at.
  for (int i = 0; i < 256; i++) ASSERT_EQ(MEMD[i], 255 - i);
}

TEST(LinkPages, MemoryUsedFigure) {
  struct Case {
    int count, end, used;
  } cases[] = {
      {100, 100, 100},   // the end alone
      {290, 100, 100},   // end tables within the 191 spare bytes
      {300, 100, 109},   // beyond them: count - 191
      {500, 0, 500},     // no end recorded: the count
      {3000, 0, 2048},   // capped at the total
      {700, 2048, 700},  // end not below the total: the count
      {2300, 2000, 2048},
  };
  // memory_used reads the global end_of_program, so each case sets it first; for count 300 and end
  // 100, 300 - 191 = 109 is above 100 and is the figure.
  for (const Case &c : cases) {
    end_of_program = c.end;
    EXPECT_EQ(memory_used(c.count), c.used) << c.count << " " << c.end;
  }
}

TEST(LinkPages, HeaderConstants) {
  // Sets the fixed header bytes; all others of the 256 stay zero.
  membin_header_constants();
  uint8_t want[256] = {};
  memcpy(want, "KORVEL-Q55", 10);
  // The Q55 firmware window, 0xDA to 0xDF, the same two bytes WholeQ55WindowAccepted downloads to.
  want[32] = 0xDA;
  want[33] = 0xDF;
  want[50] = 0x12;
  want[51] = 0xC0;
  want[53] = 8;
  want[54] = 1;
  want[64] = 1;
  // The final byte of a download with data, 0x69, and at byte 67 the command byte 0xAA.
  want[65] = 0x69;
  want[66] = 2;
  want[67] = 0xAA;
  want[80] = 2;
  want[81] = 8;
  want[82] = 1;
  want[86] = 1;
  want[87] = 2;
  want[88] = 1;
  for (int i = 0; i < 256; i++) EXPECT_EQ(MEMBIN[i], want[i]) << "byte " << i;
}

class LinkBinaryFile : public link_test::BinaryFileTest {
 protected:
  // Writes the binary file and returns what the fixture reads back from it.
  std::string run() {
    write_binary_file();
    return file_text();
  }
};

TEST_F(LinkBinaryFile, HeaderImageAndDataInNaturalOrder) {
  fill_pages(2);
  for (int i = 0; i < 512; i++) MEM2[i] = static_cast<uint8_t>(i ^ 0x5A);
  uint8_t image[4096];
  memcpy(image, MEM, sizeof image);
  correctArray();  // the download order, as after the memory report
  std::string file = run();
  // 4864 bytes are 256 of header, 4096 of image and 512 of data.
  ASSERT_EQ(file.size(), 4864u);
  EXPECT_EQ(memcmp(file.data(), MEMBIN, 256), 0);
  // The file holds the image in natural order although MEM was put in download order first.
  EXPECT_EQ(memcmp(file.data() + 256, image, 4096), 0);
  EXPECT_EQ(memcmp(file.data() + 4352, MEM2, 512), 0);
  EXPECT_EQ(static_cast<uint8_t>(file[82]), 2);
  EXPECT_EQ(static_cast<uint8_t>(file[68]), 1);
  EXPECT_EQ(static_cast<uint8_t>(file[64]), 1);
  EXPECT_EQ(static_cast<uint8_t>(file[67]), 0xAA);
  // write_binary_file leaves bin as nullptr.
  EXPECT_EQ(bin, nullptr);
}

TEST_F(LinkBinaryFile, NoDataClearsTheDataFlags) {
  disable_data = 1;
  correctArray();
  std::string file = run();
  // With #no_data the data flags at bytes 64 and 88 are 0 while the command stays 0xAA.
  EXPECT_EQ(file[64], 0);
  EXPECT_EQ(file[88], 0);
  EXPECT_EQ(static_cast<uint8_t>(file[67]), 0xAA);
}

TEST_F(LinkBinaryFile, SlotOneCommandBytes) {
  slot = 1;
  correctArray();
  std::string file = run();
  // Slot 1 writes command 0xA8 and clears the data flags without #no_data.
  EXPECT_EQ(static_cast<uint8_t>(file[67]), 0xA8);
  EXPECT_EQ(file[64], 0);
  EXPECT_EQ(file[88], 0);
}

TEST_F(LinkBinaryFile, SlotOneFirmwareCheckCommandByte) {
  slot = 1;
  firmware_only = 1;
  correctArray();
  EXPECT_EQ(static_cast<uint8_t>(run()[67]), 0xA9);
}

TEST_F(LinkBinaryFile, LegacyHeaderAndTailMove) {
  legacy_image = 1;
  disable_data = 1;  // #no_data: the older part's file still carries the data
  next = 1801 * 8;
  // Last non-zero stream byte 1800 (mirror 503); tail bytes 502-511.
  for (int k = 503; k < 512; k++) MEM2[k] = static_cast<uint8_t>(k);
  MEM2[245] = 0x77;  // user data just below the tail's free byte
  correctArray();
  std::string file = run();
  const char *name = "KORVEL-Q54";
  // Eleven bytes, so the name's terminating zero at byte 10 is checked too.
  EXPECT_EQ(memcmp(file.data(), name, 11), 0);
  EXPECT_EQ(file[10], 0);
  // The older part's window, 0x2A to 0x2F.
  EXPECT_EQ(static_cast<uint8_t>(file[32]), 0x2A);
  EXPECT_EQ(static_cast<uint8_t>(file[33]), 0x2F);
  EXPECT_EQ(static_cast<uint8_t>(file[34]), 0x2C);
  EXPECT_EQ(static_cast<uint8_t>(file[35]), 0x2C);
  EXPECT_EQ(file[64], 1);
  EXPECT_EQ(file[88], 1);
  const uint8_t *data = reinterpret_cast<const uint8_t *>(file.data()) + 4352;
  EXPECT_EQ(data[245], 0x77);
  EXPECT_EQ(data[246], 0);  // the free byte below the tail takes mirror byte 502 (0)
  // The tail moves 256 places down: MEM2[503] to MEM2[511] land in data bytes 247 to 255, so byte
  // 247 holds 503 as a byte, 0xF7.
  for (int i = 247; i < 256; i++) EXPECT_EQ(data[i], static_cast<uint8_t>(i + 256)) << i;
}

TEST_F(LinkBinaryFile, LegacyWithoutTailMovesNothing) {
  legacy_image = 1;
  // Without a tail, byte 255 of the data keeps its own value.
  MEM2[255] = 0x42;
  correctArray();
  std::string file = run();
  EXPECT_EQ(static_cast<uint8_t>(file[4352 + 255]), 0x42);
}

// The binary-file step runs in a child: its refusals end the run.
struct LegacyRefusal {
  const char *name;
  // tail_conflict is a MEM2 index set to 9 next to a tail byte at MEM2[511]; 0 means no conflict.
  int next, revision, upgrade_commands, tail_conflict;
  const char *message;
};

class LinkLegacyRefusal : public testing::TestWithParam<LegacyRefusal> {};

TEST_P(LinkLegacyRefusal, EndsTheRunWithoutAFile) {
  const LegacyRefusal &c = GetParam();
  // A directory named by the process id, so runs at the same time do not share the file.
  fs::path dir = fs::temp_directory_path() / ("korvel-legacy-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path path = dir / "prog.kvb";
  ChildRun r = run_in_child([&] {
    bin = fopen(path.c_str(), "wb");
    membin_header_constants();
    legacy_image = 1;
    next = c.next;
    revision = static_cast<uint8_t>(c.revision);
    upgrade_commands = c.upgrade_commands;
    if (c.tail_conflict) {
      MEM2[511] = 1;  // stream byte 1792
      MEM2[c.tail_conflict] = 9;
    }
    correctArray();
    write_binary_file();
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string("line# 0, col# 0 \n\nError: ") + c.message + "\n");
  EXPECT_EQ(r.errfile, std::string("line# 0, col# 0 Error: ") + c.message + "\n");
  // The refusal comes before anything is written: the opened file stays empty.
  EXPECT_EQ(fs::file_size(path), 0u);
  fs::remove_all(dir);
}

// Revisions 0x11 and 0x81 start a task above 3; 0x0F passes the task check, and one Q55-only
// command alone refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkLegacyRefusal,
    testing::Values(
        LegacyRefusal{"TooLong", 16385, 0, 0, 0, "Data EEPROM memory location already used!"},
        LegacyRefusal{"Task4", 100, 0x11, 0, 0, "Start error - only tasks 0-3 are supported!"},
        LegacyRefusal{"Task7", 100, 0x81, 0, 0, "Start error - only tasks 0-3 are supported!"},
        LegacyRefusal{"Q55Only", 100, 0x0F, 1, 0, "Q55 only commands cannot be used on older Q54 parts!"},
        LegacyRefusal{"TailOverData", 16384, 0, 0, 254, "Data EEPROM memory location already used! (Byte 254) "}),
    [](const testing::TestParamInfo<LegacyRefusal> &info) { return std::string(info.param.name); });

TEST(LinkBinaryFileMissing, NotOpenIsReported) {
  // bin was never opened, so the write is refused with the error below.
  ChildRun r = run_in_child([] { write_binary_file(); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line# 0, col# 0 \n\nError: Can't write to binary file !\n");
}

TEST(LinkBinaryFileMissing, FailedWriteIsReported) {
  ChildRun r = run_in_child([] {
    // Every write to /dev/full fails with ENOSPC, errno 28, which the message carries.
    bin = fopen("/dev/full", "wb");
    write_binary_file();
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Error: Can't write to binary file ! (err=28"), std::string::npos) << r.err;
}
