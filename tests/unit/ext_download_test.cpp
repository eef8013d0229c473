// The extended generation's handshake, download and firmware check against a
// scripted Q74 part and a clock that never waits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chips/extended/q74.h"
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/link_testing.h"

namespace {

using namespace link_test;

constexpr int kPage = 256;
constexpr int kTablePage = 3840;
constexpr uint8_t kFirmwareQuery = 0x64;  // 'd'

class ExtDownload : public DownloadTest {
 protected:
  void SetUp() override {
    install(q74);
    DownloadTest::SetUp();
    chip_.firmware = 0xB0;
    chip_.not_echoed = 3;  // command, slot and page count
  }

  // The empty program's image (header and end token), or a pattern over the
  // given program pages; then the page ordering, as before the memory report.
  void program(int pages = 0) {
    const uint8_t empty[] = {0x00, 0x00, 0x3D, 0xF8};
    memcpy(MEM, empty, sizeof empty);
    for (int i = 0; i < pages * kPage; i++) MEM[i] = static_cast<uint8_t>(i % 251 + 1);
    for (int i = 0; i < 256; i++) MEM2[i] = static_cast<uint8_t>(i ^ 0x3C);
  }
  void order() {
    memcpy(natural_, MEM, sizeof natural_);
    correctArray();
  }

  // What the chip must receive: the three handshake bytes, the program pages
  // highest first, then the table page and the data with the final byte.
  std::vector<uint8_t> expected(int pages, bool table, bool data) {
    std::vector<uint8_t> v;
    v.reserve(static_cast<size_t>(3 + (pages + 1) * kPage + 257));
    v.push_back(0xAA);
    v.push_back(static_cast<uint8_t>(slot));
    v.push_back(static_cast<uint8_t>(pages));
    for (int p = pages - 1; p >= 0; p--) v.insert(v.end(), natural_ + p * kPage, natural_ + (p + 1) * kPage);
    if (table) v.insert(v.end(), natural_ + kTablePage, natural_ + kTablePage + kPage);
    if (data) {
      v.insert(v.end(), MEM2, MEM2 + 256);
      v.push_back(0x69);
    }
    return v;
  }
};

TEST_F(ExtDownload, EmptyProgramProgramTableAndData) {
  program();
  order();
  report_pass = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Connect power now!\nSearching for hardware on /dev/fake.\nDownloading program.\n" + dots(18) +
                       "\nDownloading program/table.\n" + dots(18) + "\nDownloading data.\n" + dots(18) +
                       "\n\nPASS - programmed KORVEL-Q74 (Q77) vB.0 successfully.\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.errfile, "PASS - programmed KORVEL-Q74 (Q77) vB.0 successfully.\n");
  EXPECT_EQ(r.received, expected(1, true, true));
  ASSERT_GE(r.received.size(), 7u);
  EXPECT_EQ(r.received[3], 0x00);
  EXPECT_EQ(r.received[5], 0x3D);
}

// The command byte, the slot and the page count leave 1 ms apart, after the
// break, and none waits for an echo.
TEST_F(ExtDownload, HandshakeBytesOneMillisecondApart) {
  program();
  order();
  slot = 3;
  ChildRun r = run_in_child(chip_, clock_, [this] {
    program_KORVEL();
    fprintf(stderr, "%lld %lld", chip_.written_ms[1] - chip_.written_ms[0], chip_.written_ms[2] - chip_.written_ms[1]);
  });
  EXPECT_EQ(r.status, 0);
  long long first = 0, second = 0;
  ASSERT_EQ(sscanf(r.err.c_str(), "%lld %lld", &first, &second), 2) << r.err;
  EXPECT_GE(first, 1);
  EXPECT_GE(second, 1);
  EXPECT_EQ(r.received, expected(1, true, true));
  EXPECT_EQ(r.received[1], 3);
}

struct SequenceCase {
  const char *name;
  int pages, slot, no_table, no_data, table_data, program_in_table_page;
  bool table_sent, data_sent;
};

class ExtSequence : public ExtDownload, public testing::WithParamInterface<SequenceCase> {};

TEST_P(ExtSequence, WhatIsSent) {
  const SequenceCase &c = GetParam();
  program(c.pages);
  slot = static_cast<int8_t>(c.slot);
  disable_table = c.no_table;
  disable_data = c.no_data;
  if (c.table_data) {
    next_table = 1;
    MEM[kTablePage] = 7;
  }
  if (c.program_in_table_page) MEM[kTablePage + 1] = 0x80;
  order();
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.received, expected(c.pages ? c.pages : 1, c.table_sent, c.data_sent));
  EXPECT_EQ(r.out.find("Downloading program/table.") != std::string::npos, c.table_sent);
  EXPECT_EQ(r.out.find("Downloading data.") != std::string::npos, c.data_sent);
  EXPECT_NE(r.out.find("\nPASS - programmed KORVEL-Q74 (Q77) vB.0 successfully.\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtSequence,
    testing::Values(SequenceCase{"TwoPages", 2, 0, 0, 0, 0, 0, true, true},
                    SequenceCase{"FifteenPages", 15, 0, 0, 0, 0, 0, true, true},
                    SequenceCase{"Slot200", 1, 200, 0, 0, 0, 0, true, true},
                    SequenceCase{"SlotOneKeepsTheData", 1, 1, 0, 0, 0, 0, true, true},
                    SequenceCase{"TableData", 1, 0, 0, 0, 1, 0, true, true},
                    SequenceCase{"NoData", 1, 0, 0, 1, 0, 0, true, false},
                    SequenceCase{"NoTable", 1, 0, 1, 1, 0, 0, false, false},
                    SequenceCase{"NoTableWithTableData", 1, 0, 1, 1, 1, 0, false, false},
                    SequenceCase{"NoTableProgramInTablePage", 1, 0, 1, 1, 0, 1, true, false}),
    [](const testing::TestParamInfo<SequenceCase> &info) { return std::string(info.param.name); });

TEST_F(ExtDownload, WholeWindowAccepted) {
  for (int f : {0xB0, 0xB9, 0xBA, 0xBF}) {
    program();
    order();
    ChildRun r = download_to(f, [](FakeChip &chip) { chip.not_echoed = 3; });
    EXPECT_EQ(r.status, 0) << f;
    char pass[80];
    snprintf(pass, sizeof pass, "PASS - programmed KORVEL-Q74 (Q77) vB.%X successfully.", f & 0x0F);
    EXPECT_NE(r.out.find(pass), std::string::npos) << r.out;
    correctArray();
  }
}

struct WindowCase {
  const char *name;
  int firmware;
  const char *message;
};

class ExtWindow : public ExtDownload, public testing::WithParamInterface<WindowCase> {};

// Refused before any byte is sent, with a report that carries no stale
// system error number.
TEST_P(ExtWindow, RefusedBeforeAnyByte) {
  program();
  order();
  chip_.firmware = GetParam().firmware;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text(GetParam().message));
  EXPECT_TRUE(r.received.empty());
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtWindow,
    testing::Values(
        WindowCase{"Q72", 0xC3, "Incorrect hardware connected - KORVEL-Q72 vC.3 (expected KORVEL-Q74 (Q77))\n"},
        WindowCase{"BelowTheWindow", 0xAF,
                   "Incorrect hardware connected - KORVEL-Q75 (Q78) vA.F (expected KORVEL-Q74 (Q77))\n"},
        WindowCase{"AboveTheWindow", 0xC0, "Incorrect hardware connected - KORVEL-Q72 vC.0 (expected KORVEL-Q74 (Q77))\n"},
        WindowCase{"Q55", 0xDA, "Incorrect hardware connected - KORVEL-Q55 vD.A (expected KORVEL-Q74 (Q77))\n"},
        WindowCase{"Zero", 0x00, "Incorrect hardware connected - UNKNOWN v0.0 (expected KORVEL-Q74 (Q77))\n"}),
    [](const testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });

// -f names any part without checking the window and ends with 'd', in any slot.
TEST_F(ExtDownload, FirmwareCheckSendsDWithoutWindowCheck) {
  for (int s : {0, 1, 3}) {
    program();
    order();
    firmware_only = 1;
    report_pass = 1;
    slot = static_cast<int8_t>(s);
    ChildRun r = firmware_check_of(0x47, [](FakeChip &chip) { chip.not_echoed = 3; });
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Searching for hardware on /dev/fake.\n\nPASS - firmware KORVEL-Q31 v4.7\n");
    EXPECT_EQ(r.errfile, "PASS - firmware KORVEL-Q31 v4.7\n");
    EXPECT_EQ(r.received, bytes_of({kFirmwareQuery})) << "slot " << s;
    correctArray();
  }
}

TEST_F(ExtDownload, WrongEchoEndsTheRunAndRestoresThePort) {
  program();
  order();
  chip_.corrupt_at = 2;
  chip_.corrupt_to = 0x00;
  ChildRun r = run_in_child(chip_, clock_, [this] {
    chip_.on_event = [](const std::string &e) {
      if (e == "close") fputs("<close>", stdout);
    };
    program_KORVEL();
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("\nVerification error - 0x3D transmitted but 0x00 received at byte 2\n"));
  EXPECT_NE(r.out.find("<close>"), std::string::npos);
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
  EXPECT_EQ(r.received, bytes_of({0xAA, 0x00, 0x01, 0x00, 0x00, 0x3D}));
}

TEST_F(ExtDownload, MissingEchoOfTheTablePage) {
  program();
  order();
  chip_.silent_from = kPage;  // the first table byte
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("\nVerification error - 0x00 transmitted but nothing received at byte 0\n"));
  EXPECT_NE(r.out.find("Downloading program/table.\n\n"), std::string::npos) << r.out;
}

// The success line comes only after the last byte written has left the port
// and the port has been closed: the final byte of a download, the 'd' of -f.
TEST_F(ExtDownload, PassOnlyOnceTheLastByteHasLeft) {
  program();
  order();
  mark_drain_and_close(chip_);
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(dots(18) + "\n<drain><close>\nPASS - programmed KORVEL-Q74 (Q77) vB.0 successfully.\n"),
            std::string::npos)
      << r.out;

  firmware_only = 1;
  r = firmware_check_of(0xB3, mark_drain_and_close);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Searching for hardware on /dev/fake.\n<drain><close>\nPASS - firmware KORVEL-Q74 (Q77) vB.3\n");

  expect_failed_write(firmware_check_of(0xB3, [](FakeChip &stuck) { stuck.drain_fails = true; }));
}

// A port that cannot take a byte yet is tried again; one that takes nothing
// for the whole wait ends the run with a report that carries no stale error
// number. Every kind of write: the three handshake bytes, an echoed program,
// table or data byte, the final byte, the 'd' of -f.
class ExtBlockedWrite : public BlockedWriteTest<ExtDownload> {
 protected:
  ChildRun run() override {
    program();
    order();
    chip_.would_block_at = GetParam().at;
    if (!GetParam().query) return download();
    firmware_only = 1;
    return firmware();
  }
  std::vector<uint8_t> all_bytes() override {
    return GetParam().query ? bytes_of({kFirmwareQuery}) : expected(1, true, true);
  }
};

TEST_P(ExtBlockedWrite, ByteTakenLateIsSentOnce) { expect_taken_late_and_sent_once(); }

TEST_P(ExtBlockedWrite, PortThatNeverTakesItEndsTheRun) { expect_never_taken_to_end_the_run(); }

INSTANTIATE_TEST_SUITE_P(Cases, ExtBlockedWrite,
                         testing::Values(BlockedWrite{"CommandByte", 0, false}, BlockedWrite{"Slot", 1, false},
                                         BlockedWrite{"PageCount", 2, false},
                                         BlockedWrite{"ProgramByte", 3 + 100, false},
                                         BlockedWrite{"TableByte", 3 + 256 + 10, false},
                                         BlockedWrite{"DataByte", 3 + 512 + 10, false},
                                         BlockedWrite{"FinalByte", 3 + 768, false},
                                         BlockedWrite{"FirmwareQuery", 0, true}),
                         blocked_write_name);

// A write that fails outright is reported with the system's error number.
TEST_F(ExtDownload, FailedWriteOfAHandshakeByte) {
  for (long at : {0L, 1L, 2L}) {
    program();
    order();
    ChildRun r = download_to(0xB0, [at](FakeChip &chip) { chip.write_fails_at = at; });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, error_text("Can't write to port /dev/fake.\n (err=5: Input/output error)")) << at;
    EXPECT_EQ(r.received.size(), static_cast<size_t>(at));
    correctArray();
  }
}

TEST_F(ExtDownload, SilentChipIsNotFound) {
  program();
  order();
  chip_.answers = false;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("Hardware not found on /dev/fake!\n"));
  EXPECT_TRUE(r.received.empty());
}

}  // namespace
