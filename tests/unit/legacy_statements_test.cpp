// korvelq33's assignments, pin, timing, analogue and sensor statements,
// compiled through its parser: the fields each statement writes after the
// program header, bit for bit, and its simulation-file lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "emitter/emitter.h"
#include "emitter/records.h"
#include "tests/unit/legacy_testing.h"

namespace {

using namespace legacy_test;

// Variable codes of the Q33 build.
constexpr int kPins = 32, kBit3 = 19, kB0 = 34, kB1 = 35, kB2 = 36, kB3 = 37, kB12 = 46, kW0 = 50;

using Case = StatementCase;

// A digit's chain of bcdtoascii and bintoascii: digit = source, then the steps.
std::string digit(int source, int target, std::initializer_list<std::pair<int, int>> steps) {
  // The helper always writes the unshortened start, even when source and target match: the source
  // as a 0-flagged variable, the bare target and operator 1. That is 5 + 7 + 6 + 4 = 22 bits
  // before the first step.
  std::string f = tok(21) + cvar(source) + var(target) + op(1);
  // Each step is a 1 flag, the step's constant and its 4-bit operator. In bcdtoascii_two, the tens
  // digit's steps are 7 (shown as /) by 16, then 3 (+) by 48, so B1 = B0 / 16 + 48.
  for (auto [o, value] : steps) f += kOne + cv(static_cast<uint32_t>(value)) + op(o);
  // A 0 flag closes the chain, as kZero does after every chain in the table, before the next
  // digit's token begins.
  return f + kZero;
}

const Case kCases[] = {
    // The maths chain, strictly left to right, shortened only when the first
    // value is the target.
    {"chain_in_place", "b0 = b0 + 5", tok(21) + cv(5) + var(kB0) + op(3) + kZero, "\n0\tlet\tB0\tB0\t+\t5"},
    {"chain_from_other", "b0 = b1 + 5", tok(21) + cvar(kB1) + var(kB0) + op(1) + kOne + cv(5) + op(3) + kZero,
     nullptr},
    {"chain_constant_first", "b0 = 5 + b0",
     tok(21) + cv(5) + var(kB0) + op(1) + kOne + cvar(kB0) + op(3) + kZero, nullptr},
    {"chain_two_steps", "b0 = b1 + 3 * b2",
     tok(21) + cvar(kB1) + var(kB0) + op(1) + kOne + cv(3) + op(3) + kOne + cvar(kB2) + op(4) + kZero,
     "\n0\tlet\tB0\tB1\t+\t3\n0\tlet_2\t*\tB2"},
    {"chain_let_in_place", "let b0 = b0 // 3 min 1",
     tok(21) + cv(3) + var(kB0) + op(6) + kOne + cv(1) + op(14) + kZero,
     "\n0\tlet\tB0\tB0\tMOD\t3\n0\tlet_2\tMIN\t1"},
    {"chain_word_operators", "b0 = b1 xor 1 andnot 2 | 4 ** 5",
     tok(21) + cvar(kB1) + var(kB0) + op(1) + kOne + cv(1) + op(13) + kOne + cv(2) + op(8) + kOne + cv(4) +
         op(11) + kOne + cv(5) + op(5) + kZero,
     "\n0\tlet\tB0\tB1\tXOR\t1\n0\tlet_2\tANDNOT\t2\n0\tlet_2\tOR\t4\n0\tlet_2\t**\t5"},
    {"negated_chain_never_shortened", "b0 = - b0 + 3",
     tok(21) + cvar(kB0) + var(kB0) + op(0) + kOne + cv(3) + op(3) + kZero, "\n0\tlet_1\tB0\tB0\t+\t3"},
    {"let_negated_chain", "let b0 = - b1 & b2",
     tok(21) + cvar(kB1) + var(kB0) + op(0) + kOne + cvar(kB2) + op(9) + kZero, "\n0\tlet_1\tB0\tB1\tAND\tB2"},
    // nand, nor and not through the exclusive or with 65535.
    {"nand_in_place", "b0 = b0 nand b1",
     tok(21) + cvar(kB1) + var(kB0) + op(9) + kOne + cv(65535) + op(13) + kZero, "\n0\tlet\tB0\tB0\tNAND\tB1"},
    {"nor", "let b0 = b1 nor b2",
     tok(21) + cvar(kB1) + var(kB0) + op(1) + kOne + cvar(kB2) + op(11) + kOne + cv(65535) + op(13) + kZero,
     "\n0\tlet\tB0\tB1\tNOR\tB2"},
    {"not_in_place", "b0 = not b0", tok(21) + cv(65535) + var(kB0) + op(13) + kZero,
     "\n0\tlet\tB0\tB0\tXOR\t65535"},
    {"not", "b0 = not b1", tok(21) + cvar(kB1) + var(kB0) + op(1) + kOne + cv(65535) + op(13) + kZero, nullptr},
    // The plain and negated assignments.
    {"assign", "b0 = 5", tok(10) + cv(5) + var(kB0), "\n0\tassign\tB0\t5"},
    {"assign_binary", "b0 = %101", tok(10) + cv(5) + var(kB0), nullptr},
    {"assign_binary_prefix", "b0 = 0b101", tok(10) + cv(5) + var(kB0), nullptr},
    {"assign_hex_prefix", "b0 = 0x5", tok(10) + cv(5) + var(kB0), nullptr},
    {"assign_hex", "b0 = $5", tok(10) + cv(5) + var(kB0), nullptr},
    {"let_assign_bit", "let b0 = bit3", tok(10) + cvar(kBit3) + var(kB0),
     "\n0\tassign\tB0\tBIT3\n#FIRM 9B firmware issue means bitX cannot be read in this firmware version "
     "line# 0, col# 9"},
    {"assign_bit_no_note", "b0 = bit3", tok(10) + cvar(kBit3) + var(kB0), "\n0\tassign\tB0\tBIT3"},
    {"negated", "b0 = - 5", tok(21) + cv(5) + var(kB0) + op(0) + kZero, "\n0\tassign_1\tB0\t5"},
    {"let_negated_bit", "let w0 = - bit3", tok(21) + cvar(kBit3) + var(kW0) + op(0) + kZero,
     "\n0\tassign_1\tW0\tBIT3\n#FIRM 9B firmware issue means bitX cannot be read in this firmware version "
     "line# 0, col# 11"},
    {"inc", "inc b0", tok(21) + cv(1) + var(kB0) + op(3) + kZero, "\n0\tlet\tB0\tB0\t+\t1"},
    {"dec", "dec b1", tok(21) + cv(1) + var(kB1) + op(2) + kZero, "\n0\tlet\tB1\tB1\t-\t1"},
    // The digit conversions: one chain per digit.
    {"bcdtoascii_two", "bcdtoascii b0, b1, b2",
     digit(kB0, kB1, {{7, 16}, {3, 48}}) + digit(kB0, kB2, {{9, 15}, {3, 48}}),
     "\n0\tlet\tB1\tB0\t/\t16\n0\tlet_2\t+\t48\n0\tlet\tB2\tB0\tAND\t15\n0\tlet_2\t+\t48"},
    {"bintoascii_three", "bintoascii b0, b1, b2, b3",
     digit(kB0, kB1, {{7, 100}, {3, 48}}) + digit(kB0, kB2, {{7, 10}, {6, 10}, {3, 48}}) +
         digit(kB0, kB3, {{6, 10}, {3, 48}}),
     nullptr},
    {"bcdtoascii_four", "bcdtoascii w0, b0, b1, b2, b3",
     digit(kW0, kB0, {{7, 4096}, {3, 48}}) + digit(kW0, kB1, {{7, 256}, {9, 15}, {3, 48}}) +
         digit(kW0, kB2, {{7, 16}, {9, 15}, {3, 48}}) + digit(kW0, kB3, {{9, 15}, {3, 48}}),
     nullptr},
    {"random", "random b0", tok(16) + var(kB0), "\n0\trandom\tB0"},
    // lookup and lookdown: the result's field reserved before the list.
    {"lookup", "lookup b0, (10, 20), b1", tok(22) + cvar(kB0) + var(kB1) + cv(10) + kOne + cv(20) + kZero,
     "\n0\tlookup\tB0\n0\tlook_d\t10\n0\tlook_d\t20\n0\tlook_2\tB1"},
    {"lookdown_string", "lookdown b0, (\"AB\", 5), b1",
     tok(13) + cvar(kB0) + var(kB1) + cv(65) + kOne + cv(66) + kOne + cv(5) + kZero,
     "\n0\tlookdown\tB0\n0\tlook_d\t65\n0\tlook_d\t66\n0\tlook_d\t5\n0\tlook_2\tB1"},
    // The output pins: never shortened.
    {"outpins", "outpins = b0", tok(10) + cvar(kB0) + var(kPins), "\n0\tassign\tpins\tB0"},
    {"outpins_chain", "let outpins = pins + 1",
     tok(21) + cvar(kPins) + var(kPins) + op(1) + kOne + cv(1) + op(3) + kZero, "\n0\tlet\tPINS\tPINS\t+\t1"},
    // Pins and their lists.
    {"high_list", "high 1, 2, b0", tok(0) + cv(1) + tok(0) + cv(2) + tok(0) + cvar(kB0),
     "\n0\thigh\t1\n0\thigh\t2\n0\thigh\tB0"},
    {"low_portb", "low portb 4, 5", tok(1) + cv(4) + tok(1) + cv(5), "\n0\tlow\t4\n0\tlow\t5"},
    {"toggle", "toggle 0, 1", tok(4) + cv(0) + tok(4) + cv(1), "\n0\ttoggle\t0\n0\ttoggle\t1"},
    {"switch_on", "switch on 2", tok(0) + cv(2), "\n0\thigh\t2"},
    {"switch_off", "switch off 2, 3", tok(1) + cv(2) + tok(1) + cv(3), "\n0\tlow\t2\n0\tlow\t3"},
    {"high_9_accepted", "high 9", tok(0) + cv(9), nullptr},
    {"high_portc_list", "high portc 4, 0",
     tok(7) + cv(133) + cv(4) + kOne + tok(7) + cv(133) + cv(0) + kOne, "\n0\thigh_c\t4\n0\thigh_c\t0"},
    {"low_portc_variable", "low portc b2, 1",
     tok(7) + cv(133) + cvar(kB2) + kZero + tok(7) + cv(133) + cv(1) + kZero, "\n0\tlow_c\tB2\n0\tlow_c\t1"},
    {"portc", "portc = 5", tok(7) + cv(130) + cv(5) + kZero, "\n0\tassign\tportc\t5"},
    {"dirsc", "let dirsc = b0", tok(7) + cv(130) + cvar(kB0) + kOne + kOne, "\n0\tassign\tdirsc\tB0"},
    {"trisc", "trisc = 3", tok(7) + cv(130) + cv(3) + kOne + kZero, "\n0\tassign\ttrisc\t3"},
    // Timing and clock.
    {"pause", "pause b0", tok(15) + cvar(kB0), "\n0\tpause\tB0"},
    {"wait", "wait 10", tok(15) + cv(10000), "\n0\twait\t10"},
    {"wait_65", "wait 65", tok(15) + cv(65000), "\n0\twait\t65"},
    // The 11-bit field holds the address of the command after the operand.
    {"nap", "nap 3", tok(28) + label(kHeaderBits + 5 + 11 + 7) + cv(3), "\n0\tnap\t3"},
    {"sleep", "sleep b0", tok(29) + label(kHeaderBits + 5 + 11 + 7) + cvar(kB0), "\n0\tsleep\tB0"},
    {"setfreq", "setfreq 2", tok(7) + cv(134) + cv(2), "\n0\tsetfreq\t2"},
    {"calibfreq", "calibfreq b1", tok(3) + cv(144) + cvar(kB1) + tok(15) + cv(2), "\n0\tcalibfreq\tB1"},
    {"calibfreq_down", "calibfreq - 5",
     tok(21) + cv(64) + var(kB12) + op(1) + kOne + cv(5) + op(2) + kZero + tok(3) + cv(144) + cvar(kB12) +
         tok(15) + cv(2),
     "\n0\tcalibfreq_1\t5"},
    // Analogue inputs, pulses and sensors.
    {"readadc", "readadc 1, b0", tok(7) + cv(1) + kZero + var(kB0), "\n0\treadadc\t1\tB0"},
    {"readadc10", "readadc10 b1, w0", tok(7) + cvar(kB1) + kOne + var(kW0), "\n0\treadadc10\tB1\tW0"},
    {"pulsin", "pulsin 1, 0, w0", tok(9) + cv(1) + cv(0) + var(kW0), "\n0\tpulsin\t1\t0\tW0"},
    {"pulsout", "pulsout 3, 100", tok(8) + cv(3) + cv(100),
     "\n0\tpulsout\t3\t100\n#FIRM 9D pulsout on 3 not supported on this firmware version line# 0, col# 0"},
    {"pulsout_variable_pin", "pulsout b1, 100", tok(8) + cvar(kB1) + cv(100), "\n0\tpulsout\tB1\t100"},
    {"count", "count 1, 100, w0", tok(7) + cv(131) + cv(1) + cv(100) + var(kW0), "\n0\tcount\t1\t100\tW0"},
    {"count_variable_period", "count 1, b1, b0", tok(7) + cv(131) + cv(1) + cvar(kB1) + var(kB0),
     "\n#FIRM 9F count period must be a constant in this firmware version line# 0, col# 9"
     "\n0\tcount\t1\tB1\tB0"},
    {"readtemp", "readtemp b1, b0", tok(7) + cv(151) + cvar(kB1) + var(kB0), "\n0\treadtemp\tB1\tB0"},
    {"readowtemp", "readowtemp 1, b0", tok(7) + cv(151) + cv(1) + var(kB0), "\n0\treadtemp\t1\tB0"},
    {"readtemp12", "readtemp12 1, w0", tok(7) + cv(147) + cv(1) + var(kW0),
     "\n#FIRM 9D readtemp12 line# 0, col# 0\n0\treadtemp12\t1\tW0"},
    // A plain operand: a pin variable is no pin here.
    {"readowsn", "readowsn pin2", tok(7) + cv(150) + cvar(2), "\n0\treadowsn\tPIN2"},
    {"button", "x: button 1, 2, 3, 4, b0, 5, x",
     tok(17) + cv(1) + cv(2) + cv(3) + cv(4) + var(kB0) + cv(5) + label(kHeaderBits),
     "\n#LABEL\tx\t0\n0\tlabel\tx"
     "\n#FIRM 9F button does not function in this firmware version line# 0, col# 3"
     "\n0\tbutton\t1\t2\t3\t4\t\n0\tbutton_1\tB0\t5\tx"},
    // Registers.
    {"readoutputs", "readoutputs b0", tok(2) + cv(48) + var(kB0), "\n0\treadoutputs\tB0"},
    {"disablebod", "disablebod", tok(3) + cv(142) + cv(3), "\n0\tdisablebod"},
    {"enablebod", "enablebod", tok(3) + cv(142) + cv(19), "\n0\tenablebod"},
    {"disconnect", "disconnect", tok(3) + cv(49) + cv(1), "\n0\tdisconnect"},
    {"reconnect", "reconnect", tok(3) + cv(49) + cv(0), "\n0\treconnect"},
};

// Each instance starts from StatementTest's reset: Q33 installed, the image zeroed and next at bit
// 19, so no case sees the bits of the one before.
class LegacyStatement : public StatementTest {};

}  // namespace

// Compiles the case's source as the only line, then compares the bits from 19 up to next with its
// fields. It compares the captured simulation text only when sim is not nullptr.
TEST_P(LegacyStatement, WritesItsFieldsAndLines) { expect_statement(GetParam()); }

// case_name uses each case's name field as the test's name, so a failure names the statement, such
// as nand_in_place, rather than an index.
INSTANTIATE_TEST_SUITE_P(Q33, LegacyStatement, testing::ValuesIn(kCases), case_name);

// Every command of a pin list, and each command of calibfreq, records the
// line of the statement's keyword for the line number lookup file.
TEST(LegacyStatementLines, GeneratedCommandsRecordTheKeywordsLine) {
  // This test has no fixture, so it resets by hand: header written, image zeroed, next at bit 19.
  reset();
  scan_test::start("\n\nhigh 1, 2\ncalibfreq - 1\n");
  // leg_parse returns 0 here when the whole source compiled; the bit addresses below hold only if
  // it did.
  ASSERT_EQ(leg_parse(), 0);
  // Addresses are the bit offsets of each command's 5-bit token. high 1 is its token plus cv(1),
  // which is 1 00 1, four bits, so first is 19 and second is 28.
  const int first = kHeaderBits, second = first + 5 + 4;  // high 1, then high 2
  // high 2 takes cv(2), which is 1 01 0010, seven bits, so chain starts at 40.
  const int chain = second + 5 + 7;                         // b12 = 64 - 1
  // The chain is its token, cv(64) at 11 bits, b12's 6-bit target, operator 1, a 1 flag, cv(1) at
  // 4 bits, operator 2 and the closing 0. That is 36 bits, so write is at 76.
  const int write = chain + 5 + 11 + 6 + 4 + 1 + 4 + 4 + 1;  // b12 into register 144
  // Token 3, cv(144) at 11 bits and b12 as a 7-bit variable operand put the pause at 99.
  const int pause = write + 5 + 11 + 7;
  // LINE is indexed by the bit at which a command begins; only these five starts are checked.
  EXPECT_EQ(LINE[first], 3);  // 0-based line 2, shifted by one
  EXPECT_EQ(LINE[second], 3);
  // All three commands that calibfreq generates, the chain, the register write and the pause,
  // carry the same line, 4.
  EXPECT_EQ(LINE[chain], 4);
  EXPECT_EQ(LINE[write], 4);
  EXPECT_EQ(LINE[pause], 4);
  // Token 15 with cv(2), seven bits, ends the program at bit 111, so nothing is written after the
  // pause.
  EXPECT_EQ(next, pause + 5 + 7);  // the pause of 2
}
