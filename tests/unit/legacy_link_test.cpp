// korvelq33's device link against a scripted Q33 part and a clock that never
// waits: the port speed chosen by #freq, the handshake with the firmware
// window and the command byte alone, the one 256-byte block and the final
// byte, the firmware check, the debug display's 33-byte frame and the
// terminal.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "chips/legacy/q33.h"
#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"

namespace {

const char *const kPort = "/dev/fake";
constexpr int kImage = 256;
constexpr uint8_t kCommand = 0xAA;
constexpr uint8_t kFinal = 0x69;
// The image of `end`: the header and the end token, chip addresses 255 down.
constexpr uint8_t kEndImage[] = {0xFA, 0x03, 0xBF, 0xF8};

std::string error_text(const std::string &message) { return "line# 0, col# 0 \n\nError: " + message + "\n"; }
std::string dots(int n) { return std::string(static_cast<size_t>(n), '.'); }

class LegacyLink : public testing::Test {
 protected:
  void SetUp() override {
    install(q33);
    device = kPort;
    firmware_only = syntax_only = report_pass = disable_data = 0;
    freq_multiplier = 1;
    chip_.firmware = 0x9A;
    chip_.not_echoed = 1;  // the command byte
    memset(MEM, 0, sizeof MEM);
    memcpy(MEM, kEndImage, sizeof kEndImage);
  }

  // The send buffer and the memory count, as before the memory report.
  int order() { return correctArray(); }

  ChildRun download() { return run_in_child(chip_, clock_, [] { program_KORVEL(); }); }
  ChildRun firmware() { return run_in_child(chip_, clock_, [] { KORVEL_firmware(); }); }

  // What the chip must receive: the command byte, the image from chip
  // address 0 (image byte 255) up, and the final byte.
  static std::vector<uint8_t> expected() {
    std::vector<uint8_t> v = {kCommand};
    for (int i = kImage - 1; i >= 0; i--) v.push_back(MEM[i]);
    v.push_back(kFinal);
    return v;
  }

  // The child's record of the port, in the order the link used it.
  std::string events_after(const std::function<void()> &body) {
    ChildRun r = run_in_child(chip_, clock_, [&] {
      body();
      std::string log;
      for (const auto &e : chip_.events) log += e + ";";
      fprintf(stderr, "%s", log.c_str());
    });
    return r.err;
  }

  FakeClock clock_;
  FakeChip chip_{clock_};
};

}  // namespace

TEST_F(LegacyLink, MemoryCountIsTheImagesNonZeroBytes) {
  EXPECT_EQ(order(), 4);
  MEM[255] = 7;  // data at chip address 0
  MEM[100] = 0x80;
  EXPECT_EQ(order(), 6);
  EXPECT_EQ(memcmp(MEMD, MEM, kImage), 0);
}

TEST_F(LegacyLink, EndProgramIsOneBlockAndTheFinalByte) {
  order();
  report_pass = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Connect power now!\nSearching for hardware on /dev/fake.\nDownloading program.\n" + dots(18) +
                       "\n\nPASS - programmed KORVEL-Q33 v9.A successfully.\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.errfile, "PASS - programmed KORVEL-Q33 v9.A successfully.\n");
  ASSERT_EQ(r.received.size(), 258u);
  EXPECT_EQ(r.received, expected());
  // 252 zeros, then the header from chip address 252 up.
  EXPECT_EQ(std::vector<uint8_t>(r.received.begin() + 253, r.received.end()),
            bytes_of({0xF8, 0xBF, 0x03, 0xFA, 0x69}));
}

// Data stored from chip address 0 up (image bytes 255 down) leave first.
TEST_F(LegacyLink, DataFromAddressZeroLeaveFirst) {
  MEM[255] = 1;
  MEM[254] = 2;
  MEM[253] = 3;
  order();
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_GE(r.received.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(r.received.begin(), r.received.begin() + 4), bytes_of({0xAA, 1, 2, 3}));
  EXPECT_EQ(r.received, expected());
}

// #no_data has no effect here: the final byte always follows the block.
TEST_F(LegacyLink, FinalByteEvenWithTheDataDownloadOff) {
  order();
  disable_data = 1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.received, expected());
}

// The #freq speed factor sets the port's speed for every use of the port; the
// terminal's banner always names 4800.
struct SpeedCase {
  const char *name;
  int freq_multiplier;
  const char *configure;
};

class LegacySpeed : public LegacyLink, public testing::WithParamInterface<SpeedCase> {};

TEST_P(LegacySpeed, DownloadFirmwareCheckAndDisplays) {
  const SpeedCase &c = GetParam();
  freq_multiplier = c.freq_multiplier;
  order();
  std::string opened = "open /dev/fake;" + std::string(c.configure) + ";flush;";
  EXPECT_EQ(events_after([] { program_KORVEL(); }), opened + "break on;break off;drain;close;");

  firmware_only = 1;
  syntax_only = 1;
  FakeClock fc;
  FakeChip fchip{fc};
  fchip.firmware = 0x9A;
  ChildRun r = run_in_child(fchip, fc, [&] {
    KORVEL_firmware();
    for (const auto &e : fchip.events) fprintf(stderr, "%s;", e.c_str());
  });
  EXPECT_EQ(r.err, opened + "break on;break off;drain;close;");

  // The displays: opened once, at the same speed, and closed.
  for (int mode : {1, 3}) {
    FakeClock dc;
    FakeChip dchip{dc};
    dc.enter = [] { return true; };
    use_terminal = mode;
    r = run_in_child(dchip, dc, [&] {
      if (mode == 1)
        KORVEL_debug(device);
      else
        KORVEL_terminal(device);
      for (const auto &e : dchip.events) fprintf(stderr, "%s;", e.c_str());
    });
    EXPECT_EQ(r.err, opened + "close;") << mode;
    if (mode == 3) {
      EXPECT_EQ(r.out, "\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LegacySpeed,
                         testing::Values(SpeedCase{"Default", 1, "configure 4800"},
                                         SpeedCase{"M8", 2, "configure 9600"},
                                         SpeedCase{"LaterChips", 4, "configure 19200"}),
                         [](const testing::TestParamInfo<SpeedCase> &info) { return std::string(info.param.name); });

// The window 0x9A to 0x9F; anything else is refused before the command byte,
// naming the part found and the Q33 part, with no system error attached.
struct Q33WindowCase {
  const char *name;
  int firmware;
  const char *refusal;  // nullptr: accepted
};

class LegacyWindow : public LegacyLink, public testing::WithParamInterface<Q33WindowCase> {};

TEST_P(LegacyWindow, AcceptedOrRefusedBeforeTheCommandByte) {
  const Q33WindowCase &c = GetParam();
  order();
  chip_.firmware = c.firmware;
  errno = EIO;  // a stale error number must not show
  ChildRun r = download();
  if (!c.refusal) {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.received, expected());
    return;
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text(c.refusal));
  EXPECT_EQ(r.err.find(" (err="), std::string::npos);
  EXPECT_TRUE(r.received.empty());
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyWindow,
    testing::Values(
        Q33WindowCase{"Bottom", 0x9A, nullptr}, Q33WindowCase{"Middle", 0x9C, nullptr},
        Q33WindowCase{"Top", 0x9F, nullptr},
        Q33WindowCase{"Q32", 0x99, "Incorrect hardware connected - KORVEL-Q32 v9.9 (expected KORVEL-Q33)\n"},
        Q33WindowCase{"Q73", 0xA5, "Incorrect hardware connected - KORVEL-Q73 (Q76) vA.5 (expected KORVEL-Q33)\n"},
        Q33WindowCase{"Q55", 0xDA, "Incorrect hardware connected - KORVEL-Q55 vD.A (expected KORVEL-Q33)\n"}),
    [](const testing::TestParamInfo<Q33WindowCase> &info) { return std::string(info.param.name); });

// -f reports any part by name and version, sends nothing, and words its line
// on standard output apart from its pass line.
TEST_F(LegacyLink, FirmwareCheckOfAnyPart) {
  order();
  firmware_only = 1;
  syntax_only = 1;
  report_pass = 1;
  chip_.firmware = 0x47;
  ChildRun r = firmware();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Searching for hardware on /dev/fake.\n\nFirmware KORVEL-Q31 v4.7\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.errfile, "PASS - firmware KORVEL-Q31 v4.7\n");
  EXPECT_TRUE(r.received.empty());
}

// The verification errors count bytes in sending order, so byte k is chip
// address k.
struct EchoFault {
  const char *name;
  long corrupt_at, silent_from;
  const char *message;
};

class LegacyEchoFault : public LegacyLink, public testing::WithParamInterface<EchoFault> {};

TEST_P(LegacyEchoFault, EndsTheDownloadWithoutAPass) {
  const EchoFault &c = GetParam();
  order();
  chip_.corrupt_at = c.corrupt_at;
  chip_.corrupt_to = 0x55;
  chip_.silent_from = c.silent_from;
  errno = EIO;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text(c.message));
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
  EXPECT_NE(r.out.find("Downloading program.\n"), std::string::npos);
  // The command byte and the bytes up to the failing one; no final byte.
  long failing = c.corrupt_at >= 0 ? c.corrupt_at : c.silent_from;
  EXPECT_EQ(static_cast<long>(r.received.size()), 1 + failing + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyEchoFault,
    testing::Values(
        EchoFault{"WrongEchoAtByte2", 2, -1, "\nVerification error - 0x00 transmitted but 0x55 received at byte 2\n"},
        EchoFault{"EchoesStopAtByte7", -1, 7,
                  "\nVerification error - 0x00 transmitted but nothing received at byte 7\n"},
        EchoFault{"WrongEchoOfTheHeader", 254, -1,
                  "\nVerification error - 0x03 transmitted but 0x55 received at byte 254\n"}),
    [](const testing::TestParamInfo<EchoFault> &info) { return std::string(info.param.name); });

// A chip that never answers the break: the wait ends once the time of day is
// more than five whole seconds past the second it began in (5 to 6 seconds).
TEST_F(LegacyLink, NoAnswerIsReportedAfterFiveToSixSeconds) {
  order();
  chip_.answers = false;
  errno = EIO;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Connect power now!\nSearching for hardware on /dev/fake.\n\n");
  EXPECT_EQ(r.err, error_text("Hardware not found on /dev/fake!\n"));
  EXPECT_TRUE(r.received.empty());

  for (long into_second : {0L, 900L}) {
    FakeClock c;
    FakeChip silent{c};
    silent.answers = false;
    c.now_ms += into_second;
    long long start = c.now_ms;
    serial_port = &silent;
    link_clock = &c;
    uint8_t firm = 0;
    ASSERT_GE(openSerialPort(device), 0);
    EXPECT_EQ(resetDevice(&firm), -1);
    closeSerialPort();
    EXPECT_GT(c.now_ms - start, 5000) << into_second;
    EXPECT_LE(c.now_ms - start, 6010) << into_second;
  }
  serial_port = &posix_serial_port();
  link_clock = &posix_clock();
}

TEST_F(LegacyLink, NoFirmwareByteIsATimeOutThenNotFound) {
  order();
  chip_.firmware = -1;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("\nTimeout error\n") + error_text("Hardware not found on /dev/fake!\n"));
  EXPECT_TRUE(r.received.empty());
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

// A read, a write or the last drain that fails ends the run with the
// failure reported; nothing passes as success.
struct Q33PortFailure {
  const char *name;
  long read_fails_after, write_fails_at;
  bool drain_fails;
  const char *message;
};

class LegacyPortFailure : public LegacyLink, public testing::WithParamInterface<Q33PortFailure> {};

TEST_P(LegacyPortFailure, EndsTheRunWithoutAPass) {
  const Q33PortFailure &c = GetParam();
  order();
  chip_.read_fails_after = c.read_fails_after;
  chip_.write_fails_at = c.write_fails_at;
  chip_.drain_fails = c.drain_fails;
  for (bool check : {false, true}) {
    firmware_only = check;
    if (check && (c.write_fails_at >= 0 || c.read_fails_after > 100)) continue;  // past the firmware byte
    ChildRun r = check ? firmware() : download();
    EXPECT_EQ(r.status, 1) << check;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("PASS"), std::string::npos);
    EXPECT_EQ(r.out.find("Firmware"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyPortFailure,
    testing::Values(
        Q33PortFailure{"ReadDuringBreak", 3, -1, false, "Can't read from port /dev/fake.\n (err=5: Input/output error)"},
        Q33PortFailure{"ReadDuringEcho", 200, -1, false, "Can't read from port /dev/fake.\n (err=5: Input/output error)"},
        Q33PortFailure{"WriteCommand", -1, 0, false, "Can't write to port /dev/fake.\n (err=5: Input/output error)"},
        Q33PortFailure{"WriteFinalByte", -1, 257, false, "Can't write to port /dev/fake.\n (err=5: Input/output error)"},
        Q33PortFailure{"FinalByteNotSent", -1, -1, true, "Can't write to port /dev/fake."}),
    [](const testing::TestParamInfo<Q33PortFailure> &info) { return std::string(info.param.name); });

// The pass line comes only after the final byte has left and the port's
// settings are restored.
TEST_F(LegacyLink, PassOnlyOnceTheFinalByteHasLeft) {
  order();
  chip_.on_event = [](const std::string &e) {
    if (e == "drain" || e == "close") printf("<%s>", e.c_str());
  };
  ChildRun r = download();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(dots(18) + "\n<drain><close>\nPASS - programmed KORVEL-Q33 v9.A successfully.\n"),
            std::string::npos)
      << r.out;
}

TEST_F(LegacyLink, PortThatCannotBeOpened) {
  chip_.open_errno = ENOENT;
  ChildRun r = download();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("Can't open port /dev/fake.\n (err=2: No such file or directory)"));
  firmware_only = 1;
  r = firmware();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("Can't open port /dev/fake.\n (err=2: No such file or directory)"));
}

namespace {

class LegacyDebug : public testing::Test {
 protected:
  void SetUp() override {
    install(q33);
    serial_port = &chip_;
    link_clock = &clock_;
    clock_.enter = [this] { return chip_.idle(); };
  }
  void TearDown() override {
    serial_port = &posix_serial_port();
    link_clock = &posix_clock();
  }

  std::string debug(int mode) {
    use_terminal = mode;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    result_ = KORVEL_debug("/dev/fake");
    err_ = testing::internal::GetCapturedStderr();
    return testing::internal::GetCapturedStdout();
  }

  FakeClock clock_;
  FakeChip chip_{clock_};
  int result_ = 99;
  std::string err_;
};

// 'Z' and 33 bytes, byte p after the 'Z' being base + p.
std::vector<uint8_t> frame33(int base) {
  std::vector<uint8_t> f = {'Z'};
  for (int p = 0; p < 33; p++) f.push_back(static_cast<uint8_t>(base + p));
  return f;
}

const char *const kHeading =
    "\nDebug Display - Press <Enter> to exit...\n\n"
    "  b0  b1  b2  b3  b4  b5  b6  b7  b8  b9  b10 b11 b12 b13\n"
    "  =======================================================\n";

}  // namespace

TEST_F(LegacyDebug, BytesEighteenToThirtyOneOfTheFrame) {
  chip_.chunks = {frame33(0)};
  EXPECT_EQ(debug(1), std::string(kHeading) + "  018 019 020 021 022 023 024 025 026 027 028 029 030 031 \r\n");
  EXPECT_EQ(result_, 0);
  EXPECT_EQ(chip_.events.front(), "open /dev/fake");
  EXPECT_EQ(chip_.events[1], "configure 4800");
  EXPECT_EQ(chip_.events.back(), "close");
}

TEST_F(LegacyDebug, HexAndValuesAbove127) {
  chip_.chunks = {frame33(0)};
  EXPECT_NE(debug(2).find("  12  13  14  15  16  17  18  19  1a  1b  1c  1d  1e  1f  \r"), std::string::npos);
  FakeClock c;
  FakeChip chip{c};
  serial_port = &chip;
  link_clock = &c;
  c.enter = [&] { return chip.idle(); };
  chip.chunks = {frame33(0x70)};
  EXPECT_NE(debug(1).find("  130 131 132 133 134 135 136 137 138 139 140 141 142 143 \r"), std::string::npos);
}

// A frame cut across reads is shown once complete; a 'Z' inside is data;
// the bytes after a full frame in the same read are dropped.
TEST_F(LegacyDebug, FrameAcrossReads) {
  std::vector<uint8_t> f = frame33(0);
  f[20] = 'Z';  // frame byte 19 (b1)
  std::vector<uint8_t> first(f.begin(), f.begin() + 25), second(f.begin() + 25, f.end());
  second.push_back('Z');
  second.push_back(1);
  chip_.chunks = {{0x11, 0x22}, first, {}, second};
  EXPECT_EQ(debug(1), std::string(kHeading) + "  018 090 020 021 022 023 024 025 026 027 028 029 030 031 \r\n");
}

TEST_F(LegacyDebug, PortThatCannotBeOpenedOrSetUp) {
  chip_.open_errno = ENOENT;
  EXPECT_EQ(debug(1), "");
  EXPECT_EQ(err_, "Can't open port /dev/fake\n");
  EXPECT_EQ(result_, -1);

  FakeClock c;
  FakeChip chip{c};
  chip.configure_fails = true;
  serial_port = &chip;
  link_clock = &c;
  EXPECT_EQ(debug(1), "");
  EXPECT_EQ(err_, "Can't open port /dev/fake\n");
  EXPECT_EQ(result_, -1);
  EXPECT_FALSE(chip.is_open);
  EXPECT_EQ(chip.events.back(), "close");
  EXPECT_EQ(serialFD, -1);
}
