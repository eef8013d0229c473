// korvelq73 and korvelq73b on one-line programs of the timing, analogue,
// system, servo and register statements: the bits each writes after the
// program header (the same in both builds), the forms the parts refuse with
// the position where the run ends and what the simulation file holds by
// then, and the firmware notes of the simulation file.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/chip_program.h"
#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

using chip_program::Compiled;
using chip_program::Refused;
using extended_run::field;
using extended_run::kProgramStart;
using program_test::run_fault;

namespace {

// A -s -m -o run of the program on `source`, with the simulation file's
// statement lines.
Compiled compile(const char *name, const std::string &source) {
  return chip_program::compile_statements(chip_program::path(name), source);
}

// The object file's bits from the program start, as '0' and '1'.
std::string bits_from_start(const std::string &object, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; i++) out += field(object, kProgramStart + static_cast<int>(i), 1) ? '1' : '0';
  return out;
}

std::string without_blanks(const char *text) {
  std::string out;
  for (const char *c = text; *c; c++)
    if (*c != ' ') out += *c;
  return out;
}

struct Encoded {
  const char *source;
  const char *bits;  // fields separated by blanks
};

// Command tokens are 6 bits, variable codes 7; a constant operand is the
// flag 1, a size class (0: 1 bit, 1: 4 bits, 2: 8 bits) and the value.
const Encoded kEncoded[] = {
    // peek 32, b0 and peek 7, b1.
    {"readoutputs b0\n", "101110 1 10 00100000 0100010 0"},
    {"readportc b1\n", "101110 1 01 0111 0100011 0"},
    {"readpinsc w1\n", "101110 1 01 0111 1110010 0"},
    {"nap 3\n", "011100 1 01 0011 0"},
    {"nap b27\n", "011100 0 1101111 0"},
    {"hibernate 1\n", "011101 1 00 1 1"},
    {"sleep 0\n", "011101 1 00 0 0"},
    // k31 is a poke of the clock register 143 with 1; any other value is setfreq.
    {"setfreq k31\n", "101111 1 10 10001111 1 00 1 0"},
    {"setfreq 1\n", "101111 1 10 10001111 1 00 1 0"},
    {"setfreq m8\n", "111011 1 10 01110001"},
    {"setfreq b1\n", "111011 0 0100011"},
    // A poke of register 144, then a pause of 2.
    {"calibfreq 5\n", "101111 1 10 10010000 1 01 0101 0  001111 1 01 0010"},
    // h_w0 = 64 - b2, a poke of register 144 with h_w0, a pause of 2.
    {"calibfreq -b2\n",
     "010101 1 10 01000000 1110001 00001 1 0 1100010 00010 0  101111 1 10 10010000 0 1110001 0  001111 1 01 0010"},
    {"calibadc b3\n", "000111 1 10 00010000 0 1100011"},
    {"calibadc10 w1\n", "000111 1 10 00010000 1 1110010"},
    {"readadc 3, b0\n", "000111 1 01 0011 0 0100010"},
    {"reconnect\n", "101100 01"},
    {"disconnect\n", "101100 00"},
    {"disablebod\n", "101100 11"},
    {"enablebod\n", "101100 10"},
    // Modes 8 and 16 compile, with no note; a variable mode is not tested.
    {"hsersetup 103, 8\n", "011111 1 10 01100111 10 1 01 1000"},
    {"hsersetup 103, 16\n", "011111 1 10 01100111 10 1 10 00010000"},
    {"hsersetup 103, b0\n", "011111 1 10 01100111 10 0 0100010"},
    // servo: any constant pin, no form bits.
    {"servo 2, 150\n", "110111 1 01 0010 1 10 10010110"},
    {"servo 9, 150\n", "110111 1 01 1001 1 10 10010110"},
    {"servo b0, w1\n", "110111 0 0100010 0 1110010"},
    {"servo 9, off\n", "000001 1 01 1001"},
    {"servopos 12, off\n", "000001 1 01 1100"},
    // servopos: a poke of 160 + pin; a variable pin counts by its code.
    {"servopos 3, 120\n", "101111 1 10 10100011 1 10 01111000 0"},
    {"servopos 0, b0\n", "101111 1 10 10100000 0 0100010 0"},
    {"servopos pin5, 120\n", "101111 1 10 10100101 1 10 01111000 0"},
};

// korvelq73b ends with the end token 63 and a 0 bit right after the statement.
TEST(Q73SystemProgram, Encodings) {
  for (const Encoded &e : kEncoded) {
    SCOPED_TRACE(e.source);
    std::string expected = without_blanks(e.bits);
    Compiled b = compile("korvelq73b", e.source);
    ASSERT_EQ(run_fault(b.result), "");
    ASSERT_EQ(b.result.status, 0) << b.result.err;
    EXPECT_EQ(bits_from_start(b.object, expected.size() + 7), expected + "1111110");
    Compiled a = compile("korvelq73", e.source);
    ASSERT_EQ(a.result.status, 0) << a.result.err;
    EXPECT_EQ(bits_from_start(a.object, expected.size()), expected);
  }
}

const Refused kRefused[] = {
    {"readdac10 w0\n", "line# 1, col# 12", "'readdac10' command not supported by this chip!", ""},
    {"readdac b0\n", "line# 1, col# 10", "'readdac' command not supported by this chip!", ""},
    {"adcconfig 3\n", "line# 1, col# 11", "'adcconfig' command not supported by this chip!", ""},
    {"fvrsetup 3\n", "line# 1, col# 10", "'fvrsetup' command not supported by this chip!", ""},
    {"fvrsetup off\n", "line# 1, col# 12", "'fvrsetup' command not supported by this chip!", ""},
    {"daclevel 5\n", "line# 1, col# 10", "'daclevel' command not supported by this chip!", ""},
    {"dacsetup 1\n", "line# 1, col# 10", "'dacsetup' command not supported by this chip!", ""},
    {"dacsetup off\n", "line# 1, col# 12", "'dacsetup' command not supported by this chip!", ""},
    {"touch 1, b0\n", "line# 1, col# 12", "'touch' command not supported by this chip!", ""},
    {"touch [5], 1, b0\n", "line# 1, col# 16", "'touch' command not supported by this chip!", ""},
    {"touch16 1, w0\n", "line# 1, col# 13", "'touch16' command not supported by this chip!", ""},
    {"touch16 [5], 1, w0\n", "line# 1, col# 18", "'touch16' command not supported by this chip!", ""},
    {"touch 1, b0 - 5\n", "line# 1, col# 15", "'touch' command not supported in this format by this chip!", ""},
    {"srset\n", "line# 1, col# 5", "'srset' command not supported by this chip!", ""},
    {"srreset\n", "line# 1, col# 7", "'srreset' command not supported by this chip!", ""},
    // push and pop at their keyword, before their list.
    {"push b0, b1\n", "line# 1, col# 4", "'push' command not supported by this chip!", ""},
    {"pop b0\n", "line# 1, col# 3", "'pop' command not supported by this chip!", ""},
    {"pushvar\n", "line# 1, col# 8", "'pushram' command not supported by this chip!", ""},
    {"pushvar clear\n", "line# 1, col# 13", "'pushram' command not supported by this chip!", ""},
    {"pushvar_clr\n", "line# 1, col# 11", "'pushram' command not supported by this chip!", ""},
    {"_backup_pop\n", "line# 1, col# 11", "'pushram' command not supported by this chip!", ""},
    {"_backup_clr_pop\n", "line# 1, col# 15", "'pushram' command not supported by this chip!", ""},
    {"popvar\n", "line# 1, col# 6", "'popram' command not supported by this chip!", ""},
    {"_restore\n", "line# 1, col# 8", "'popram' command not supported by this chip!", ""},
    {"doze 1\n", "line# 1, col# 6", "'Doze' command not supported by this chip!", ""},
    {"pot 1, 100, b0\n", "line# 1, col# 14", "'Pot' command not supported by this chip!", ""},
    // An inverted hserin pin, after the simulation line, before the mode.
    {"hsersetup 103, 4\n", "line# 1, col# 16", "Invert hserin pin (bit2 = 1) not supported by this chip!\n",
     "\n0|setupserial|103|4"},
    {"hsersetup 103, 31\n", "line# 1, col# 17", "Invert hserin pin (bit2 = 1) not supported by this chip!\n",
     "\n0|setupserial|103|31"},
    {"servo [10], 2, 150\n", "line# 1, col# 18", "'servo' Preload not supported!", ""},
    {"servo pin3, 150\n", "line# 1, col# 6", "This command requires '3' not the variable 'pin3'!",
     "\n#BUG A4 Firmware issue means servo not supported on version A.4line # 0, char # 0\n0|servo|PIN3|150"},
    // servopos: once its line and command token are written.
    {"servopos 8, 120\n", "line# 1, col# 15", "'servopos' pin must be 0-7!",
     "\n#BUG A4 Firmware issue means servopos not supported on version A.4line # 0, char # 0\n0|servo|8|120"},
    {"servopos b0, 120\n", "line# 1, col# 16", "'servopos' pin must be 0-7!",
     "\n#BUG A4 Firmware issue means servopos not supported on version A.4line # 0, char # 0\n0|servo|34|120"},
    {"peeksfr $20, b0\n", "line# 1, col# 15", "'peeksfr' command not supported by this chip!", ""},
    {"peeksfr $20, word w0\n", "line# 1, col# 20", "'peeksfr' command not supported is this mode!", ""},
    {"pokesfr $20, 5\n", "line# 1, col# 14", "'pokesfr' command not supported by this chip!", ""},
    {"pokesfr $20, word w0\n", "line# 1, col# 20", "'pokesfr' command not supported is this mode!", ""},
    {"srlatch 1, 2\n", "line# 1, col# 12", "'srlatch' command not supported by this chip!", ""},
    {"srlatch off\n", "line# 1, col# 11", "'srlatch' command not supported by this chip!", ""},
    {"pullup 15\n", "line# 1, col# 10", "'pullup' command not supported by this chip!", ""},
    {"pullup 1, A\n", "line# 1, col# 11", "'pullup' command not supported by this chip!", ""},
    {"pullup 1, B\n", "line# 1, col# 11", "'pullup' command not supported by this chip!", ""},
    {"pullup 1, C\n", "line# 1, col# 11", "'pullup' command not supported by this chip!", ""},
    {"pullup 1, D\n", "line# 1, col# 11", "'pullup' command not supported by this chip!", ""},
    {"pullup on\n", "line# 1, col# 9", "'pullup' command not supported by this chip!", ""},
    {"pullup off\n", "line# 1, col# 10", "'pullup' command not supported by this chip!", ""},
    {"booti2c 1\n", "line# 1, col# 9", "'booti2c' command not supported by this chip!", ""},
    {"readrevision b0\n", "line# 1, col# 15", "'readrevision' command not supported by this chip!", ""},
    {"readfirmware b0\n", "line# 1, col# 15", "'readfirmware' command not supported by this chip!", ""},
    {"readsilicon b0\n", "line# 1, col# 14", "'readsilicon' command not supported by this chip!", ""},
    {"hintsetup 1\n", "line# 1, col# 11", "'hintsetup' command not supported by this chip!", ""},
    {"compsetup 1, 2\n", "line# 1, col# 14", "'compsetup' command not supported by this chip!", ""},
    {"tmr3setup 1\n", "line# 1, col# 11", "'tmr3setup' command not supported by this chip!", ""},
};

TEST(Q73SystemProgram, Refusals) {
  for (const char *name : {"korvelq73", "korvelq73b"})
    for (const Refused &r : kRefused) {
      SCOPED_TRACE(std::string(name) + ": " + r.source);
      Compiled run = compile(name, r.source);
      chip_program::expect_refused(run.result, r.position, r.message);
      EXPECT_EQ(run.sim, r.sim);
    }
}

// An undefined name as the servopos pin is an unknown symbol, not pin 0.
TEST(Q73SystemProgram, ServoposPinOfAnUndefinedName) {
  Compiled run = compile("korvelq73b", "servopos nosuchpin, 120\n");
  ASSERT_EQ(run_fault(run.result), "");
  EXPECT_EQ(run.result.status, 1);
  EXPECT_NE(run.result.err.find("Unknown symbol - nosuchpin"), std::string::npos) << run.result.err;
}

// The master's notes of its firmware are not written; the idle-high shift
// modes and servo and servopos have notes of these parts' firmware.
TEST(Q73SystemProgram, FirmwareNotes) {
  Compiled run = compile("korvelq73b",
                         "calibadc b0\ncalibadc10 w0\nhsersetup 103, 24\nsetfreq 96\nsetfreq 2\nsleep 0\n"
                         "shiftout 1, 2, 3, (b0)\nshiftout 1, 2, 5, (b0)\n  servo 1, 100\nservopos 1, 100\n");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.sim,
            "\n0|calibadc|B0"
            "\n1|calibadc10|W0"
            "\n2|setupserial|103|24"
            "\n3|setfreq|96"
            "\n4|setfreq|2"
            "\n5|sleep|0"
            "\n6|shiftout|1|2|3|"
            "\n6|shiftout_1|B0|8"
            "\n#FIRM A7 'idle high' modes not supported by this firmware version line # 7, char # 0"
            "\n7|shiftout|1|2|5|"
            "\n7|shiftout_1|B0|8"
            "\n#BUG A4 Firmware issue means servo not supported on version A.4line # 8, char # 2"
            "\n8|servo|1|100"
            "\n#BUG A4 Firmware issue means servopos not supported on version A.4line # 9, char # 0"
            "\n9|servo|1|100"
            "\n0|end");
}

}  // namespace
