// The debug display and the terminal, against a scripted chip: each read of
// the port returns the next chunk, and Enter comes once everything is read.
#include <gtest/gtest.h>

#include "frontend/globals.h"
#include "link/link.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/link_testing.h"

namespace {

// The heading printed before any row: fourteen labels b0 to b13, each four characters wide,
// matching the columns of line_of.
const char *const kHeading =
    "\nDebug Display - Press <Enter> to exit...\n\n"
    "  b0  b1  b2  b3  b4  b5  b6  b7  b8  b9  b10 b11 b12 b13\n"
    "  =======================================================\n";
const char *const kHeadingHigh =
    "\nDebug Display - Press <Enter> to exit...\n\n"
    "  b14 b15 b16 b17 b18 b19 b20 b21 b22 b23 b24 b25 b26 b27\n"
    "  =======================================================\n";

// A frame whose byte at position p (after the 'Z') is base + p.
std::vector<uint8_t> frame(int base) {
  // Forty bytes: the 'Z' and 39 after it. Position 8 holds base + 8, the value shown under b0.
  std::vector<uint8_t> f = {'Z'};
  for (int p = 0; p < 39; p++) f.push_back(static_cast<uint8_t>(base + p));
  return f;
}

// Builds the expected row: two spaces, 14 values from first on, masked to a byte as the frame's
// bytes wrap, and a carriage return instead of a newline. With first 0xF0 + 22 the first value is
// 0x106 & 0xFF, shown as 06.
std::string line_of(int first, const char *format) {
  std::string s = "  ";
  char buf[8];
  for (int k = 0; k < 14; k++) {
    snprintf(buf, sizeof buf, format, (first + k) & 0xFF);
    s += buf;
  }
  return s + "\r";
}

std::vector<uint8_t> join(std::vector<uint8_t> a, const std::vector<uint8_t> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using link_test::use_fake_port;

class LinkDisplay : public link_test::FakePortTest {
 protected:
  // use_terminal picks the format (1 decimal, 2 hex in these tests) and use_debug_high picks b0 to
  // b13 or b14 to b27. Then it captures what KORVEL_debug prints and keeps its return.
  std::string debug(int mode, int high = 0) {
    use_terminal = mode;
    use_debug_high = high;
    testing::internal::CaptureStdout();
    result_ = KORVEL_debug("/dev/fake");
    return testing::internal::GetCapturedStdout();
  }
  std::string terminal(int mode) {
    use_terminal = mode;
    testing::internal::CaptureStdout();
    result_ = KORVEL_terminal("/dev/fake");
    return testing::internal::GetCapturedStdout();
  }

  int result_ = 99;
};

}  // namespace

// The frame comes as 15 bytes, an empty read, then the rest. One row appears, with b0 = 10 + 8 =
// 18, and Enter is taken once.
TEST_F(LinkDisplay, DebugFrameSplitAcrossReadsIsShownOnceComplete) {
  std::vector<uint8_t> f = frame(10);
  chip_.chunks = {{f.begin(), f.begin() + 15}, {}, {f.begin() + 15, f.end()}};
  EXPECT_EQ(debug(1), std::string(kHeading) + line_of(18, "%03i ") + "\n");
  EXPECT_EQ(result_, 0);
  EXPECT_EQ(clock_.lines_taken, 1);
  // The display runs at the debug speed on a freshly opened port.
  std::vector<std::string> want = {"open /dev/fake", "configure 4800", "flush", "configure 9600", "flush", "close"};
  EXPECT_EQ(chip_.events, want);
}

// The three bytes before the 'Z' and the later 7s are dropped. The 'Z' at position 8 shows as b0's
// value 90, replacing the first four-character column.
TEST_F(LinkDisplay, BytesOutsideFramesAreIgnoredAndZInsideIsData) {
  std::vector<uint8_t> f = frame(0);
  f[9] = 'Z';  // position 8: b0
  chip_.chunks = {join({1, 2, 3}, f), {7, 7, 7}};
  std::string line = line_of(8, "%03i ");
  line.replace(2, 4, "090 ");
  EXPECT_EQ(debug(1), std::string(kHeading) + line + "\n");
}

// Only frame(0) from the first read gives a row, 8 under b0; frame(100) in the same read gives
// none, and frame(50) gives the second row, 58.
TEST_F(LinkDisplay, TwoFramesInOneReadShowTheFirstOnly) {
  chip_.chunks = {join(frame(0), frame(100)), {}, frame(50)};
  EXPECT_EQ(debug(1), std::string(kHeading) + line_of(8, "%03i ") + line_of(58, "%03i ") + "\n");
}

TEST_F(LinkDisplay, HexAndHighVariables) {
  chip_.chunks = {frame(0xF0)};
  EXPECT_EQ(debug(2, 1), std::string(kHeadingHigh) + line_of(0xF0 + 22, "%02x  ") + "\n");
}

TEST_F(LinkDisplay, DecimalAndHexOfFF) {
  std::vector<uint8_t> f = frame(0);
  f[9] = 0xFF;
  chip_.chunks = {f};
  std::string out = debug(1);
  EXPECT_NE(out.find("  255 009 "), std::string::npos) << out;
  // chip_'s chunks are used up by the decimal run, so the hex run needs a fresh chip and clock.
  FakeClock c;
  FakeChip chip{c};
  chip.chunks = {f};
  use_fake_port(chip, c);
  out = debug(2);
  EXPECT_NE(out.find("  ff  09  "), std::string::npos) << out;
}

// With no chunks, Enter is seen on the fourth poll; the clock advances only by the 1 ms of each of
// the three earlier passes.
TEST_F(LinkDisplay, EnterEndsASilentDisplayAtOnce) {
  int polls = 0;
  clock_.enter = [&] { return ++polls > 3; };
  EXPECT_EQ(debug(1), std::string(kHeading) + "\n");
  EXPECT_EQ(result_, 0);
  EXPECT_EQ(clock_.now_ms, 1000000000 + 3);  // three 1 ms passes
}

TEST_F(LinkDisplay, PortThatCannotBeOpened) {
  chip_.open_errno = ENOENT;
  testing::internal::CaptureStderr();
  std::string out = debug(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't open port /dev/fake\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(result_, -1);
}

// The debug speed or the discard of input after it fails: the port is
// restored and closed, and the user is told on standard error alone.
TEST_F(LinkDisplay, DebugSpeedThatCannotBeSetClosesThePortAndSaysSo) {
  // One pass fails the second configure and the other the second flush, each on its own chip,
  // clock and temporary error report file.
  for (bool flush_fails : {false, true}) {
    SCOPED_TRACE(flush_fails ? "discard fails" : "speed fails");
    FakeClock c;
    FakeChip chip{c};
    chip.configure_fails = !flush_fails;
    chip.configure_fails_at = 2;
    chip.flush_fails_at = flush_fails ? 2 : 0;
    serial_port = &chip;
    link_clock = &c;
    oferr = tmpfile();
    testing::internal::CaptureStderr();
    EXPECT_EQ(debug(1), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't open port /dev/fake\n");
    EXPECT_EQ(result_, -1);
    EXPECT_FALSE(chip.is_open);
    EXPECT_EQ(chip.events.back(), "close");
    EXPECT_EQ(serialFD, -1);
    EXPECT_EQ(ftell(oferr), 0) << "not in the error report file";
    fclose(oferr);
    oferr = nullptr;
  }
}

// Five reads succeed, then the port fails while Enter never comes. The heading is the whole
// output, with no closing newline, and the port ends closed.
TEST_F(LinkDisplay, PortFailureEndsTheDisplay) {
  chip_.read_fails_after = 5;
  clock_.enter = [] { return false; };
  testing::internal::CaptureStderr();
  std::string out = debug(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't read from port /dev/fake\n");
  EXPECT_EQ(out, kHeading);
  EXPECT_EQ(result_, -1);
  EXPECT_FALSE(chip_.is_open);
}

// Modes 3, 4 and 5 print the bytes as text, as two hex digits and a space, and as three decimal
// digits and a space. Mode 3 drops the 0xFF, 0x00 chunk.
TEST_F(LinkDisplay, TerminalModes) {
  struct Case {
    int mode;
    const char *out;
  } cases[] = {
      {3, "Hi\n"},
      {4, "48 69 0a ff 00 "},
      {5, "072 105 010 255 000 "},
  };
  for (const Case &c : cases) {
    FakeClock clock;
    FakeChip chip{clock};
    chip.chunks = {{'H', 'i'}, {}, {'\n'}, {0xFF, 0x00}};
    if (c.mode == 3) chip.chunks.pop_back();
    use_fake_port(chip, clock);
    std::string out = terminal(c.mode);
    EXPECT_EQ(out, std::string("\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n") + c.out + "\n");
    EXPECT_EQ(result_, 0);
    // The terminal configures 4800 once and flushes once, with no second speed as the debug
    // display has.
    std::vector<std::string> want = {"open /dev/fake", "configure 4800", "flush", "close"};
    EXPECT_EQ(chip.events, want);
  }
}

TEST_F(LinkDisplay, TerminalPrintsEveryByteOfALongRead) {
  std::vector<uint8_t> text(300, 'x');
  chip_.chunks = {text};
  std::string out = terminal(3);
  // Heading, 300 bytes and the closing newline: every byte of one 300-byte read is printed.
  EXPECT_EQ(out.size(), strlen("\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n") + 300 + 1);
}

TEST_F(LinkDisplay, TerminalPortThatCannotBeOpened) {
  chip_.open_errno = EACCES;
  testing::internal::CaptureStderr();
  EXPECT_EQ(terminal(3), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't open port /dev/fake\n");
  EXPECT_EQ(result_, -1);
}
