// The Q72 build's data and the few routines it replaces: its predefined
// symbols as the master's with the Q72 part's differences, the download
// image header, the pin operands of 17 pins and the eleven analogue channels
// in the part's own order, and the statements whose fields or registers
// differ from the master's (pullup through the bit map, calibfreq, srlatch,
// sertxd, pwmduty on C.5, the get and put addresses after 127).
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "chips/extended/q72.h"
#include "extended/parser.hpp"
#include "frontend/symdef.h"
#include "link/link.h"
#include "tests/unit/chip_testing.h"
#include "tests/unit/ext_fields.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace ext_fields;
using ext_test::constant;
using ext_test::image_bits;
using ext_test::named;

std::string upper(std::string text) {
  for (char &ch : text) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
  return text;
}

// ---- Predefined symbols ----

TEST(Q72Symbols, RowsAndPlaces) {
  ASSERT_EQ(std::size(q72_symbols.rows), 558u);
  std::set<std::string> names;
  for (const sym_init_entry &row : q72_symbols.rows) EXPECT_TRUE(names.insert(upper(row.name)).second) << row.name;
  const struct {
    size_t row;
    const char *name;
    int64_t value;
    int kind;
  } places[] = {
      {0, "Q72", 1, T_VAR},           {1, "Q71", 1, T_VAR},   {269, "SPEED_OFF_TIME", 49, T_VAR},
      {270, "SPEED_ON_TIME", 51, T_VAR}, {302, "M32", 226, T_CONST}, {303, "M64", 242, T_CONST},
  };
  for (const auto &p : places) {
    const sym_init_entry &row = q72_symbols.rows[p.row];
    EXPECT_STREQ(row.name, p.name);
    EXPECT_EQ(row.value, p.value) << p.name;
    EXPECT_EQ(row.kind, p.kind) << p.name;
    EXPECT_EQ(row.flags, p.kind == T_CONST ? F_CONST : 0) << p.name;
  }
  EXPECT_STREQ(q72_symbols.rows[268].name, "_H_W7");
  EXPECT_STREQ(q72_symbols.rows[271].name, "TIMER3");
  EXPECT_STREQ(q72_symbols.rows[301].name, "M16");
  EXPECT_STREQ(q72_symbols.rows[304].name, "MDEFAULT");
}

// Against the master's table: 114 rows gone, 6 new, every other row the same
// in value, kind and flags, and in the master's order.
TEST(Q72Symbols, DifferenceFromTheMaster) {
  std::map<std::string, sym_init_entry> master, q72;
  for (const sym_init_entry &row : q74_sym_init) master[upper(row.name)] = row;
  for (const sym_init_entry &row : q72_symbols.rows) q72[upper(row.name)] = row;
  int removed = 0, added = 0;
  for (const auto &[name, row] : master) {
    auto it = q72.find(name);
    if (it == q72.end()) {
      removed++;
      continue;
    }
    EXPECT_EQ(it->second.value, row.value) << name;
    EXPECT_EQ(it->second.kind, row.kind) << name;
    EXPECT_EQ(it->second.flags, row.flags) << name;
  }
  for (const auto &[name, row] : q72) added += master.count(name) ? 0 : 1;
  EXPECT_EQ(removed, 114);
  EXPECT_EQ(added, 6);
  size_t at = 0;
  for (const sym_init_entry &row : q74_sym_init) {
    if (!q72.count(upper(row.name))) continue;
    while (at < std::size(q72_symbols.rows) && !master.count(upper(q72_symbols.rows[at].name))) at++;
    ASSERT_LT(at, std::size(q72_symbols.rows));
    EXPECT_STREQ(q72_symbols.rows[at++].name, row.name);
  }
}

TEST(Q72Symbols, LoadedTable) {
  install(q72);
  init_symbols();
  chip_test::expect_not_loaded({"Q74", "PINA.0", "pind.7", "OUTPINA.1", "DIRD.7", "S.3", "PINS.A0", "DIRS.13",
                                "EM16", "em64", "ADCSETUP2"});
  chip_test::expect_loaded({{"OUTPINA.0", 16, T_VAR},
                            {"DIRA.0", 80, T_VAR},
                            {"A.1", 17, T_CONST},
                            {"d.7", 31, T_CONST},
                            {"PINSD", 224, T_VAR},
                            {"q71", 1, T_VAR},
                            {"M64", 242, T_CONST}});
}

// ---- Download image header ----

TEST(Q72Header, FixedBytes) {
  install(q72);
  membin_header_constants();
  uint8_t want[256] = {};
  memcpy(want, "KORVEL-Q72", 10);
  const uint8_t window[] = {0xC0, 0xC9, 0, 0};
  memcpy(want + 32, window, sizeof window);
  const uint8_t speed[] = {0x00, 0x00, 0x12, 0xC0, 0, 8, 1};
  memcpy(want + 48, speed, sizeof speed);
  const uint8_t command[] = {1, 0x69, 3, 0xAA, 0, 0};
  memcpy(want + 64, command, sizeof command);
  const uint8_t pages[] = {1, 0x0F, 1, 1, 1, 1, 1, 1, 1};
  memcpy(want + 80, pages, sizeof pages);
  for (int i = 0; i < 256; i++) EXPECT_EQ(MEMBIN[i], want[i]) << "byte " << i;
}

// ---- Pin and analogue operands ----

class Q72Test : public ext_test::Test {
 protected:
  void SetUp() override {
    ext_test::reset();
    install(q72);
    scan_test::load_symbols();
  }
};

// The program bits of a source's statements, compiled by the Q72 build.
std::string compile_q72(const std::string &source) {
  ext_test::reset();
  install(q72);
  scan_test::load_symbols();
  scan_test::start(source);
  ext_parse();
  return image_bits(kStart, next);
}

using Q72Pins = Q72Test;

TEST_F(Q72Pins, SeventeenPins) {
  for (int pin = 0; pin <= 16; pin++) {
    SCOPED_TRACE(pin);
    int at = next;
    emit_convar_pin(constant(pin));
    EXPECT_EQ(image_bits(at, next), k(static_cast<uint32_t>(pin)));
  }
  int at = next;
  emit_convar_pin(named("A.0"));
  EXPECT_EQ(image_bits(at, next), "110" + ext_test::bits(16, 8));
}

TEST_F(Q72Pins, PinRefusals) {
  constexpr char kAbsent[] = "Error: This pin does not exist on the Q72!\n";
  constexpr char kFormat[] = "Error: This command requires the pin number in format PORT.PIN!\n";
  EXPECT_RUN_ENDS(emit_convar_pin(constant(17)), 1, kAbsent);
  EXPECT_RUN_ENDS(emit_convar_pin(named("D.7")), 1, kAbsent);
  EXPECT_RUN_ENDS(emit_convar_pin(named("A.4")), 1, kAbsent);
  EXPECT_RUN_ENDS(emit_convar_pin(constant(32)), 1, kFormat);
  EXPECT_RUN_ENDS(emit_convar_pin(named("pinc.6")), 1, kFormat);
}

TEST_F(Q72Pins, AnalogueChannels) {
  struct Case {
    node *(*operand)();
    uint32_t channel;
  };
  const Case cases[] = {
      {[] { return named("B.0"); }, 1},  {[] { return named("B.1"); }, 2},  {[] { return named("C.7"); }, 3},
      {[] { return named("b.2"); }, 4},  {[] { return named("B.3"); }, 5},  {[] { return named("B.4"); }, 6},
      {[] { return named("C.3"); }, 7},  {[] { return named("C.2"); }, 8},  {[] { return named("C.1"); }, 9},
      {[] { return named("B.5"); }, 10}, {[] { return named("B.6"); }, 11},
      // A number is the channel itself.
      {[] { return constant(1); }, 1},   {[] { return constant(5); }, 5},   {[] { return constant(11); }, 11},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.channel);
    int at = next;
    emit_convar_pin_adc(c.operand());
    EXPECT_EQ(image_bits(at, next), k(c.channel));
  }
}

TEST_F(Q72Pins, AnalogueRefusals) {
  struct Case {
    node *(*operand)();
    const char *message;
  };
  const Case cases[] = {
      {[] { return named("B.7"); }, "Error: Pin B.7 has no ADC channel!\n"},
      {[] { return named("C.0"); }, "Error: Pin C.0 has no ADC channel!\n"},
      {[] { return named("C.4"); }, "Error: Pin C.4 has no ADC channel!\n"},
      {[] { return named("C.5"); }, "Error: Pin C.5 has no ADC channel!\n"},
      {[] { return named("C.6"); }, "Error: Pin C.6 has no ADC channel!\n"},
      {[] { return named("A.0"); }, "Error: Pin A.0 has no ADC channel!\n"},
      {[] { return constant(0); }, "Error: ADC channel 0 does not exist!\n"},
      {[] { return constant(12); }, "Error: Valid ADC channels are 1-11 only!\n"},
      {[] { return constant(16); }, "Error: Valid ADC channels are 1-11 only!\n"},
      {[] { return named("A.1"); }, "Error: Valid ADC channels are 1-11 only!\n"},
      {[] { return named("D.3"); }, "Error: Valid ADC channels are 1-11 only!\n"},
      {[] { return named("pinb.1"); }, "Error: This command requires the pin number in format PORT.PIN!\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_RUN_ENDS(emit_convar_pin_adc(c.operand()), 1, scan_test::literally(c.message));
  }
}

// The simulation file and the program show the same channel; a name the
// program made for a pin keeps the pin's number as the channel.
TEST_F(Q72Pins, ReadadcLinesAndFields) {
  EXPECT_EQ(compile_q72("readadc B.6, b0\n"), tok(7) + k(11) + "0" + v(kB0));
  EXPECT_EQ(compile_q72("symbol sensor = B.1\nreadadc sensor, b0\n"), tok(7) + k(1) + "0" + v(kB0));
  ext_test::SimCapture sim;
  node *pin = named("C.7");
  ass_convar_fix_adc(pin);
  int at = next;
  emit_convar_pin_adc(pin);
  EXPECT_EQ(image_bits(at, next), k(3));
  EXPECT_EQ(sim.text(), "3");
}

// ---- Statements that differ in their fields ----

// The register access command: a write of a constant register, the second
// of a pullup without a line record.
std::string reg_write(int reg) { return tok(28) + k(static_cast<uint32_t>(reg)) + "1"; }

TEST(Q72Statements, PullupThroughTheBitMap) {
  struct Case {
    const char *source;
    uint32_t r119, r120;
  };
  const Case cases[] = {
      {"pullup 1\n", 0, 128},   {"pullup 2\n", 8, 0},       {"pullup 6\n", 24, 0},   {"pullup 24\n", 6, 0},
      {"pullup 33\n", 0, 144},  {"pullup 30\n", 30, 0},     {"pullup 255\n", 30, 240}, {"pullup 255, b\n", 30, 240},
      {"pullup on\n", 30, 240}, {"pullup 256\n", 0, 0},     {"pullup off\n", 0, 0},  {"pullup 65535\n", 30, 240},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(compile_q72(c.source), reg_write(119) + k(c.r119) + reg_write(120) + k(c.r120));
    EXPECT_NE(LINE[kStart], 0);
    EXPECT_EQ(LINE[kStart + static_cast<int>((reg_write(119) + k(c.r119)).size())], 0);
  }
}

// The calibration value's six bits into H_W0, register 155 read into H_W1,
// its two high bits kept and H_W0 or-ed in, written back, a pause of 2; every
// command records the statement's line.
TEST(Q72Statements, CalibfreqKeepsTheHighBits) {
  std::string update = tok(28) + k(155) + "0" + v(kHW1) + tok(21) + k(192) + v(kHW1) + op(9) + "1" + cv(kHW0) +
                       op(11) + "0" + reg_write(155) + cv(kHW1) + tok(15) + k(2);
  std::string plus = tok(21) + k(5) + v(kHW0) + op(1) + "1" + k(63) + op(9) + "0";
  EXPECT_EQ(compile_q72("calibfreq 5\n"), plus + update);
  std::string minus = tok(21) + k(64) + v(kHW0) + op(1) + "1" + k(5) + op(2) + "1" + k(63) + op(9) + "0";
  EXPECT_EQ(compile_q72("calibfreq -5\n"), minus + update);
  std::string variable = tok(21) + cv(kB1) + v(kHW0) + op(1) + "1" + k(63) + op(9) + "0";
  EXPECT_EQ(compile_q72("\ncalibfreq b1\n"), variable + update);
  int at = kStart;
  for (const std::string &command :
       {variable, tok(28) + k(155) + "0" + v(kHW1),
        tok(21) + k(192) + v(kHW1) + op(9) + "1" + cv(kHW0) + op(11) + "0", reg_write(155) + cv(kHW1)}) {
    EXPECT_EQ(LINE[at], 2) << at;
    at += static_cast<int>(command.size());
  }
  EXPECT_EQ(LINE[at], 2);
}

TEST(Q72Statements, SrlatchRegisters) {
  EXPECT_EQ(compile_q72("srlatch 1, 2\n"), reg_write(104) + k(1) + reg_write(105) + k(2));
  EXPECT_EQ(LINE[kStart + static_cast<int>((reg_write(104) + k(1)).size())], 0);
  EXPECT_EQ(compile_q72("srlatch off\n"), reg_write(104) + k(0));
}

TEST(Q72Statements, SertxdSendsOnA0) {
  EXPECT_EQ(compile_q72("sertxd (b0)\n"), tok(19) + k(16) + k(7) + cv(kB0) + "00");
  EXPECT_EQ(compile("sertxd (b0)\n"), tok(19) + k(20) + k(7) + cv(kB0) + "00");
}

// pwmduty on C.5 writes exactly the master's pwmduty on C.2. (The symbols
// loaded first serve both compiles: the names used here are the same rows.)
TEST(Q72Statements, PwmdutyOnC5IsTheMastersC2) {
  std::string q72_bits = compile_q72("pwmduty C.5, w1\n");
  EXPECT_EQ(compile("pwmduty C.2, w1\n"), q72_bits);
}

// A constant address of get and put goes on at 0 after 127.
TEST(Q72Statements, GetAndPutAfter127) {
  auto get = [](uint32_t address, int var) { return tok(46) + k(address) + v(var) + "1"; };
  EXPECT_EQ(compile_q72("get 126, b0, b1, b2\n"), get(126, kB0) + get(127, kB1) + get(0, kB2));
  EXPECT_EQ(compile_q72("get 127, word w0\n"), get(127, kB0) + get(0, kB0 + 1));
}

}  // namespace
