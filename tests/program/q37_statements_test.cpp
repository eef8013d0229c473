// korvelq37 and korvelq37b on their statements: the forms the part refuses,
// with their messages, the pin tests it drops or moves, the firmware notes
// of the legacy master's part, which these builds never write, and the
// gosub limits of the two builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using extended_run::field;
using program_test::run_fault;

namespace {

// Every refusal, acceptance and notes test below runs once for each of these two builds.
constexpr const char *kBuilds[] = {"korvelq37", "korvelq37b"};

// The Q37 programs are built beside korvelq33.
fs::path program(const char *name) { return fs::path(KV_LEGACY_PROGRAM).parent_path() / name; }

// One run's outcome: stderr and status in result, plus the object and simulation files' contents.
struct Compiled {
  RunResult result;
  std::string object;
  std::string sim;
};

// Runs the build with -s -o -m and reads prog.obj and prog.sim inside the callback, where the
// run's directory is still given. A file the run did not leave stays an empty string, so later
// find() calls report no match instead of failing.
Compiled compile(const fs::path &path, const std::string &source) {
  Compiled run;
  run.result = program_test::run_on_source(path, source, {"-s", "-o", "-m"}, [&run](const fs::path &dir) {
    if (fs::exists(dir / "prog.obj")) run.object = read_file(dir / "prog.obj");
    if (fs::exists(dir / "prog.sim")) run.sim = read_file(dir / "prog.sim");
  });
  return run;
}

// The size test comes first so the start position s.size() - tail.size() cannot wrap around. For
// example, s = "ab" and tail = "abc" gives false without calling compare.
bool ends_with(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Refused {
  const char *source;
  const char *message;
};

// Some sources span several lines so that elseif, else if and eeprom stand inside an if block, or
// so that a second eeprom can clash with the first.
const Refused kRefused[] = {
    {"play 1, 0", "'Play' command not supported by this chip!"},
    {"tune 0, 4, (1)", "'tune' command not supported by this chip!"},
    {"serrxd b0", "'serrxd' command not supported by this chip!"},
    {"serrxd (\"AB\"), b0", "'serrxd' command not supported by this chip!"},
    {"serrxd (1, 2), b0", "'serrxd' command not supported by this chip!"},
    {"disablebod", "'disablebod' command not supported by this chip!"},
    {"enablebod", "'enablebod' command not supported by this chip!"},
    {"disconnect", "'disconnect' command not supported by this chip!"},
    {"reconnect", "'reconnect' command not supported by this chip!"},
    {"let portc = 1", "'let portc' command not supported by this chip!"},
    {"portc = 1", "'let portc' command not supported by this chip!"},
    {"dirsc = 255", "'let dirsc' command not supported by this chip (use dirs?)"},
    {"let dirsc = b1", "'let dirsc' command not supported by this chip (use dirs?)"},
    {"let trisc = 0", "'let trisc' command not supported by this chip!"},
    {"trisc = 0", "'let trisc' command not supported by this chip!"},
    {"readmem 0, b0", "'Readmem' command not supported by this chip!"},
    {"writemem 0, b0", "'Writemem' command not supported by this chip!"},
    {"high portc 1, 2", "'high portc' command not supported by this chip!"},
    {"high portc 0", "'high portc' command not supported by this chip!"},
    {"low portc 6", "'low portc' command not supported by this chip!"},
    {"if portc 1 is on then done", "'if portc' command not supported by this chip!"},
    {"if b0 = 1 then\nelseif portc 1 is on then\nendif", "'elseif portc' command not supported by this chip!"},
    {"if b0 = 1 then\nelse if portc 1 is on then\nendif", "'else if portc' command not supported by this chip!"},
    {"if porta 1 is on then done", "'if porta' command not supported by this chip!"},
    {"infraout 1, 2", "'infraout' command not supported by this chip!"},
    {"hpwm 0, 0, 0, 0, 0", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv4, 0, 0, 0, 0, 0", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv16, 0, 0, 0, 0, 0", "'hpwm' command not supported by this chip!"},
    {"pwmout 2, 100, 200", "Invalid pwmout pin!"},
    {"pwmout 1, off", "Invalid pwmout pin!"},
    {"i2cslave 161, i2cslow, i2cbyte", "Please use full 8 bit slave address (with bit0 clear)"},
    {"eeprom 256, (1)", "Valid EEPROM start address is 0-255"},
    {"if b0 = 1 then\neeprom 3, (1)\nendif", "EEPROM cannot be used within If blocks"},
    {"eeprom 254, (1, 2, 3)", "Invalid EEPROM location!"},
    {"eeprom (1)\neeprom 0, (5)", "EEPROM location already used!"},
};

// Each refusal must end the run with status 1, and its message must be the last text on stderr,
// after a blank line and "Error: ".
TEST(Q37Refusals, EndTheRunWithTheirMessage) {
  for (const char *build : kBuilds) {
    for (const Refused &r : kRefused) {
      SCOPED_TRACE(std::string(build) + ": " + r.source);
      // The leading "b0 = 1" puts the refused statement after a statement that compiles. The
      // trailing "done:" defines the label that the "if ... then done" forms jump to.
      Compiled run = compile(program(build), std::string("b0 = 1\n") + r.source + "\ndone:\n");
      ASSERT_EQ(run_fault(run.result), "");
      EXPECT_EQ(run.result.status, 1);
      EXPECT_TRUE(ends_with(run.result.err, std::string("\n\nError: ") + r.message + "\n")) << run.result.err;
    }
  }
}

// Forms the master refuses or tests, which these builds compile.
TEST(Q37Accepted, PinsTheMasterTests) {
  // All these statements are compiled together as one source, so a refusal of any one of them
  // makes the run's status nonzero.
  const char *source =
      "setint 248, 248\n"
      "setint and b1, 248\n"
      "pwmout 3, 100, 200\n"
      "pwmout 3, off\n"
      "pwmout b2, 100, 200\n"
      "hpwm off\n"
      "readowsn 3\n"
      "readtemp 3, b0\n"
      "readtemp12 3, b0\n"
      "high 6, 7\n"
      "setfreq m8\n"
      "eeprom (0)\n"
      "interrupt:\n";
  for (const char *build : kBuilds) {
    SCOPED_TRACE(build);
    Compiled run = compile(program(build), source);
    ASSERT_EQ(run_fault(run.result), "");
    EXPECT_EQ(run.result.status, 0) << run.result.err;
  }
}

// Statements for which the legacy master writes notes on its own part's
// firmware (codes 9B, 9D, 9F): these builds compile them without any.
const char kMasterNoted[] =
    "button 1, 1, 200, 100, b2, 1, done\n"
    "count 1, w1, w2\n"
    "pulsout 3, 100\n"
    "pulsout 5, b1\n"
    "serin 1, T4800, b1, b2, b3\n"
    "serin 2, N4800, (\"ok\"), b1, b2\n"
    "serout 2, N2400, (b1, 2)\n"
    "let b0 = bit3\n"
    "b0 = -bit4\n"
    "readtemp12 1, b1\n"
    "if bit1 = 1 then\nelseif bit2 = 0 then\nelse if bit3 = 1 then\nendif\n"
    "do while bit5 = 1\nloop until bit6 = 0\n"
    "select bit7\ncase 1\nendselect\n"
    "done:\n";

// The legacy master is run first on the same source and must write each listed note. That keeps
// the later absence of #FIRM and #BUG in the builds' files from passing only because the source
// triggers nothing.
TEST(Q37Notes, NoneOfTheMasterParts) {
  Compiled master = compile(KV_LEGACY_PROGRAM, kMasterNoted);
  ASSERT_EQ(master.result.status, 0) << master.result.err;
  for (const char *code : {"#FIRM 9F button", "#FIRM 9F count", "#FIRM 9D pulsout on 3", "#FIRM 9D readtemp12",
                           "#FIRM 9B 4800", "#FIRM 9B v9.A only supports one", "#BUG 9B", "#FIRM 9B firmware issue"})
    EXPECT_NE(master.sim.find(code), std::string::npos) << code;
  // Each build may write no #FIRM or #BUG line at all, not just none of the listed codes.
  for (const char *build : kBuilds) {
    SCOPED_TRACE(build);
    Compiled run = compile(program(build), kMasterNoted);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.sim.find("#FIRM"), std::string::npos) << run.sim;
    EXPECT_EQ(run.sim.find("#BUG"), std::string::npos) << run.sim;
  }
}

// korvelq37 takes 255 gosub statements with an 8-bit index, korvelq37b 15
// with a 4-bit one; the next is refused. An on ... gosub counts once.
TEST(Q37Gosub, LimitsOfTheTwoBuilds) {
  // accepted is how many gosub statements a build takes before refusing the next one with message.
  struct Limit {
    const char *build;
    int accepted;
    const char *message;
  };
  const Limit limits[] = {{"korvelq37", 255, "Only 256 gosub commands allowed!"},
                          {"korvelq37b", 15, "Only 16 gosub commands allowed!"}};
  for (const Limit &l : limits) {
    SCOPED_TRACE(l.build);
    // The on ... gosub line counts as one gosub, so the loop adds accepted - 1 plain ones. For
    // korvelq37 that is 1 + 254 = 255 in total, and for korvelq37b 1 + 14 = 15.
    std::string calls = "on b0 gosub s, s, s\n";
    for (int i = 1; i < l.accepted; i++) calls += "gosub s\n";
    const std::string tail = "s:\nreturn\n";
    Compiled fits = compile(program(l.build), calls + tail);
    EXPECT_EQ(fits.result.status, 0) << fits.result.err;
    // One more gosub, written in the if ... then form, is the 256th or 16th and must be refused.
    Compiled over = compile(program(l.build), calls + "if b1 = 2 then gosub s\n" + tail);
    EXPECT_EQ(over.result.status, 1);
    EXPECT_TRUE(ends_with(over.result.err, std::string("\n\nError: ") + l.message + "\n")) << over.result.err;
  }
}

// if ... then gosub: the gosub index is 8 bits wide in korvelq37 and 4 in
// korvelq37b, and the label field after it 14 bits in both.
TEST(Q37Gosub, IndexWidthAndLabelField) {
  // kGosub is the 5-bit token value expected at the gosub's position. kLabelBits is the width of
  // the label field that follows the index.
  constexpr int kTokenBits = 5, kLabelBits = 14, kGosub = 14;
  struct Build {
    const char *name;
    int index_bits;
  };
  for (const Build &b : {Build{"korvelq37", 8}, Build{"korvelq37b", 4}}) {
    SCOPED_TRACE(b.name);
    Compiled run = compile(program(b.name), "gosub s\ns:\nreturn\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    // These are the bit offsets at which the test expects the gosub token: 40 for the 8-bit build
    // and 22 for the 4-bit one.
    int at = b.index_bits == 8 ? 40 : 22;
    EXPECT_EQ(field(run.object, at, kTokenBits), static_cast<uint32_t>(kGosub));
    // The only gosub in the source is expected to carry index 1.
    EXPECT_EQ(field(run.object, at + kTokenBits, b.index_bits), 1u);
    int label_at = at + kTokenBits + b.index_bits;
    // The label s comes right after the gosub statement, so its field should hold the bit address
    // just past the field itself. For korvelq37b the token starts at 22, the index at 27 and the
    // label field at 31, so the expected value is 45. For korvelq37 the label field starts at 53
    // and the expected value is 67.
    EXPECT_EQ(field(run.object, label_at, kLabelBits), static_cast<uint32_t>(label_at + kLabelBits));
  }
}

}  // namespace
