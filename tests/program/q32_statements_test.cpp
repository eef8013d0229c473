// korvelq32 on the statements its part compiles otherwise than the master's:
// the sub-code forms of input, output, reverse and pwm and their pin lists,
// the part's pin checks (output, input, analogue and one-wire pins), setint
// without pin tests, play without spelled tunes, the brown-out notes, the
// Q31 part's refusals and the master's forms it keeps.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/chip_program.h"

using chip_program::compile;
using chip_program::compile_statements;
using chip_program::expect_refused;

namespace {

std::filesystem::path q32() { return chip_program::path("korvelq32"); }

constexpr int kProgramStartBit = 19;
constexpr const char *kEndToken = "11111";

// The object file's program bits from the first command on, as '0' and '1'.
std::string program_bits(const std::string &object, size_t count) {
  std::string bits;
  for (unsigned char byte : object)
    for (int i = 7; i >= 0; i--) bits += ((byte >> i) & 1) ? '1' : '0';
  return bits.substr(kProgramStartBit, count);
}

// Spaces in an expected bit string only group the fields.
std::string fields(std::string spaced) {
  std::erase(spaced, ' ');
  return spaced;
}

struct Bits {
  const char *source;
  const char *bits;  // the program's fields, the end token last
};

const Bits kBits[] = {
    {"input 1", "00111 1 10 10000111 1 00 1"},
    {"input 1, 2", "00111 1 10 10000111 1 00 1  00111 1 10 10000111 1 01 0010"},
    {"input 3", "00111 1 10 10000111 1 01 0011"},
    {"output 4", "00111 1 10 10000101 1 01 0100"},
    {"output 4, 0", "00111 1 10 10000101 1 01 0100  00111 1 10 10000101 1 00 0"},
    {"reverse 2", "00111 1 10 10000010 1 01 0010"},
    // Pin 0 is tested on reverse's first pin only.
    {"reverse 1, 0", "00111 1 10 10000010 1 00 1  00111 1 10 10000010 1 00 0"},
    {"reverse b1", "00111 1 10 10000010 0 100011"},
    // A high list after an input list repeats high, not the sub-code.
    {"input 1\nhigh 2, 4", "00111 1 10 10000111 1 00 1  00000 1 01 0010  00000 1 01 0100"},
    {"pwm 2, 100, 5", "00111 1 10 10000001 1 01 0010 1 10 01100100 1 01 0101"},
    {"pwm 0, 1, 1", "00111 1 10 10000001 1 00 0 1 00 1 1 00 1"},
    {"pwm b0, 1, 1", "00111 1 10 10000001 0 100010 1 00 1 1 00 1"},
    // The master's readadc with its resolution bit, on the part's pins.
    {"readadc 2, b0", "00111 1 01 0010 0 100010"},
    {"readadc10 4, w0", "00111 1 01 0100 1 110010"},
    {"readadc 9, b0", "00111 1 01 1001 0 100010"},
    {"readadc b0, b1", "00111 0 100010 0 100011"},
    {"readowsn 1", "00111 1 10 10010110 1 00 1"},
    {"readtemp 4, b0", "00111 1 10 10010111 1 01 0100 100010"},
    {"readtemp12 1, w0", "00111 1 10 10010011 1 00 1 110010"},
    // No spelled tunes: every play is the chip's tune by its number.
    {"play 0, 2", "00111 1 10 10010000 1 00 0 1 01 0010"},
    {"play 0, 1", "00111 1 10 10010000 1 00 0 1 00 1"},
    {"play 1, b1", "00111 1 10 10010000 1 00 1 0 100011"},
    {"servo 4, 100", "00101 1 01 0100 1 10 01100100"},
    {"count 1, b1, b2", "00111 1 10 10000011 1 00 1 0 100011 100100"},
    {"disablebod", "00011 1 10 10001110 1 01 0011"},
    {"enablebod", "00011 1 10 10001110 1 10 00010011"},
    // high and low portb on the part's output pins.
    {"high portb 4", "00000 1 01 0100"},
    {"low portb 0, 2", "00001 1 00 0  00001 1 01 0010"},
    // The pins that the general pin writer leaves untested.
    {"pulsin 7, 1, w0", "01001 1 01 0111 1 00 1 110010"},
};

TEST(Q32Statements, WriteTheirFields) {
  for (const Bits &b : kBits) {
    SCOPED_TRACE(b.source);
    chip_program::Compiled run = compile(q32(), std::string(b.source) + "\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    std::string expected = fields(b.bits) + kEndToken;
    EXPECT_EQ(program_bits(run.object, expected.size()), expected);
  }
}

const chip_program::Refused kRefused[] = {
    {"input 0", "line# 1, col# 6", "Pin 0 cannot be used as an input\n", "\n0|input|0"},
    {"input 1, 6", "line# 1, col# 9", "Pin 6 does not exist on KORVEL-Q31\n", "\n0|input|1\n0|input|6"},
    {"input pin2", "line# 1, col# 6", "This command requires '2' not the variable 'pin2'!", "\n0|input|PIN2"},
    {"output 3", "line# 1, col# 7", "Pin 3 cannot be used as an output\n", "\n0|output|3"},
    {"output 1, 3", "line# 1, col# 10", "Pin 3 cannot be used as an output\n", "\n0|output|1\n0|output|3"},
    {"reverse 0", "line# 1, col# 9", "Pin 0 cannot be used as an input", "\n0|reverse|0"},
    {"reverse outpin0", "line# 1, col# 15", "Pin 0 cannot be used as an input", "\n0|reverse|PIN0"},
    {"reverse 5", "line# 1, col# 8", "Pin 5 does not exist on KORVEL-Q31\n", "\n0|reverse|5"},
    {"pwm 3, 100, 5", "line# 1, col# 13", "Invalid pwm pin!", ""},
    {"pwm 5, 100, 5", "line# 1, col# 13", "Invalid pwm pin!", ""},
    {"readadc 0, b0", "line# 1, col# 8", "Pin 0 cannot be used with this command\n", "\n0|readadc|0|B0"},
    {"readadc 3, b0", "line# 1, col# 8", "Pin 3 cannot be used with this command\n", "\n0|readadc|3|B0"},
    {"readadc10 7, w0", "line# 1, col# 10", "Pin 7 does not exist on KORVEL-Q31\n", "\n0|readadc10|7|W0"},
    {"readadc pin1, b0", "line# 1, col# 8", "This command requires '1' not the variable 'pin1'!",
     "\n0|readadc|PIN1|B0"},
    {"readadc input2, b0", "line# 1, col# 8", "This command requires '2' not the variable 'pin2'!",
     "\n0|readadc|PIN2|B0"},
    {"readadc outpin4, b0", "line# 1, col# 8", "This command requires '4' not the variable 'pin4'!",
     "\n0|readadc|PIN4|B0"},
    {"readowsn 3", "line# 1, col# 10", "Invalid readowsn pin!", ""},
    {"readowsn 0", "line# 1, col# 9", "Pin 0 cannot be used with this command\n", "\n0|readowsn|0"},
    {"readtemp 6, b0", "line# 1, col# 9", "Pin 6 does not exist on KORVEL-Q31\n", "\n0|readtemp|6|B0"},
    {"readtemp12 3, b0", "line# 1, col# 16", "Invalid readtemp12 pin!", ""},
    {"servo 3, 100", "line# 1, col# 6", "Pin 3 cannot be used as an output\n", "\n0|servo|3|100"},
    {"servo 5, off", "line# 1, col# 6", "Pin 5 does not exist on KORVEL-Q31\n", "\n0|low|5"},
    // Every pin of a high or low portb list through the output pin check.
    {"high portb 3", "line# 1, col# 11", "Pin 3 cannot be used as an output\n", "\n0|high|3"},
    {"low portb 7", "line# 1, col# 10", "Pin 7 does not exist on KORVEL-Q31\n", "\n0|low|7"},
    {"high portb 1, 3", "line# 1, col# 14", "Pin 3 cannot be used as an output\n", "\n0|high|1\n0|high|3"},
    // The Q31 part's refusals, before anything is written.
    {"high portc 1", "line# 1, col# 12", "'high portc' command not supported by this chip!", ""},
    {"let trisc = 1", "line# 1, col# 13", "'let trisc' command not supported by this chip!", ""},
    {"hpwm pwmdiv4, 0, 0, 0, 100, 400", "line# 1, col# 31", "'hpwm' command not supported by this chip!", ""},
    {"serrxd (b1), b0", "line# 1, col# 10", "'serrxd' command not supported by this chip!", ""},
    {"disconnect", "line# 1, col# 10", "'disconnect' command not supported by this chip!", ""},
    // The master's messages, where the Q31 part has its own or refuses.
    {"setint or 1, 1", "line# 1, col# 14", "'setint or' command not supported by this chip!", ""},
    {"setint not 1, 1", "line# 1, col# 15", "'setint not' command not supported by this chip!", ""},
    {"calibadc10 b0", "line# 1, col# 13", "'calibadc10' command not supported by this chip!", ""},
    {"pwmout 1, 100, 100", "line# 1, col# 18", "Invalid pwmout pin!", ""},
};

TEST(Q32Statements, RefusedForms) {
  for (const chip_program::Refused &r : kRefused) {
    SCOPED_TRACE(r.source);
    chip_program::Compiled run = compile_statements(q32(), std::string(r.source) + "\n");
    expect_refused(run.result, r.position, r.message);
    EXPECT_EQ(run.sim, r.sim);
  }
}

// The master's forms that the Q31 part refuses compile on this part.
const char *const kCompiled[] = {
    "setint off\ninterrupt: return",
    "infrain2",
    "infraout 1, 5",
    "servopos 1, 100",
    "peek 80, b0",
    "poke 80, b0",
    "peek 80, word w0",
    "poke 80, word w0",
    "pwmout 2, 100, 400",
    "pwmout portc 2, 100, 400",
    "tune 0, 0, (1, 2)",
    "sertxd (b0)",
    "setfreq m8",
    "calibfreq 3",
    "calibfreq - 3",
    "readoutputs b0",
    "eeprom 10, (1, 2)",
};

TEST(Q32Statements, CompilesTheMastersForms) {
  for (const char *source : kCompiled) {
    SCOPED_TRACE(source);
    chip_program::Compiled run = compile(q32(), std::string(source) + "\n");
    EXPECT_EQ(run.result.status, 0) << run.result.err;
  }
}

// setint takes any mask; like every setint it requires the label interrupt.
TEST(Q32Statements, SetintWithoutPinTests) {
  chip_program::Compiled plain = compile(q32(), "setint %11111000, %11111000\ninterrupt: return\n");
  chip_program::Compiled with_and = compile(q32(), "setint and %11111000, %11111000\ninterrupt: return\n");
  ASSERT_EQ(plain.result.status, 0) << plain.result.err;
  ASSERT_EQ(with_and.result.status, 0) << with_and.result.err;
  EXPECT_EQ(plain.object, with_and.object);
  chip_program::Compiled missing = compile(q32(), "setint %11111000, %11111000\n");
  EXPECT_EQ(missing.result.status, 1);
  EXPECT_NE(missing.result.err.find("Label not found - 'interrupt:' (required for setint)"), std::string::npos)
      << missing.result.err;
}

// The part's two notes follow the brown-out statements' lines; none of the
// master part's notes is written.
TEST(Q32Statements, NotesOfThePart) {
  const char *source =
      "lab: disablebod\n"
      "enablebod\n"
      "readtemp12 1, b0\n"
      "count 1, b1, b2\n"
      "button 1, 1, 1, 1, b0, 1, lab\n"
      "pulsout 4, 100\n"
      "if bit1 = 1 then lab\n"
      "let b0 = bit2\n"
      "serin 1, 3, b0, b1\n"
      "serout 1, 3, (b0)\n";
  chip_program::Compiled run = compile(q32(), source);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_NE(run.sim.find("\n0\tdisablebod\n#FIRM 92 disablebod line# 0, col# 5\n1\tenablebod\n"
                         "#FIRM 92 enablebod line# 1, col# 0"),
            std::string::npos)
      << run.sim;
  EXPECT_EQ(run.sim.find("#FIRM 9"), run.sim.find("#FIRM 92 disablebod")) << run.sim;
  EXPECT_EQ(run.sim.find("#BUG"), std::string::npos) << run.sim;
}

// Fifteen gosubs take the indexes 1 to 15 after the interrupt vector; a
// sixteenth is refused.
TEST(Q32Statements, FifteenGosubs) {
  std::string fifteen = "lab: return\n";
  for (int i = 0; i < 15; i++) fifteen += "gosub lab\n";
  chip_program::Compiled run = compile(q32(), fifteen);
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  chip_program::Compiled more = compile(q32(), fifteen + "gosub lab\n");
  expect_refused(more.result, "line# 17, col# 9", "Only 16 gosub commands allowed!");
}

}  // namespace
