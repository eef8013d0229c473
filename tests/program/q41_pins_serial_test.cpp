// korvelq41 and korvelq41b on the pin, motor, serial, keypad, infrared and
// i2c statements: the motor statements against the pin commands they stand
// for, the debug command's address field, the statements these parts refuse
// with message and position, and the firmware notes of the legacy master's
// part, which these builds never write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/chip_program.h"
#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

namespace fs = std::filesystem;
using chip_program::Compiled;
using extended_run::field;
using program_test::run_fault;

namespace {

constexpr const char *kBuilds[] = {"korvelq41", "korvelq41b"};
// The first program bit of each build (the new-firmware header is longer).
constexpr int kFirstBit[] = {40, 22};
constexpr int kTokenBits = 5, kLabelBits = 14;
constexpr int kDebug = 30, kEnd = 31;  // command tokens

Compiled compile(const fs::path &path, const std::string &source) {
  return chip_program::compile(path, source, {"-s", "-o", "-m", "-l"});
}

// The simulation file's statement lines: the header names the source file,
// which is the same for both runs here, so the whole file compares.
struct SameAs {
  const char *statement;
  const char *pin_commands;
};

const SameAs kMotors[] = {
    {"forward a", "high 4 : low 5"}, {"backward a", "low 4 : high 5"}, {"halt a", "low 4 : low 5"},
    {"forward b", "high 6 : low 7"}, {"backward b", "low 6 : high 7"}, {"halt b", "low 6 : low 7"},
};

// Each motor statement is its two pin commands on the statement's line: the
// same image, simulation lines and line records, in a list of statements.
TEST(Q41Motors, SameAsTheirTwoPinCommands) {
  for (const char *build : kBuilds) {
    for (const SameAs &m : kMotors) {
      SCOPED_TRACE(std::string(build) + ": " + m.statement);
      std::string before = "b0 = 1\n", after = "\nb1 = 2\n";
      Compiled motor = compile(chip_program::path(build), before + m.statement + after);
      Compiled pins = compile(chip_program::path(build), before + m.pin_commands + after);
      ASSERT_EQ(run_fault(motor.result), "");
      ASSERT_EQ(motor.result.status, 0) << motor.result.err;
      ASSERT_EQ(pins.result.status, 0) << pins.result.err;
      EXPECT_EQ(motor.object, pins.object);
      EXPECT_EQ(motor.sim, pins.sim);
      EXPECT_EQ(motor.lst, pins.lst);
    }
  }
}

// debug: the command token and a 14-bit field holding the address just past
// it, where the next command (here the end) starts; #no_debug drops it.
TEST(Q41Debug, FieldHoldsTheNextCommandsAddress) {
  for (int b = 0; b < 2; b++) {
    SCOPED_TRACE(kBuilds[b]);
    for (const char *source : {"debug\n", "debug b3\n"}) {
      Compiled run = compile(chip_program::path(kBuilds[b]), source);
      ASSERT_EQ(run.result.status, 0) << run.result.err;
      int at = kFirstBit[b];
      EXPECT_EQ(field(run.object, at, kTokenBits), static_cast<uint32_t>(kDebug));
      int next_command = at + kTokenBits + kLabelBits;
      EXPECT_EQ(field(run.object, at + kTokenBits, kLabelBits), static_cast<uint32_t>(next_command));
      EXPECT_EQ(field(run.object, next_command, kTokenBits), static_cast<uint32_t>(kEnd));
    }
    Compiled off = compile(chip_program::path(kBuilds[b]), "#no_debug\ndebug\n");
    ASSERT_EQ(off.result.status, 0) << off.result.err;
    EXPECT_EQ(field(off.object, kFirstBit[b], kTokenBits), static_cast<uint32_t>(kEnd));
  }
}

// A string character above 127 in an i2c write list is its byte value, 0 to
// 255, in an 8-bit constant field (not a sign-extended 16-bit one), and its
// simulation line shows the same value.
TEST(Q41I2c, HighCharacterIsItsByteValue) {
  constexpr int kEscape = 7, kWritei2c = 145, kByteClass = 2;
  Compiled run = compile(chip_program::path("korvelq41b"), "writei2c 0, (\"\xE9\")\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  int at = kFirstBit[1];
  EXPECT_EQ(field(run.object, at, kTokenBits), static_cast<uint32_t>(kEscape));
  at += kTokenBits;
  EXPECT_EQ(field(run.object, at, 1 + 2 + 8), (1u << 10) | (kByteClass << 8) | kWritei2c);
  at += 1 + 2 + 8;
  EXPECT_EQ(field(run.object, at, 1 + 2 + 1), 0b1000u);  // the address 0
  at += 1 + 2 + 1;
  EXPECT_EQ(field(run.object, at, 1 + 2 + 8 + 1), (1u << 11) | (kByteClass << 9) | (0xE9u << 1) | 0u);
  EXPECT_NE(run.sim.find("\ti2c_d\t233\n"), std::string::npos) << run.sim;
}

struct Refused {
  const char *source;
  const char *line_and_caret;  // the echoed line with the caret under the position
  const char *message;
};

// The line before makes the refused statement the second line, "line# 2".
const Refused kRefused[] = {
    {"infraout 1, 2", "infraout 1, 2\n             ^\nline# 2, col# 13",
     "'infraout' command not supported by this chip!"},
    {"serrxd b0", "serrxd b0\n         ^\nline# 2, col# 9", "'serrxd' command not supported by this chip!"},
    {"serrxd (b1, 2), b0", "serrxd (b1, 2), b0\n          ^\nline# 2, col# 10",
     "'serrxd' command not supported by this chip!"},
    {"serrxd (\"ok\"), b0", "serrxd (\"ok\"), b0\n            ^\nline# 2, col# 12",
     "'serrxd' command not supported by this chip!"},
    {"i2cslave 161, I2CFAST, I2CBYTE", "i2cslave 161, I2CFAST, I2CBYTE\n                              ^\nline# 2, col# 30",
     "Please use full 8 bit slave address (with bit0 clear)"},
    {"hi2csetup i2cmaster, 3, I2CSLOW, I2CWORD",
     "hi2csetup i2cmaster, 3, I2CSLOW, I2CWORD\n                                        ^\nline# 2, col# 40",
     "Please use full 8 bit slave address (with bit0 clear)"},
    {"input 1", "input 1\n       ^\nline# 2, col# 7", "'Input' command not supported by this chip!"},
    {"output 1", "output 1\n        ^\nline# 2, col# 8", "'Output' command not supported by this chip!"},
    {"reverse 1", "reverse 1\n         ^\nline# 2, col# 9", "'Reverse' command not supported by this chip!"},
    {"rfout 1, (b0)", "rfout 1, (b0)\n          ^\nline# 2, col# 10",
     "'rfout' command not supported by this chip, use KVB655 instead"},
    {"hi2csetup i2cslave, 160, I2CFAST, I2CBYTE",
     "hi2csetup i2cslave, 160, I2CFAST, I2CBYTE\n                                         ^\nline# 2, col# 41",
     "i2c 'slave mode' is not supported by this chip!"},
    {"resetowclk 1", "resetowclk 1\n            ^\nline# 2, col# 12", "'resetowclk' command not supported by this chip!"},
    {"low portc pin2", "low portc pin2\n          ^\nline# 2, col# 10",
     "This command requires '2' not the variable 'pin2'!"},
};

TEST(Q41Refusals, MessageAndPosition) {
  for (const char *build : kBuilds) {
    for (const Refused &r : kRefused) {
      SCOPED_TRACE(std::string(build) + ": " + r.source);
      Compiled run = compile(chip_program::path(build), std::string("b0 = 1\n") + r.source + "\n");
      ASSERT_EQ(run_fault(run.result), "");
      EXPECT_EQ(run.result.status, 1);
      EXPECT_EQ(run.result.err, std::string(r.line_and_caret) + "\n\nError: " + r.message + "\n");
    }
  }
}

// Statements for which the legacy master writes notes on its own part's
// firmware (codes 9B, 9D, 9F): these builds compile them without any.
const char kMasterNoted[] =
    "button 1, 1, 200, 100, b2, 1, done\n"
    "count 1, w1, w2\n"
    "pulsout 3, 100\n"
    "pulsout 4, 100\n"
    "pulsout 5, b1\n"
    "serin 1, T4800, b1, b2, b3\n"
    "serin 2, N4800, (\"ok\"), b1, b2\n"
    "serin 2, 7, (b0, 2), b1\n"
    "serout 1, N2400, (b1, 2)\n"
    "done:\n";

TEST(Q41Notes, NoneOfTheMasterParts) {
  Compiled master = compile(KV_LEGACY_PROGRAM, kMasterNoted);
  ASSERT_EQ(master.result.status, 0) << master.result.err;
  for (const char *code : {"#FIRM 9F button", "#FIRM 9F count", "#FIRM 9D pulsout on 3", "#FIRM 9D pulsout on 5",
                           "#FIRM 9B 4800", "#FIRM 9B v9.A only supports one", "#BUG 9B"})
    EXPECT_NE(master.sim.find(code), std::string::npos) << code;
  for (const char *build : kBuilds) {
    SCOPED_TRACE(build);
    Compiled run = compile(chip_program::path(build), kMasterNoted);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.sim.find("#FIRM"), std::string::npos) << run.sim;
    EXPECT_EQ(run.sim.find("#BUG"), std::string::npos) << run.sim;
  }
}

}  // namespace
