// korvelq33's statements with item lists and unrolled commands, compiled
// through its parser: serial input and output with their qualifiers and
// variables, infrared, debug, the memory statements with their address steps
// and restores, servo, PWM and sound, play and tune. The fields each writes
// after the program header are spelled bit for bit in the statements'
// notation, with its simulation-file lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "emitter/emitter.h"
#include "tests/unit/legacy_testing.h"

namespace {

using namespace legacy_test;

// Variable codes of the Q33 build.
constexpr int kB0 = 34, kB1 = 35, kB2 = 36, kB3 = 37, kB5 = 39, kB6 = 40, kB7 = 41;

// C = C + n and C = C - n in the shortened let command.
std::string step_up(int code) { return tok(21) + cv(1) + var(code) + op(3) + kZero; }
std::string step_down(int code, uint32_t n) { return tok(21) + cv(n) + var(code) + op(2) + kZero; }

// The tunes play writes out, as the statements give them.
constexpr uint8_t kTune2[] = {199, 73, 7,   132, 199, 73, 7,   132, 210, 18, 139, 208, 16,  135, 201, 9,
                              208, 75, 9,   199, 73,  7,  132, 201, 9,   208, 75, 9,   199, 73,  7,  132,
                              210, 18, 21,  18,  11,  144, 148, 16, 7,   4,   7,  5,   2,   128, 128};
constexpr uint8_t kTune3[] = {71, 9,   71, 4,   16, 9,  199, 71, 73,  71, 73, 7,  16, 139, 69,  7,  69, 2, 11,
                              9,  199, 71, 73,  71, 73, 7,   9,  132, 71, 9,  71, 4,  16,  9,   199, 71, 73, 71,
                              73, 7,   16, 139, 69, 7,  69,  2,  11,  9,  199, 71, 73, 71,  73,  7,  18, 144};

template <size_t N>
std::string tune_notes(const uint8_t (&notes)[N]) {
  std::string f = cv(notes[0]);
  for (size_t i = 1; i < N; i++) f += kOne + cv(notes[i]);
  return f + kZero;
}

using Case = StatementCase;

// Bit addresses right after a field that ends `bits` past the header.
constexpr int after(int bits) { return kHeaderBits + bits; }

const Case kCases[] = {
    // Output items: an operand and its format bit, a string one character at a time.
    {"serout_hash_and_number", "serout 0, N2400, (#b1, 13)",
     tok(19) + cv(0) + cv(4) + cvar(kB1) + kOne + kOne + cv(13) + kZero + kZero,
     "\n0\tserout\t0\t4\t\n0\tserout_h\tB1\n0\tserout_d\t13"},
    {"serout_pin_variable_no_note", "serout b2, N2400, (b1)", tok(19) + cvar(kB2) + cv(4) + cvar(kB1) + kZero + kZero,
     "\n0\tserout\tB2\t4\t\n0\tserout_d\tB1"},
    {"serout_string_no_note", "serout 1, N2400, (\"Hi\")",
     tok(19) + cv(1) + cv(4) + cv(72) + kZero + kOne + cv(105) + kZero + kZero,
     "\n0\tserout\t1\t4\t\n0\tserout_d\t72\n0\tserout_d\t105"},
    // A one-character string is a number item: the note stands at the
    // constant the scanner made at the string's end.
    {"serout_one_character_note", "serout 1, N2400, (\"A\")", tok(19) + cv(1) + cv(4) + cv(65) + kZero + kZero,
     "\n0\tserout\t1\t4\t\n0\tserout_d\t65"
     "\n#BUG 9B Firmware issue means serout of variables can only be used on output0 line# 0, col# 21"},
    {"sertxd_string", "sertxd (\"Hi\", 13)",
     tok(7) + cv(146) + cv(72) + kZero + kOne + cv(105) + kZero + kOne + cv(13) + kZero + kZero,
     "\n0\tsertxd\t\t\n0\tserout_d\t72\n0\tserout_d\t105\n0\tserout_d\t13"},
    // Variable items: the format bit, then the code.
    {"serin_variables", "serin 1, N2400, b0, #b1",
     tok(20) + cv(1) + cv(4) + kZero + kZero + var(kB0) + kOne + kOne + var(kB1) + kZero,
     "\n0\tserin\t1\t4\t\n0\tserin_v\tB0\n0\tserin_h\tB1"
     "\n#FIRM 9B v9.A only supports one serin variable line# 0, col# 21"},
    {"serin_4800_note", "serin 1, N4800, b0", tok(20) + cv(1) + cv(7) + kZero + kZero + var(kB0) + kZero,
     "\n0\tserin\t1\t7\t\n#FIRM 9B 4800 not supported in v9.A - use 2400 at setfreq m8 line# 0, col# 9"
     "\n0\tserin_v\tB0"},
    // Qualifiers: the field after the first holds the address that follows it.
    {"serin_variable_qualifier", "serin 1, N2400, (b2)",
     tok(20) + cv(1) + cv(4) + kOne + cvar(kB2) + label(after(5 + 4 + 7 + 1 + 7 + 11)) + kZero + kZero,
     "\n0\tserin\t1\t4\n0\tserin_d\tB2"},
    {"serin_qualifiers_then_variable", "serin 1, N2400, (65, \"AB\", b3), b0",
     tok(20) + cv(1) + cv(4) + kOne + cv(65) + label(after(5 + 4 + 7 + 1 + 11 + 11)) + kOne + cv(65) + kOne +
         cv(66) + kOne + cvar(kB3) + kZero + kOne + kZero + var(kB0) + kZero,
     "\n0\tserin\t1\t4\n0\tserin_d\t65\n0\tserin_d\t65\n0\tserin_d\t66\n0\tserin_d\tB3\n0\tserin_v\tB0"},
    {"serin_string_then_qualifier", "serin 1, N2400, (\"OK\", 3)",
     tok(20) + cv(1) + cv(4) + kOne + cv(79) + label(after(5 + 4 + 7 + 1 + 11 + 11)) + kOne + cv(75) + kOne +
         cv(3) + kZero + kZero,
     "\n0\tserin\t1\t4\n0\tserin_d\t79\n0\tserin_d\t75\n0\tserin_d\t3"},
    {"serrxd_variables_no_note", "serrxd b0, b1",
     tok(7) + cv(128) + kZero + kZero + var(kB0) + kOne + kZero + var(kB1) + kZero,
     "\n0\tserrxd\t\n0\tserin_v\tB0\n0\tserin_v\tB1"},
    {"serrxd_variable_qualifier", "serrxd (b1), #b0",
     tok(7) + cv(128) + kOne + cvar(kB1) + label(after(5 + 11 + 1 + 7 + 11)) + kZero + kOne + kOne + var(kB0) +
         kZero,
     "\n0\tserrxd\t\n0\tserin_d\tB1\n0\tserin_h\tB0"},
    {"serrxd_string_qualifier", "serrxd (\"OK\")",
     tok(7) + cv(128) + kOne + cv(79) + label(after(5 + 11 + 1 + 11 + 11)) + kOne + cv(75) + kZero + kZero,
     "\n0\tserrxd\t\n0\tserin_d\t79\n0\tserin_d\t75"},
    // Infrared and debug.
    {"infrain2", "infrain2", tok(7) + cv(149), "\n0\tinfrain2"},
    {"infraout", "infraout b0, 2", tok(7) + cv(148) + cvar(kB0) + cv(2), "\n0\tinfraout\tB0\t2"},
    {"debug_variable", "debug b0", tok(30) + label(after(5 + 11)), "\n0\tdebug\n#FIRM 00 debug line # 0, char # 0"},
    // Memory: a byte command per byte; read and write with their next-command field.
    {"peek_word_variable_address", "peek b2, word w3",
     tok(2) + cvar(kB2) + var(kB6) + step_up(kB2) + tok(2) + cvar(kB2) + var(kB7) + step_down(kB2, 1),
     "\n0\tpeek\tB2\tB6\n0\tlet\tB2\tB2\t+\t1\n0\tpeek\tB2\tB7\n0\tlet\tB2\tB2\t-\t1"},
    {"read_constant_list", "read 10, b0, b1",
     tok(11) + label(after(5 + 11 + 7 + 6)) + cv(10) + var(kB0) + tok(11) + label(after(2 * (5 + 11 + 7 + 6))) +
         cv(11) + var(kB1),
     "\n0\tread\t10\tB0\n0\tread\t11\tB1"},
    {"write_wraps_to_0", "write 255, b0, b1",
     tok(12) + label(after(5 + 11 + 11 + 7)) + cv(255) + cvar(kB0) + tok(12) + label(after(5 + 11 + 11 + 7 + 5 + 11 + 4 + 7)) +
         cv(0) + cvar(kB1),
     "\n0\twrite\t255\tB0\n0\twrite\t0\tB1"},
    {"poke_word_list_item", "poke b5, 1, word w1",
     tok(3) + cvar(kB5) + cv(1) + step_up(kB5) + tok(3) + cvar(kB5) + cvar(kB2) + step_up(kB5) + tok(3) + cvar(kB5) +
         cvar(kB3) + step_down(kB5, 2),
     "\n0\tpoke\tB5\t1\n0\tlet\tB5\tB5\t+\t1\n0\tpoke\tB5\tB2\n0\tlet\tB5\tB5\t+\t1\n0\tpoke\tB5\tB3"
     "\n0\tlet\tB5\tB5\t-\t2"},
    // Servos.
    {"servo", "servo 1, b0", tok(5) + cv(1) + cvar(kB0), "\n0\tservo\t1\tB0"},
    {"servopos", "servopos 3, 150", tok(3) + cv(163) + cv(150), "\n0\tservo\t3\t150"},
    {"servopos_variable_off", "servopos b1, off", tok(1) + cvar(kB1), "\n0\tlow\tB1"},
    // PWM: pin 2 only; the divider's register write after the command.
    {"pwmout_off", "pwmout 2, off", tok(7) + cv(132) + cv(2) + cv(0) + cv(0), "\n0\tpwmout\t2\t0\t0"},
    {"pwmout_variable_pin", "pwmout b1, 100, 50", tok(7) + cv(132) + cvar(kB1) + cv(100) + cv(50),
     "\n0\tpwmout\tB1\t100\t50"},
    {"pwmout_div4", "pwmout pwmdiv4, 2, 100, 50",
     tok(7) + cv(132) + cv(2) + cv(100) + cv(50) + tok(3) + cv(18) + cv(5), "\n0\tpwmout\t2\t100\t50"},
    {"pwmout_portc_any_pin", "pwmout portc 1, 100, 50", tok(7) + cv(132) + cv(1) + cv(100) + cv(50),
     "\n0\tpwmout\t1\t100\t50"},
    {"hpwm", "hpwm 0, 0, 5, 100, 50",
     tok(3) + cv(22) + cv(5) + tok(7) + cv(129) + cv(0) + cv(0) + cv(5) + cv(100) + cv(50),
     "\n0\thpwm\t0\t0\t5\t100\t50"},
    {"hpwm_div16_variable_period", "hpwm pwmdiv16, 1, 2, b3, 4, 5",
     tok(3) + cv(22) + cvar(kB3) + tok(7) + cv(129) + cv(1) + cv(2) + cvar(kB3) + cv(4) + cv(5) + tok(3) + cv(18) +
         cv(6),
     "\n0\thpwm\t1\t2\tB3\t4\t5"},
    {"hpwm_off", "hpwm off", tok(7) + cv(132) + cv(2) + cv(0) + cv(0), "\n0\thpwm\t0\t0\t0\t0\t0"},
    // Tunes and sounds.
    {"play_chip_tune", "play 0, 4", tok(7) + cv(144) + cv(0) + cv(4), "\n0\tplay\t0\t4"},
    {"play_variable_tune", "play 1, b1", tok(7) + cv(144) + cv(1) + cvar(kB1), "\n0\tplay\t1\tB1"},
    {"play_tune_2", "play 0, 2", tok(7) + cv(145) + cv(0) + cv(6) + tune_notes(kTune2), "\n0\tplay\t0\t2"},
    {"play_tune_3", "play b0, 3", tok(7) + cv(145) + cvar(kB0) + cv(5) + tune_notes(kTune3), "\n0\tplay\tB0\t3"},
    {"tune", "tune 0, 5, (\"AB\", 3)", tok(7) + cv(145) + cv(0) + cv(5) + cv(65) + kOne + cv(66) + kOne + cv(3) + kZero,
     "\n0\ttune\t0\t5\t\n0\ti2c_d\t65\n0\ti2c_d\t66\n0\ti2c_d\t3"},
    {"sound_pairs", "sound b1, (100, 50, b0, 7)",
     tok(18) + cvar(kB1) + cv(50) + cv(100) + kOne + cv(7) + cvar(kB0) + kZero,
     "\n0\tsound\tB1\t\n0\tsound_1\t100\t50\n0\tsound_1\tB0\t7"},
};

class LegacyListStatement : public StatementTest {};

}  // namespace

TEST_P(LegacyListStatement, WritesItsFieldsAndLines) { expect_statement(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Q33, LegacyListStatement, testing::ValuesIn(kCases), case_name);

// The commands a statement generates record the line of its statement.
TEST(LegacyListStatementLines, GeneratedCommandsRecordTheirLines) {
  reset();
  scan_test::start("\npeek b2, b0, b1\nhpwm 0, 0, 5, 1, 1\n");
  ASSERT_EQ(leg_parse(), 0);
  const int peek = kHeaderBits, step = peek + 5 + 7 + 6, second = step + 5 + 4 + 6 + 4 + 1;
  const int restore = second + 5 + 7 + 6;
  const int period = restore + 5 + 4 + 6 + 4 + 1, hpwm = period + 5 + 11 + 7;
  EXPECT_EQ(LINE[peek], 2);
  EXPECT_EQ(LINE[step], 2);
  EXPECT_EQ(LINE[second], 2);
  EXPECT_EQ(LINE[restore], 2);
  EXPECT_EQ(LINE[period], 3);
  EXPECT_EQ(LINE[hpwm], 3);
}
