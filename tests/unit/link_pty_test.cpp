// The real port code against the chip double on a pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <sstream>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "tests/tools/chip_double_process.h"
#include "tests/tools/link_fakes.h"

namespace {

// The real clock, with Enter pressed once the chip double has run its script
// (scripts end with "taken": the display has read every byte by then).
class EnterWhenChipDone : public Clock {
 public:
  explicit EnterWhenChipDone(ChipDoubleProcess &chip, bool never = false) : chip_(chip), never_(never) {}
  long seconds() override { return posix_clock().seconds(); }
  long long milliseconds() override { return posix_clock().milliseconds(); }
  void sleep_ms(int ms) override { posix_clock().sleep_ms(ms); }
  bool stdin_ready() override { return !never_ && chip_.done(); }
  void take_stdin_line() override {}

 private:
  ChipDoubleProcess &chip_;
  bool never_;
};

// The real clock stopped at the moment it is made: no wait of the link can
// run out, so a run that ends did not end by a time-out.
class StoppedClock : public Clock {
 public:
  long seconds() override { return static_cast<long>(ms_ / 1000); }
  long long milliseconds() override { return ms_; }
  void sleep_ms(int ms) override { posix_clock().sleep_ms(ms); }
  bool stdin_ready() override { return false; }
  void take_stdin_line() override {}

 private:
  long long ms_ = posix_clock().milliseconds();
};

// The chip double's settings record: "stage: settings" per line.
std::map<std::string, std::string> settings_by_stage(const std::string &record) {
  std::map<std::string, std::string> stages;
  std::istringstream in(record);
  for (std::string line; std::getline(in, line);) {
    size_t colon = line.find(": ");
    if (colon != std::string::npos) stages[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return stages;
}

// The settings of the link: raw at the speed, 8 data bits, no parity, one
// stop bit, receiver on, modem lines ignored, no flow control, no waiting.
std::string raw_at(const std::string &baud) {
  return "ospeed " + baud + " ispeed " + baud +
         " -icanon -echo -isig -iexten -opost -parenb -cstopb -crtscts cread clocal -ixon -ixoff -ixany -icrnl "
         "-istrip cs8 min 0 time 0";
}

class LinkPty : public testing::Test {
 protected:
  void start(const std::string &script) {
    std::string error;
    ASSERT_TRUE(chip_.start(script, &error)) << error;
    device = chip_.port();
    membin_header_constants();
  }

  // A one-page program and a data image, put into download order.
  void program() {
    for (int i = 0; i < 512; i++) MEM[i] = static_cast<uint8_t>(i * 3 + 1);
    for (int i = 0; i < 256; i++) MEM2[i] = static_cast<uint8_t>(i ^ 0xA5);
    memcpy(page_, MEM, sizeof page_);
    correctArray();
  }

  std::string expected_download() {
    std::string s = "\xAA";
    s += '\0';
    s.append(reinterpret_cast<const char *>(page_), 512);
    s.append(reinterpret_cast<const char *>(MEM2), 256);
    return s + "\x69";
  }

  // The chip double on the script takes the one-page program from a
  // download that passes.
  void expect_passed_download(const std::string &script) {
    start(script);
    program();
    ChildRun r = run_in_child([] { program_KORVEL(); });
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nPASS - programmed KORVEL-Q55 vD.A successfully.\n"), std::string::npos) << r.out;
    EXPECT_EQ(chip_.finish(), expected_download());
  }

  // What a display or the terminal printed, and its result.
  struct DisplayRun {
    int result;
    std::string out, err;
  };

  // Runs a display or the terminal in the given mode on the chip double's
  // port; Enter is pressed once the chip is done, or never.
  DisplayRun display(int (*run)(const std::string &), int mode, bool never_enter = false) {
    EnterWhenChipDone clock(chip_, never_enter);
    link_clock = &clock;
    use_terminal = mode;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    DisplayRun r;
    r.result = run(device);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    link_clock = &posix_clock();
    return r;
  }

  ChipDoubleProcess chip_;
  uint8_t page_[512];
};

}  // namespace

TEST_F(LinkPty, DownloadToQ55) {
  expect_passed_download("open; send 11 A5 DA; echo after=2");
  // The chip double saw the port raw at 4800 baud, 8 data bits, no parity,
  // no flow control, reads returning at once, and afterwards as it was before
  // (line editing, flow control, 2400 baud: unlike the download's settings).
  std::map<std::string, std::string> settings = settings_by_stage(chip_.settings());
  EXPECT_EQ(settings["before"],
            "ospeed 2400 ispeed 2400 icanon -echo isig iexten opost -parenb -cstopb crtscts cread -clocal ixon ixoff "
            "-ixany icrnl -istrip cs8 min 1 time 0");
  EXPECT_EQ(settings["open"], raw_at("4800"));
  EXPECT_EQ(settings["after"], "restored");
}

TEST_F(LinkPty, WrongEchoEndsTheDownload) {
  start("open; send A5 DB; echo after=2 corrupt=5:00");
  program();
  ChildRun r = run_in_child([] { program_KORVEL(); });
  EXPECT_EQ(r.status, 1);
  char message[128];
  snprintf(message, sizeof message, "Verification error - 0x%02X transmitted but 0x00 received at byte 5", page_[5]);
  EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
  EXPECT_EQ(chip_.finish(), expected_download().substr(0, 2 + 6));
}

// At once: with the clock stopped, the link can only end by noticing the
// failed port, not by waiting for an echo that cannot come.
TEST_F(LinkPty, ChipThatGoesAwayEndsTheDownloadAtOnce) {
  start("open; send A5 DA; echo after=2; wait 100; hangup");
  program();
  ChildRun r = run_in_child([] {
    StoppedClock stopped;
    link_clock = &stopped;
    program_KORVEL();
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("port " + device + ".\n (err=5: Input/output error)"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

TEST_F(LinkPty, SlotOneFirmwareCheck) {
  start("open; send A5 DC");
  firmware_only = 1;
  slot = 1;
  ChildRun r = run_in_child([] { KORVEL_firmware(); });
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Searching for hardware on " + device + ".\n\nPASS - firmware KORVEL-Q55 vD.C\n");
  EXPECT_EQ(chip_.finish(), "\xA9");
}

// A run that ends while the port is open (here: memory runs out once the
// chip has answered) puts the port back on its way out, as the link's own
// errors and the signals do.
TEST_F(LinkPty, RunEndingWithThePortOpenPutsItBack) {
  start("open; send A5");
  ChildRun r = run_in_child([] {
    allocating("download", [] {
      ASSERT_GE(openSerialPort(device), 0);
      uint8_t answer = 0;
      while (read_byte(&answer) == 0) wait_for_input(link_clock->seconds());
      write_port_byte(0xAA);
      throw std::bad_alloc();
    });
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Can't malloc any more memory (download)!"), std::string::npos) << r.err;
  chip_.finish();
  std::map<std::string, std::string> settings = settings_by_stage(chip_.settings());
  EXPECT_EQ(settings["open"], raw_at("4800"));
  EXPECT_EQ(settings["after"], "restored");
}

// A full output queue is "not now" (0, errno untouched), not a failed port;
// once the other side reads, the port takes bytes again.
TEST(LinkPosixPort, FullQueueIsWouldBlockNotFailure) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  fcntl(master, F_SETFL, O_NONBLOCK);
  SerialPort &port = posix_serial_port();
  ASSERT_GE(port.open(ptsname(master)), 0);
  ASSERT_TRUE(port.configure(4800));
  int result = 1;
  long written = 0;
  while (written < 1000000 && (result = port.write_byte('x')) == 1) written++;
  errno = ENOTTY;  // no call may leave its own error number behind
  EXPECT_EQ(port.write_byte('x'), 0);
  EXPECT_EQ(errno, ENOTTY);
  EXPECT_EQ(result, 0) << "after " << written << " bytes";
  // Read until the port takes a byte again; the test's time limit ends it
  // should it never do so. A look every 10 ms at most also catches room that
  // frees up without more output to read.
  constexpr int kLookMs = 10;
  char buffer[4096];
  while ((result = port.write_byte('y')) == 0) {
    struct pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, kLookMs) > 0) {
      EXPECT_GE(read(master, buffer, sizeof buffer), 0);
    }
  }
  EXPECT_EQ(result, 1);
  port.close();
  close(master);
}

// The one test that waits for a real time-out (5 to 6 seconds); the chip
// double saw the port held for at least that long.
TEST_F(LinkPty, SilentChipIsNotFound) {
  start("open");
  program();
  ChildRun r = run_in_child([] { program_KORVEL(); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line# 0, col# 0 \n\nError: Hardware not found on " + device + "!\n\n");
  EXPECT_EQ(chip_.finish(), "");
  std::vector<double> held = held_seconds(chip_.timing());
  ASSERT_EQ(held.size(), 1u) << chip_.timing();
  EXPECT_GE(held[0], kHeldThroughAWaitSeconds);
}

TEST_F(LinkPty, DebugDisplay) {
  // A frame whose byte at position p is 10 + p; b0 is at position 8.
  std::string frame = "5A", line = "  ";
  for (int p = 0; p < 39; p++) {
    char hex[8], shown[8];
    snprintf(hex, sizeof hex, " %02X", 10 + p);
    frame += hex;
    snprintf(shown, sizeof shown, "%03i ", 10 + p);
    if (p >= 8 && p < 22) line += shown;
  }
  // The display discards its input again once at 9600: the frame goes out
  // after that (the display ignores the byte 01 before it).
  start("open; send 01; taken; send 02 " + frame + "; taken");
  DisplayRun r = display(KORVEL_debug, 1);
  EXPECT_EQ(r.result, 0);
  EXPECT_NE(r.out.find("=\n" + line + "\r\n"), std::string::npos) << r.out;
  chip_.finish();
  std::map<std::string, std::string> settings = settings_by_stage(chip_.settings());
  EXPECT_EQ(settings["open"], raw_at("9600"));
  EXPECT_EQ(settings["after"], "restored");
}

TEST_F(LinkPty, TerminalInHex) {
  start("open; send 48 69 00 FF; taken");
  DisplayRun r = display(KORVEL_terminal, 4);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.out, "\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n48 69 00 ff \n");
}

TEST_F(LinkPty, DisplayEndsWhenTheChipGoesAway) {
  // A hangup drops what the program has not read yet: it comes once the
  // program has read the 'A'.
  start("open; send 41; taken; hangup");
  DisplayRun r = display(KORVEL_terminal, 3, true);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.err, "Can't read from port " + device + "\n");
  EXPECT_NE(r.out.find("A"), std::string::npos);
}

// The paced double never echoes faster than the line: a download of 768
// echoed bytes (and the final byte, also echoed) takes at least 769 x 20 bits
// at 19200 baud, from the first program byte to the last echo.
TEST_F(LinkPty, PacedEchoesTakeTheLineTime) {
  expect_passed_download("open; send A5 DA; echo after=2 baud=19200");
  long echoes = 0;
  double seconds = 0;
  ASSERT_EQ(sscanf(chip_.timing().c_str(), "echoes %ld seconds %lf", &echoes, &seconds), 2) << chip_.timing();
  // The program waits for 768 echoes; the final byte's echo may still be on
  // its way when the double is stopped.
  EXPECT_GE(echoes, 768);
  EXPECT_LE(echoes, 769);
  EXPECT_GE(seconds, 768 * 20 / 19200.0);
}
