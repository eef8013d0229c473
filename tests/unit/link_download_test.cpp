// The handshake, the firmware window, the echo-verified download and the
// firmware check, against a scripted chip and a clock that never waits.
#include <gtest/gtest.h>

#include <cstring>

#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "multitasking/state.h"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/link_testing.h"

using namespace mt;
using namespace link_test;

namespace {

// The port path that LinkSend hands to the link; the expected messages of the download tests name
// the same path, as in "Searching for hardware on /dev/fake."
const char *const kPort = "/dev/fake";

// Adds to DownloadTest a program image and the byte stream the chip must receive for it; natural_
// keeps the image in natural order because correctArray reorders MEM in place.
class LinkDownload : public DownloadTest {
 protected:
  // A program image of the given pages (natural order), then the page ordering.
  void program(int pages) {
    // Every byte is from 1 to 251, so none is zero, and the 251-byte cycle does not line up with
    // the 512-byte page, so pages differ: byte 0 is 1, byte 251 is 1 again, byte 512 is 512 % 251
    // + 1 = 11.
    for (int i = 0; i < pages * 512; i++) MEM[i] = static_cast<uint8_t>(i % 251 + 1);
    // The copy has to come before correctArray, which rewrites MEM into download order; expected()
    // builds its pages from this copy.
    memcpy(natural_, MEM, sizeof natural_);
    correctArray();
  }

  // What the chip must receive for a download of the given pages.
  std::vector<uint8_t> expected(uint8_t command, int pages, bool data) {
    // The whole size reserved first: growing the two-byte start inside
    // insert() at -O3 made g++ 12 report a false array-bounds error.
    std::vector<uint8_t> v;
    v.reserve(static_cast<size_t>(2 + pages * 512 + kDataBytes + 1));
    // The stream opens with the command byte and the page count less one: one page sends 0, two
    // pages send 1.
    v.push_back(command);
    v.push_back(static_cast<uint8_t>(pages - 1));
    // Pages go highest first, each in its own natural order: for two pages the chip gets bytes
    // 512-1023 and then 0-511.
    for (int p = pages - 1; p >= 0; p--) v.insert(v.end(), natural_ + p * 512, natural_ + p * 512 + 512);
    if (data) {
      // The data block is the first 256 bytes of MEM2 in their own order, and only it is followed
      // by the final byte 0x69; without data the stream ends with the last program page.
      v.insert(v.end(), MEM2, MEM2 + 256);
      v.push_back(0x69);
    }
    return v;
  }
};

}  // namespace

// One page of program, then data, to the default chip, which the PASS line names as KORVEL-Q55
// vD.A; the 512 program bytes show 17 dots and the 256 data bytes 18, as LinkSend checks.
TEST_F(LinkDownload, Q55ProgramAndData) {
  program(1);
  // A descending pattern, so the data bytes are told apart from the program's 1-to-251 bytes.
  for (int i = 0; i < 256; i++) MEM2[i] = static_cast<uint8_t>(255 - i);
  // With report_pass set the PASS line also goes to the error file, which r.errfile checks.
  report_pass = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Connect power now!\nSearching for hardware on /dev/fake.\nDownloading program.\n" + dots(17) +
                       "\nDownloading data.\n" + dots(18) + "\n\nPASS - programmed KORVEL-Q55 vD.A successfully.\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.errfile, "PASS - programmed KORVEL-Q55 vD.A successfully.\n");
  EXPECT_EQ(r.received, expected(0xAA, 1, true));
}

TEST_F(LinkDownload, PortSetUpAndBreakOrder) {
  program(1);
  // Runs program_KORVEL directly rather than through download() so the child can print the fake
  // port's event log to stderr, where the parent reads it back as r.err.
  ChildRun r = run_in_child(chip_, clock_, [this] {
    program_KORVEL();
    // The child's record of the port, in the order the link used it.
    std::string log;
    for (const auto &e : chip_.events) log += e + ";";
    fprintf(stderr, "%s", log.c_str());
  });
  // The break comes after the port is set to 4800 and flushed, and the drain before the close.
  EXPECT_EQ(r.err, "open /dev/fake;configure 4800;flush;break on;break off;drain;close;");
}

TEST_F(LinkDownload, StrayBytesBeforeTheAnswerAreIgnored) {
  program(2);
  // Bytes the chip sends before its answer are skipped; the two-page download still matches byte
  // for byte.
  chip_.stray = bytes_of({0x00, 0xFF, 0x5A, 0x13});
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.received, expected(0xAA, 2, true));
}

TEST_F(LinkDownload, NoDataSendsNoDataAndNoFinalByte) {
  program(1);
  // Without data the stream stops after the program: no data block and no 0x69, and no
  // "Downloading data." line.
  disable_data = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.received, expected(0xAA, 1, false));
  EXPECT_EQ(r.out.find("Downloading data."), std::string::npos);
}

TEST_F(LinkDownload, SlotOneSendsA8AndNoData) {
  program(1);
  // Slot 1 takes command 0xA8 and sends no data even though disable_data is left clear.
  slot = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.received, expected(0xA8, 1, false));
}

TEST_F(LinkDownload, AnswerJustInTimeAndTooLate) {
  program(1);
  chip_.answer_after_ms = 5500;  // within the second five seconds later
  EXPECT_EQ(download().status, 0);
  // The same Q55 part answering too late.
  ChildRun r = download_to(0xDA, [](FakeChip &late) { late.answer_after_ms = 6100; });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("Hardware not found on /dev/fake!\n"));
  EXPECT_TRUE(r.received.empty());
}

TEST_F(LinkDownload, NoAnswer) {
  program(1);
  // A chip that never answers ends the run with a blank line on stdout and the "not found" error,
  // which the error file holds in its one-line "line# 0, col# 0 Error:" form.
  chip_.answers = false;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Connect power now!\nSearching for hardware on /dev/fake.\n\n");
  EXPECT_EQ(r.err, error_text("Hardware not found on /dev/fake!\n"));
  EXPECT_EQ(r.errfile, "line# 0, col# 0 Error: Hardware not found on /dev/fake!\n\n");
}

TEST_F(LinkDownload, NoFirmwareByte) {
  program(1);
  // The chip answers but sends no firmware byte: the run reports a timeout and then "not found",
  // and writes nothing.
  chip_.firmware = -1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Connect power now!\nSearching for hardware on /dev/fake.\n\n\n\n");
  EXPECT_EQ(r.err, error_text("\nTimeout error\n") + error_text("Hardware not found on /dev/fake!\n"));
  EXPECT_TRUE(r.received.empty());
}

// The firmware byte comes firmware_ms after the break ends, which is about
// 20 ms after the download began, start_ms into a second. Its wait gives up
// once the time of day, in whole seconds, is more than five seconds past the
// second in which it began.
struct FirmwareTime {
  const char *name;
  // Milliseconds added to the fake clock before the run, moving the start that far into a whole
  // second.
  long start_ms;
  // How long after the break ends the chip sends its firmware byte.
  long firmware_ms;
  // Whether the download is expected to pass.
  bool in_time;
};

class LinkFirmwareTimeOut : public LinkDownload, public testing::WithParamInterface<FirmwareTime> {};

TEST_P(LinkFirmwareTimeOut, WholeSecondsOfTheTimeOfDay) {
  const FirmwareTime &c = GetParam();
  program(1);
  // With start_ms 900 the wait begins about 920 ms into its second; a byte 5030 ms later falls
  // about 5950 ms in, still in the fifth second after, while 5150 ms later is about 6070 ms, in
  // the sixth, so the first passes and the second times out.
  clock_.now_ms += c.start_ms;
  chip_.firmware_after_ms = c.firmware_ms;
  ChildRun r = download();
  if (c.in_time) {
    EXPECT_EQ(r.status, 0) << r.err;
  } else {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, error_text("\nTimeout error\n") + error_text("Hardware not found on /dev/fake!\n"));
    EXPECT_TRUE(r.received.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkFirmwareTimeOut,
                         testing::Values(FirmwareTime{"LateButInTime", 0, 4000, true},
                                         FirmwareTime{"EndOfTheSixthSecond", 0, 5950, true},
                                         FirmwareTime{"SixSecondsLate", 0, 6010, false},
                                         FirmwareTime{"LateSecondJustInTime", 900, 5030, true},
                                         FirmwareTime{"LateSecondTooLate", 900, 5150, false}),
                         [](const testing::TestParamInfo<FirmwareTime> &info) { return std::string(info.param.name); });

struct WindowCase {
  const char *name;
  // The firmware byte the chip reports; the message shows it as two hex digits, so 0x3A reads
  // v3.A.
  int firmware;
  int slot;
  // Stored in legacy_image; 1 stands for the #legacy directive.
  int legacy;
  // The exact error text expected; each case must fail before the command byte, so nothing reaches
  // the chip.
  const char *message;
};

class LinkWindow : public LinkDownload, public testing::WithParamInterface<WindowCase> {};

TEST_P(LinkWindow, RefusedBeforeAnyCommandByte) {
  const WindowCase &c = GetParam();
  program(1);
  chip_.firmware = c.firmware;
  slot = static_cast<int8_t>(c.slot);
  legacy_image = static_cast<uint8_t>(c.legacy);
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text(c.message));
  EXPECT_TRUE(r.received.empty());
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

// 0x2C needs a directive of its own, 0x3A is a known older part, 0xE0 and 0xD9 fall outside the
// Q55 window, 0xDA is refused with #legacy, and 0x2B is refused for slot 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkWindow,
    testing::Values(
        WindowCase{"Firmware2C", 0x2C, 0, 0, "The 2.C firmware must have '#korvel q54_c' at the top of the program!"},
        WindowCase{"Q38", 0x3A, 0, 0, "Incorrect hardware connected - KORVEL-Q38 v3.A (expected KORVEL-Q54)\n"},
        WindowCase{"Unknown", 0xE0, 0, 0, "Incorrect hardware connected - UNKNOWN vE.0 (expected KORVEL-Q54)\n"},
        WindowCase{"BelowQ55", 0xD9, 0, 0, "Incorrect hardware connected - UNKNOWN vD.9 (expected KORVEL-Q54)\n"},
        WindowCase{"Q55WithLegacy", 0xDA, 0, 1, "Q55 connected but #legacy directive used.\n"},
        WindowCase{"OlderPartSlot1", 0x2B, 1, 0,
                   "Slot 1 is not supported on the Q54 part, use the upgraded Q55 instead.\n"}),
    [](const testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });

TEST_F(LinkDownload, WholeQ55WindowAccepted) {
  // Both ends of the Q55 window, 0xDA and 0xDF, pass; the header tests record the same two bytes.
  for (int f : {0xDA, 0xDF}) {
    program(1);
    ChildRun r = download_to(f);
    EXPECT_EQ(r.status, 0) << f;
    // A second ordering puts MEM back in natural order, undoing the ordering made by program.
    correctArray();
  }
}

TEST_F(LinkDownload, OlderPartGetsFourPagesAndTheTailAsData) {
  // Six pages are built, but the older part 0x2B takes only the first four, so the page count byte
  // is 3 and pages 4 and 5 are never sent.
  program(6);
  chip_.firmware = 0x2B;
  disable_data = 1;             // #no_data
  // Forces the data block out in spite of #no_data, because the program runs into it.
  disable_data_force_off = 1;   // the program has a tail
  next = 1800 * 8;
  MEM2[511] = 0xC3;             // stream byte 1792
  MEM2[510] = 0x3C;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  // Command 0xAA and page count 3, then pages 3 down to 0 from the natural copy.
  std::vector<uint8_t> want = {0xAA, 3};
  for (int p = 3; p >= 0; p--) want.insert(want.end(), natural_ + p * 512, natural_ + p * 512 + 512);
  std::vector<uint8_t> data(256, 0);
  // The data block is zero apart from the two tail bytes, moved 256 places down from MEM2[510] and
  // MEM2[511] to data bytes 254 and 255.
  data[254] = 0x3C;
  data[255] = 0xC3;
  want.insert(want.end(), data.begin(), data.end());
  want.push_back(0x69);
  EXPECT_EQ(r.received, want);
  // The PASS line names the older part by its firmware byte, 0x2B read as v2.B.
  EXPECT_NE(r.out.find("PASS - programmed KORVEL-Q54 v2.B successfully."), std::string::npos);
}

struct OlderCase {
  const char *name;
  // next and revision go to the globals of the same names; upgrade_commands counts Q55-only
  // commands; data_byte is a MEM2 index set to 5, or -1 for no conflict.
  int next, revision, upgrade_commands, data_byte;
  const char *message;
};

class LinkOlderRefusal : public LinkDownload, public testing::WithParamInterface<OlderCase> {};

// An older part 0x2F refuses only after the command byte and a page count of 0 have gone out, so
// the chip holds exactly those two bytes.
TEST_P(LinkOlderRefusal, NothingOfTheProgramIsSent) {
  const OlderCase &c = GetParam();
  program(1);
  chip_.firmware = 0x2F;
  next = c.next;
  revision = static_cast<uint8_t>(c.revision);
  upgrade_commands = c.upgrade_commands;
  if (c.data_byte >= 0) {
    MEM2[300] = 1;  // mirror of stream byte 1836: data bytes 43-255 needed
    MEM2[c.data_byte] = 5;
  }
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text(c.message));
  EXPECT_EQ(r.received, bytes_of({0xAA, 0x00}));
}

// next 16385 is too long, revision 0x21 starts a task above 3, two Q55-only commands are refused,
// and data bytes 43 and 200 collide with the tail; the message then names the byte, as in "(Byte
// 43)".
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkOlderRefusal,
    testing::Values(OlderCase{"TooLong", 16385, 0, 0, -1, "Data EEPROM memory location already used!"},
                    OlderCase{"Tasks", 300, 0x21, 0, -1, "Start error - only tasks 0-3 are supported!"},
                    OlderCase{"Q55Only", 300, 0, 2, -1, "Q55 only commands cannot be used on older Q54 parts!"},
                    OlderCase{"FreeByteBelowTail", 16000, 0, 0, 43,
                              "Data EEPROM memory location already used! (Byte 43) "},
                    OlderCase{"TailOverData", 16000, 0, 0, 200,
                              "Data EEPROM memory location already used! (Byte 200) "}),
    [](const testing::TestParamInfo<OlderCase> &info) { return std::string(info.param.name); });

// Downloading to older part 0x2A and then writing the legacy binary file moves the tail only once:
// the byte put at MEM2[511] is found at MEM2[255], not moved further.
TEST_F(LinkDownload, OlderPartDownloadThenLegacyBinaryFileMovesTheTailOnce) {
  program(1);
  chip_.firmware = 0x2A;
  legacy_image = 1;
  use_bin_file = 1;
  next = 1800 * 8;
  MEM2[511] = 0xC3;
  ChildRun r = run_in_child(chip_, clock_, [] {
    // An unnamed temporary file, so write_binary_file has a place to write.
    bin = tmpfile();
    program_KORVEL();
    write_binary_file();
    printf("data 255 = %02X\n", MEM2[255]);
  });
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("data 255 = C3"), std::string::npos) << r.out;
}

TEST_F(LinkDownload, FirmwareCheckReportsAnyPartWithoutCommand) {
  program(1);
  // With firmware_only the part is only named, whatever it is: 0x47 reads KORVEL-Q31 v4.7, nothing
  // is written, and there is no "Connect power now!".
  chip_.firmware = 0x47;
  report_pass = 1;
  firmware_only = 1;
  ChildRun r = firmware();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Searching for hardware on /dev/fake.\n\nPASS - firmware KORVEL-Q31 v4.7\n");
  EXPECT_EQ(r.errfile, "PASS - firmware KORVEL-Q31 v4.7\n");
  EXPECT_TRUE(r.received.empty());
}

TEST_F(LinkDownload, SlotOneFirmwareCheckSendsA9Only) {
  // In slot 1 the firmware check writes only 0xA9 to the chip; none of the three pages goes out.
  program(3);
  chip_.firmware = 0xDC;
  firmware_only = 1;
  slot = 1;
  ChildRun r = firmware();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Searching for hardware on /dev/fake.\n\nPASS - firmware KORVEL-Q55 vD.C\n");
  EXPECT_EQ(r.received, bytes_of({0xA9}));
}

TEST_F(LinkDownload, SlotOneFirmwareCheckChecksTheWindow) {
  program(1);
  // In slot 1 the firmware check still checks the part, so the same 0x47 that passes above is
  // refused here.
  chip_.firmware = 0x47;
  firmware_only = 1;
  slot = 1;
  ChildRun r = firmware();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("Incorrect hardware connected - KORVEL-Q31 v4.7 (expected KORVEL-Q54)\n"));
}

TEST_F(LinkDownload, PortThatCannotBeOpened) {
  // The failed open shows errno 2 with its system text, and stdout gets only a newline.
  chip_.open_errno = ENOENT;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "\n");
  EXPECT_EQ(r.err, "line# 0, col# 0 \n\nError: Can't open port /dev/fake.\n (err=2: No such file or directory)\n");
}

TEST_F(LinkDownload, PortThatCannotBeSetUpIsClosedAgain) {
  chip_.configure_fails = true;
  ChildRun r = run_in_child(chip_, clock_, [this] {
    // Prints "closed" only if the open returns -1, the fake port is no longer open and serialFD is
    // back at -1.
    if (openSerialPort(device) == -1 && !chip_.is_open && serialFD == -1) fputs("closed", stdout);
  });
  EXPECT_EQ(r.out, "closed");
}

TEST_F(LinkDownload, SecondOpenIsRefused) {
  ChildRun r = run_in_child(chip_, clock_, [] {
    int first = openSerialPort(device);
    int second = openSerialPort(device);
    // The first open gives a descriptor of 0 or above; the second, while the first is still open,
    // gives -1.
    printf("%d %d", first >= 0, second);
  });
  EXPECT_EQ(r.out, "1 -1");
}

// Failures of the port itself end the download at once; none passes as success.
struct PortFailure {
  const char *name;
  // read_fails_after and write_fails_at fail the port from that read or written byte on; -1 leaves
  // it working.
  long read_fails_after, write_fails_at;
  // Makes the drain of the port fail, so the final byte is never reported as sent.
  bool drain_fails;
  const char *message;
};

class LinkPortFailure : public LinkDownload, public testing::WithParamInterface<PortFailure> {};

// A port failure must not look like a missing chip or a success: the message is there, "Hardware
// not found" and PASS are not.
TEST_P(LinkPortFailure, EndsTheRun) {
  const PortFailure &c = GetParam();
  program(1);
  chip_.read_fails_after = c.read_fails_after;
  chip_.write_fails_at = c.write_fails_at;
  chip_.drain_fails = c.drain_fails;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Hardware not found"), std::string::npos);
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

// For one page with data, the written byte 0 is the command, 1 the page count, 2-513 the program,
// 514-769 the data and 770 = 2 + 512 + 256 the final byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkPortFailure,
    testing::Values(
        PortFailure{"ReadDuringBreak", 3, -1, false, "Can't read from port /dev/fake.\n (err=5: Input/output error)"},
        PortFailure{"ReadDuringEcho", 200, -1, false, "Can't read from port /dev/fake.\n (err=5: Input/output error)"},
        PortFailure{"WriteCommand", -1, 0, false, "Can't write to port /dev/fake.\n (err=5: Input/output error)"},
        PortFailure{"WriteProgram", -1, 100, false, "Can't write to port /dev/fake.\n (err=5: Input/output error)"},
        PortFailure{"WriteFinalByte", -1, 2 + 512 + 256, false, "Can't write to port /dev/fake."},
        PortFailure{"FinalByteNotSent", -1, -1, true, "Can't write to port /dev/fake."}),
    [](const testing::TestParamInfo<PortFailure> &info) { return std::string(info.param.name); });

// The success line comes only after the last byte written has left the port
// and the port has been closed: the final byte of a download, the 0xA9 of -g.
TEST_F(LinkDownload, PassOnlyOnceTheLastByteHasLeft) {
  program(1);
  // mark_drain_and_close lets the drain and the close show up in stdout, so their place next to
  // the PASS line can be checked.
  mark_drain_and_close(chip_);
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  // The drain and the close come between the data dots and the PASS line.
  EXPECT_NE(r.out.find(dots(18) + "\n<drain><close>\nPASS - programmed KORVEL-Q55 vD.A successfully.\n"),
            std::string::npos)
      << r.out;

  firmware_only = 1;
  slot = 1;
  // The same check for the firmware query of slot 1, whose only byte is the 0xA9.
  r = firmware_check_of(0xDC, mark_drain_and_close);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Searching for hardware on /dev/fake.\n<drain><close>\nPASS - firmware KORVEL-Q55 vD.C\n");
  EXPECT_EQ(r.received, bytes_of({0xA9}));
}

TEST_F(LinkDownload, SlotOneFirmwareCheckWhoseA9CannotLeave) {
  chip_.firmware = 0xDC;
  // The 0xA9 is written but the drain fails, so the check must end as a failed write.
  chip_.drain_fails = true;
  firmware_only = 1;
  slot = 1;
  expect_failed_write(firmware());
}

// A port that cannot take a byte yet (a full output queue) is tried again;
// one that takes nothing for the whole wait ends the run with a report that
// carries no stale error number. Every kind of write: command byte, page
// count, an echoed program or data byte, the final byte, the 0xA9 of -g.
// The query is -g, the firmware check of slot 1.
class LinkBlockedWrite : public BlockedWriteTest<LinkDownload> {
 protected:
  // would_block_at is the index of the written byte the port refuses at first; query chooses the
  // slot-1 firmware check, otherwise a one-page download with data.
  ChildRun run() override {
    program(1);
    chip_.would_block_at = GetParam().at;
    if (!GetParam().query) return download();
    chip_.firmware = 0xDC;
    firmware_only = 1;
    slot = 1;
    return firmware();
  }
  // The whole stream the chip must end up with, each byte once.
  std::vector<uint8_t> all_bytes() override {
    return GetParam().query ? bytes_of({0xA9}) : expected(0xAA, 1, true);
  }
};

TEST_P(LinkBlockedWrite, ByteTakenLateIsSentOnce) { expect_taken_late_and_sent_once(); }

TEST_P(LinkBlockedWrite, PortThatNeverTakesItEndsTheRunAfterTheWait) {
  // At the close, prints how long it has been since the port first refused a byte, in fake-clock
  // milliseconds.
  chip_.on_event = [this](const std::string &e) {
    if (e == "close") printf("<waited %lld ms>", clock_.now_ms - chip_.first_refusal_ms);
  };
  ChildRun r = expect_never_taken_to_end_the_run();
  long long waited = -1;
  size_t at = r.out.find("<waited ");
  ASSERT_NE(at, std::string::npos) << r.out;
  // Reads the printed wait back out of stdout.
  sscanf(r.out.c_str() + at, "<waited %lld ms>", &waited);
  // The port is given up after the protocol's wait of 5 to 6 seconds.
  EXPECT_GE(waited, 5000);
  EXPECT_LE(waited, 6010);
}

// The indices follow the stream of a one-page download: 0 command, 1 page count, 102 program byte
// 100, 524 data byte 10, 770 the final byte; for the query 0 is the 0xA9.
INSTANTIATE_TEST_SUITE_P(Cases, LinkBlockedWrite,
                         testing::Values(BlockedWrite{"CommandByte", 0, false}, BlockedWrite{"PageCount", 1, false},
                                         BlockedWrite{"ProgramByte", 2 + 100, false},
                                         BlockedWrite{"DataByte", 2 + 512 + 10, false},
                                         BlockedWrite{"FinalByte", 2 + 512 + 256, false},
                                         BlockedWrite{"SlotOneQueryA9", 0, true}),
                         blocked_write_name);

// The sender on its own: echoes, their numbers and the progress dots.
class LinkSend : public testing::Test {
 protected:
  void SetUp() override {
    // sendData runs here alone, with no command byte or page count ahead of the bytes it sends, so
    // not_echoed is 0.
    device = kPort;
    chip_.not_echoed = 0;
  }
  // Opens the port in the child and prints what sendData returns, which the tests read as "result
  // 1" or "result -1".
  ChildRun send(const uint8_t *buffer, int n) {
    return run_in_child(chip_, clock_, [=] {
      openSerialPort(device);
      printf("result %d\n", sendData(buffer, n));
    });
  }
  // clock_ is declared before chip_ because members are built in declaration order and chip_ is
  // built from clock_.
  FakeClock clock_;
  FakeChip chip_{clock_};
};

TEST_F(LinkSend, DotsFor256And512Bytes) {
  // static, so the capture-free lambda below can use it.
  static uint8_t buffer[512];
  EXPECT_EQ(send(buffer, 256).out, dots(18) + "\nresult 1\n");
  FakeClock c;
  // A fresh clock and chip for the 512-byte run, so nothing of the first run carries over.
  FakeChip chip{c};
  chip.not_echoed = 0;
  ChildRun r = run_in_child(chip, c, [] {
    openSerialPort(device);
    printf("result %d\n", sendData(buffer, 512));
  });
  EXPECT_EQ(r.out, dots(17) + "\nresult 1\n");
  EXPECT_EQ(r.received.size(), 512u);
}

// The buffer is sent from its last byte down: the chip receives 19 first and 0 last.
TEST_F(LinkSend, SendsLastByteFirst) {
  static uint8_t buffer[20];
  for (int i = 0; i < 20; i++) buffer[i] = static_cast<uint8_t>(i);
  ChildRun r = send(buffer, 20);
  std::vector<uint8_t> want;
  for (int i = 19; i >= 0; i--) want.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(r.received, want);
}

TEST_F(LinkSend, WrongEchoOfTheFirstByte) {
  static uint8_t buffer[256];
  // The first byte sent is buffer[255], counted as byte 0; after its wrong echo nothing more is
  // sent.
  buffer[255] = 0xAA;
  chip_.corrupt_at = 0;
  chip_.corrupt_to = 0x55;
  ChildRun r = send(buffer, 256);
  EXPECT_EQ(r.out, "\n\nresult -1\n");
  EXPECT_EQ(r.err, error_text("\nVerification error - 0xAA transmitted but 0x55 received at byte 0\n"));
  EXPECT_EQ(r.received, bytes_of({0xAA}));
}

TEST_F(LinkSend, WrongEchoLaterIsCountedInSendingOrder) {
  static uint8_t buffer[256];
  // Byte 40 in sending order is buffer[255 - 40]; the error counts in sending order, not by buffer
  // index.
  buffer[255 - 40] = 0x80;
  chip_.corrupt_at = 40;
  chip_.corrupt_to = 0x00;
  ChildRun r = send(buffer, 256);
  EXPECT_EQ(r.out, dots(2) + "\n\nresult -1\n");
  EXPECT_EQ(r.err, error_text("\nVerification error - 0x80 transmitted but 0x00 received at byte 40\n"));
}

TEST_F(LinkSend, SilentChip) {
  static uint8_t buffer[256];
  buffer[255 - 3] = 0x7E;
  // The chip stops echoing from byte 3: bytes 0 to 3 are received, and the error says nothing was
  // received.
  chip_.silent_from = 3;
  ChildRun r = send(buffer, 256);
  EXPECT_EQ(r.out, "\n\nresult -1\n");
  EXPECT_EQ(r.err, error_text("\nVerification error - 0x7E transmitted but nothing received at byte 3\n"));
  EXPECT_EQ(r.received.size(), 4u);
}
