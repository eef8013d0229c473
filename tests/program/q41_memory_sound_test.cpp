// korvelq41 and korvelq41b on short programs of the data directive, the
// memory commands and the sound, PWM and servo statements: the bits each
// writes after the program header (the same in both builds but for the end
// address fields, which hold bit addresses), the data image of the eeprom
// file, and the forms refused with the position where the run ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tests/program/chip_program.h"
#include "tests/program/program_run.h"

using chip_program::Compiled;
using program_test::run_fault;

namespace {

struct Build {
  const char *name;
  int program_start;  // the first command's bit address
};

const Build kBuilds[] = {{"korvelq41", 40}, {"korvelq41b", 22}};

constexpr int kEndAddressBits = 14;
constexpr size_t kDataFileBytes = 256;

// A -s -m -o run of the program on `source`, with the simulation file's
// statement lines.
Compiled compile(const char *name, const std::string &source) {
  return chip_program::compile_statements(chip_program::path(name), source);
}

std::string object_bits(const std::string &object, int from, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; i++) {
    size_t bit = static_cast<size_t>(from) + i;
    out += (static_cast<uint8_t>(object.at(bit / 8)) >> (7 - bit % 8)) & 1 ? '1' : '0';
  }
  return out;
}

// The fields without their blanks; "{n}" stands for a 14-bit end address
// field holding the program start plus n.
std::string expand(const char *fields, int program_start) {
  std::string out;
  for (const char *c = fields; *c; c++) {
    if (*c == ' ') continue;
    if (*c != '{') {
      out += *c;
      continue;
    }
    int offset = 0;
    for (c++; *c != '}'; c++) offset = offset * 10 + (*c - '0');
    int address = program_start + offset;
    for (int b = kEndAddressBits - 1; b >= 0; b--) out += (address >> b) & 1 ? '1' : '0';
  }
  return out;
}

struct Encoded {
  const char *source;
  const char *bits;  // fields separated by blanks, up to the end token
};

// Command tokens are 5 bits, variable codes 6 (b0 34, b1 35, b2 36); a
// constant operand is the flag 1, a size class (00: 1 bit, 01: 4 bits, 10: 8
// bits) and the value.
const Encoded kEncoded[] = {
    // read (11) and write (12): the end address field holds the address of
    // the command that follows.
    {"read 0, b1\n", "01011 {29} 1000 100011"},
    {"write 5, b2\n", "01100 {33} 1010101 0100100"},
    {"read 0, word w0\n", "01011 {29} 1000 100010  01011 {58} 1001 100011"},
    {"write 3, word w1\n", "01100 {33} 1010011 0100100  01100 {66} 1010100 0100101"},
    // The constant address wraps from 255 to 0.
    {"write 255, b1, 7\n", "01100 {37} 11011111111 0100011  01100 {67} 1000 1010111"},
    // A variable address: its step by one before the further item and its
    // restore after it (let, token 21, operators + and -) carry no field.
    {"read b0, b1, b2\n",
     "01011 {32} 0100010 100011  10101 1001 100010 0011 0  01011 {84} 0100010 100100  10101 1001 100010 0010 0"},
    // peek and poke have no end address field.
    {"peek 0, b1\n", "00010 1000 100011"},
    {"poke 7, b1\n", "00011 1010111 0100011"},
    // The data directive writes nothing into the program.
    {"eeprom 0, (1, 2)\ndata (\"AB\")\n", ""},
    // pwmout: token 7, the constant 132, the pin, the two values.
    {"pwmout 1, 99, 200\n", "00111 11010000100 1001 11001100011 11011001000"},
    {"pwmout 2, 99, 200\n", "00111 11010000100 1010010 11001100011 11011001000"},
    {"pwmout 1, off\n", "00111 11010000100 1001 1000 1000"},
    {"pwmout b0, 99, 200\n", "00111 11010000100 0100010 11001100011 11011001000"},
    // The divider forms end with a poke of 5 or 6 into register 18.
    {"pwmout pwmdiv16, 1, 99, 200\n",
     "00111 11010000100 1001 11001100011 11011001000  00011 11000010010 1010110"},
    {"pwmout pwmdiv4, 2, 99, 200\n",
     "00111 11010000100 1010010 11001100011 11011001000  00011 11000010010 1010101"},
    {"pwmout portc 5, 1, 2\n", "00111 11010000100 1010101 1001 1010010"},
    {"hpwm off\n", "00111 11010000100 1010010 1000 1000"},
    // servo (5), its off forms as low (1), servopos as a poke of 160 + N.
    {"servo 7, 150\n", "00101 1010111 11010010110"},
    {"servo 6, off\n", "00001 1010110"},
    {"servopos b0, off\n", "00001 0100010"},
    {"servopos 3, 120\n", "00011 11010100011 11001111000"},
    // sound (18): the pin, then each pair with its second value first.
    {"sound 6, (100, 10)\n", "10010 1010110 1011010 11001100100 0"},
};

TEST(Q41MemorySoundProgram, Encodings) {
  for (const Build &build : kBuilds)
    for (const Encoded &e : kEncoded) {
      SCOPED_TRACE(std::string(build.name) + ": " + e.source);
      std::string expected = expand(e.bits, build.program_start) + "11111";
      Compiled run = compile(build.name, e.source);
      ASSERT_EQ(run_fault(run.result), "");
      ASSERT_EQ(run.result.status, 0) << run.result.err;
      EXPECT_EQ(object_bits(run.object, build.program_start, expected.size()), expected);
    }
}

// Past the first 256 bytes the end address field still holds the address of
// the next command, here the end token, whose end is the program's length.
TEST(Q41MemorySoundProgram, EndAddressBeyondTheFirstPage) {
  std::string source = program_test::repeat("pause 1000\n", 150) + "read 0, b1\n";
  for (const Build &build : kBuilds) {
    SCOPED_TRACE(build.name);
    Compiled run = compile(build.name, source);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    int length = std::stoi(object_bits(run.object, 8, 11), nullptr, 2) * 8 +
                 std::stoi(object_bits(run.object, 19, 3), nullptr, 2);
    int end_token = length - 5;
    int read = end_token - 29;
    ASSERT_GT(end_token, 2047);
    EXPECT_EQ(object_bits(run.object, read, 5), "01011");
    EXPECT_EQ(std::stoi(object_bits(run.object, read + 5, kEndAddressBits), nullptr, 2), end_token);
    EXPECT_EQ(object_bits(run.object, end_token, 5), "11111");
  }
}

struct Data {
  const char *source;
  std::map<size_t, uint8_t> bytes;  // every other byte of the data image is 0
};

const Data kData[] = {
    {"eeprom 127, (5)\n", {{127, 5}}},
    {"eeprom 0, (300)\n", {{0, 44}}},
    {"eeprom (\"A\")\n", {{0, 65}}},
    // Without an address the bytes follow those of the directive before.
    {"eeprom (1, 2)\ndata (3)\n", {{0, 1}, {1, 2}, {2, 3}}},
    {"eeprom 10, (\"AB\", 7)\ndata (9)\n", {{10, 65}, {11, 66}, {12, 7}, {13, 9}}},
    // Every byte of a string is stored, a zero written as an escape too.
    {"eeprom 3, (\"A\\0B\")\n", {{3, 65}, {4, 0}, {5, 66}}},
};

TEST(Q41MemorySoundProgram, DataImage) {
  for (const Build &build : kBuilds)
    for (const Data &d : kData) {
      SCOPED_TRACE(std::string(build.name) + ": " + d.source);
      Compiled run = compile(build.name, d.source);
      ASSERT_EQ(run.result.status, 0) << run.result.err;
      ASSERT_EQ(run.eeprom.size(), kDataFileBytes);
      for (size_t i = 0; i < kDataFileBytes; i++) {
        auto at = d.bytes.find(i);
        EXPECT_EQ(static_cast<uint8_t>(run.eeprom[i]), at == d.bytes.end() ? 0 : at->second) << "byte " << i;
      }
      EXPECT_EQ(run.sim, "\n0|end");
    }
}

struct Refused {
  const char *source;
  const char *position;  // "line# L, col# C"
  const char *message;
};

const Refused kRefused[] = {
    {"eeprom 127, (5, 6)\n", "line# 1, col# 17", "Invalid EEPROM location!"},
    {"eeprom 126, (\"ABC\")\n", "line# 1, col# 18", "Invalid EEPROM location!"},
    {"eeprom 128, (1)\n", "line# 1, col# 13", "Valid EEPROM start address is 0-127"},
    {"eeprom 300, (1)\n", "line# 1, col# 13", "Valid EEPROM start address is 0-127"},
    {"eeprom 5, (7)\neeprom 4, (1, 2)\n", "line# 2, col# 15", "EEPROM location already used!"},
    // A stored 0 keeps its address taken: a later directive cannot overwrite it.
    {"eeprom 0, (0)\neeprom 0, (8)\n", "line# 2, col# 12", "EEPROM location already used!"},
    // Inside an if block: with an address before the address is tested.
    {"if b0 = 1 then\neeprom 300, (1)\nendif\n", "line# 2, col# 13", "EEPROM cannot be used within If blocks"},
    {"if b0 = 1 then\neeprom (1)\nendif\n", "line# 2, col# 10", "EEPROM cannot be used within If blocks"},
    {"read b0, word w0\n", "line# 1, col# 16", "Address and word variable are the same!"},
    {"write 0, word b1\n", "line# 1, col# 16", "'word' must be used with a word variable!"},
    {"readmem 0, b1\n", "line# 1, col# 13", "'Readmem' command not supported by this chip!"},
    {"writemem 0, 5\n", "line# 1, col# 13", "'Writemem' command not supported by this chip!"},
    {"pwmout 0, 99, 200\n", "line# 1, col# 17", "Invalid pwmout pin!"},
    {"pwmout 3, 99, 200\n", "line# 1, col# 17", "Invalid pwmout pin!"},
    {"pwmout 3, off\n", "line# 1, col# 13", "Invalid pwmout pin!"},
    {"pwmout pwmdiv4, 0, 99, 200\n", "line# 1, col# 26", "Invalid pwmout pin!"},
    {"pwmout pwmdiv64, 1, 99, 200\n", "line# 1, col# 27", "'pwmdiv64' command not supported by this chip!"},
    {"pwmduty 1, 200\n", "line# 1, col# 14", "'pwmduty' command not supported by this chip, use pwmout!"},
    {"hpwm 1, 2, 3, 4, 5\n", "line# 1, col# 18", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv4, 1, 2, 3, 4, 5\n", "line# 1, col# 27", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv16, 1, 2, 3, 4, 5\n", "line# 1, col# 28", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv64, 1, 2, 3, 4, 5\n", "line# 1, col# 28", "'pwmdiv64' command not supported by this chip!"},
    {"play 1, 0\n", "line# 1, col# 9", "'Play' command not supported by this chip!"},
    // At the opening bracket, before the list.
    {"tune 0, 4, (0, 1)\n", "line# 1, col# 12", "'tune' command not supported by this chip!"},
    {"pwm 1, 2, 3\n", "line# 1, col# 11", "'PWM' command not supported by this chip!"},
    {"servo pin3, 100\n", "line# 1, col# 6", "This command requires '3' not the variable 'pin3'!"},
    {"sound pin7, (100, 10)\n", "line# 1, col# 6", "This command requires '7' not the variable 'pin7'!"},
    {"servopos 8, 100\n", "line# 1, col# 15", "'servopos' pin must be 0-7!"},
};

// The refusals of whole statements come before the statement writes its
// simulation line; the program holds nothing of them.
TEST(Q41MemorySoundProgram, Refusals) {
  for (const Build &build : kBuilds)
    for (const Refused &r : kRefused) {
      SCOPED_TRACE(std::string(build.name) + ": " + r.source);
      Compiled run = compile(build.name, r.source);
      chip_program::expect_refused(run.result, r.position, r.message);
    }
}

// hpwm, play and tune are refused before their simulation line.
TEST(Q41MemorySoundProgram, RefusedSoundWritesNothing) {
  for (const char *source : {"play 1, 0\n", "tune 0, 4, (0, 1)\n", "hpwm 1, 2, 3, 4, 5\n"}) {
    SCOPED_TRACE(source);
    Compiled run = compile("korvelq41", std::string("pause 5\n") + source);
    EXPECT_EQ(run.result.status, 1);
    EXPECT_EQ(run.sim, "\n0|pause|5");
  }
}

}  // namespace
