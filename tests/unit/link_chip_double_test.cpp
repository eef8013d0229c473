// The chip double's script and the end-to-end runner's use of it.
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "link/serial.h"
#include "tests/e2e/run_program.h"
#include "tests/tools/chip_double.h"
#include "tests/tools/chip_double_process.h"

namespace fs = std::filesystem;

namespace {

// A script the parser refuses, and the error it names.
struct Mistake {
  const char *script, *error;
};

void expect_mistakes(std::span<const Mistake> mistakes) {
  for (const Mistake &c : mistakes) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(parse_chip_script(c.script, &steps, &error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

TEST(ChipDoubleScript, Steps) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parse_chip_script(
                  " open ; send 11 a5 DA;echo after=2 corrupt=7:80 mute=9; sleep 20; wait 3; noecho; hangup; taken",
                  &steps, &error))
      << error;
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Open);
  EXPECT_EQ(steps[1].bytes, (std::vector<uint8_t>{0x11, 0xA5, 0xDA}));
  EXPECT_TRUE(steps[2].echo.on);
  EXPECT_EQ(steps[2].echo.after, 2);
  EXPECT_EQ(steps[2].echo.corrupt_at, 7);
  EXPECT_EQ(steps[2].echo.corrupt_to, 0x80);
  EXPECT_EQ(steps[2].echo.mute_from, 9);
  EXPECT_EQ(steps[3].value, 20);
  EXPECT_EQ(steps[4].kind, ScriptStep::Wait);
  EXPECT_EQ(steps[5].kind, ScriptStep::NoEcho);
  EXPECT_EQ(steps[6].kind, ScriptStep::Hangup);
  EXPECT_EQ(steps[7].kind, ScriptStep::Taken);
}

// A debug frame: 'Z' and its length in bytes, zero but for the bytes given
// from their position on.
TEST(ChipDoubleScript, DebugFrame) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parse_chip_script("frame 77 at=48 01 02 FF; frame 3 07", &steps, &error)) << error;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Send);
  std::vector<uint8_t> want(78, 0);
  want[0] = 'Z';
  want[49] = 1;
  want[50] = 2;
  want[51] = 0xFF;
  EXPECT_EQ(steps[0].bytes, want);
  EXPECT_EQ(steps[1].bytes, (std::vector<uint8_t>{'Z', 7, 0, 0}));

  const Mistake mistakes[] = {
      {"frame", "frame needs its length"},
      {"frame 0", "frame needs its length"},
      {"frame 4 at=-1 01", "bad frame option 'at=-1'"},
      {"frame 4 at=3 01 02", "frame bytes beyond its length"},
      {"frame 4 1G", "bad byte '1G'"},
  };
  expect_mistakes(mistakes);
}

TEST(ChipDoubleScript, MistakesAreNamed) {
  const Mistake cases[] = {
      {"send 1G", "bad byte '1G'"},
      {"send 100", "bad byte '100'"},
      {"sleep", "sleep needs one number"},
      {"echo after=x", "bad echo option 'after=x'"},
      {"echo corrupt=3", "bad echo option 'corrupt=3'"},
      {"open 2", "open takes no argument"},
      {"taken 1", "taken takes no argument"},
      {"reset", "unknown step 'reset'"},
  };
  expect_mistakes(cases);
}

// The settings record: an input speed of 0 (the output speed) reads as that
// speed, and a single control character makes settings differ.
TEST(ChipDoubleSettings, DescriptionAndComparison) {
  struct termios io {};
  cfmakeraw(&io);
  io.c_cflag |= CLOCAL | CREAD;
  io.c_cc[VMIN] = 0;
  io.c_cc[VTIME] = 0;
  cfsetospeed(&io, B9600);
  cfsetispeed(&io, B0);
  EXPECT_EQ(describe_settings(io),
            "ospeed 9600 ispeed 9600 -icanon -echo -isig -iexten -opost -parenb -cstopb -crtscts cread clocal -ixon "
            "-ixoff -ixany -icrnl -istrip cs8 min 0 time 0");
  struct termios other = io;
  EXPECT_TRUE(same_settings(io, other));
  other.c_cc[VSTOP] ^= 1;
  EXPECT_FALSE(same_settings(io, other));
}

// A program slow between its two discards (the debug display switching to
// its own speed) still gets the byte after "taken", and the settings record
// shows the port as it was after the second discard. The double saw the port
// held at least as long as the program held it.
TEST(ChipDoubleProcess, SlowSecondDiscardAndThePortHeld) {
  ChipDoubleProcess chip;
  std::string error;
  ASSERT_TRUE(chip.start("open; send 11; taken; send 22", &error)) << error;
  constexpr useconds_t kBetweenDiscardsUs = 100000;  // longer than the double waits after a discard
  // Looks for the byte: 30 s at most, should it never come.
  constexpr int kLookMs = 100;
  constexpr int kLooks = 300;
  SerialPort &port = posix_serial_port();
  ASSERT_GE(port.open(chip.port().c_str()), 0);
  ASSERT_TRUE(port.configure(4800) && port.flush_input());
  usleep(kBetweenDiscardsUs);
  ASSERT_TRUE(port.configure(9600) && port.flush_input());
  std::string got;
  for (int k = 0; k < kLooks && got.find('\x22') == std::string::npos; k++) {
    port.wait_readable(kLookMs);
    uint8_t buffer[8];
    int n = port.read_bytes(buffer, sizeof buffer);
    ASSERT_GE(n, 0);
    got.append(reinterpret_cast<const char *>(buffer), static_cast<size_t>(n));
  }
  port.close();
  // The 0x11 is gone with the second discard, unless the double was slow
  // enough to send it only after that.
  EXPECT_TRUE(got == "\x22" || got == "\x11\x22") << got.size();
  chip.finish();
  EXPECT_NE(chip.settings().find("\nopen: ospeed 9600 "), std::string::npos) << chip.settings();
  EXPECT_EQ(chip.settings().find("open: ospeed 4800"), std::string::npos) << chip.settings();
  std::vector<double> held = held_seconds(chip.timing());
  ASSERT_EQ(held.size(), 1u) << chip.timing();
  EXPECT_GE(held[0], kBetweenDiscardsUs / 1e6);
}

TEST(ChipDoubleProcess, BadScriptDoesNotStart) {
  ChipDoubleProcess chip;
  std::string error;
  EXPECT_FALSE(chip.start("jump", &error));
  EXPECT_FALSE(error.empty());
}

// The runner puts the double's port into the arguments, collects what the
// double received, and feeds standard input only once the script has run.
TEST(ChipDoubleRunner, PortBytesAndLateStandardInput) {
  fs::path dir = make_temp_dir();
  RunResult r = run_program("/bin/sh", {"-c", "printf 'x\\001z' > {port}; cat; echo \"[{port}]\" | grep -c /dev/"},
                            "hello\n", dir, "wait 3");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "hello\n1\n");
  EXPECT_EQ(r.chip_received, "x\001z");
  fs::remove_all(dir);
}

TEST(ChipDoubleScript, EchoPacing) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parse_chip_script("echo after=2 baud=4800; echo", &steps, &error)) << error;
  EXPECT_EQ(steps[0].echo.baud, 4800);
  EXPECT_EQ(steps[1].echo.baud, 0);
  for (const char *bad : {"echo baud=0", "echo baud=-9600", "echo baud=fast"}) {
    EXPECT_FALSE(parse_chip_script(bad, &steps, &error)) << bad;
    EXPECT_EQ(error, "bad echo option '" + std::string(bad + 5) + "'");
  }
}
