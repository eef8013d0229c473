// The Q73 builds' assignments, bit statements, swap and conversions: 7-bit
// codes everywhere, the pointer accesses of their own codes, pinsc and pinsd
// as destinations, the port C writes, the destination of lookup, and which
// statements are followed by the firmware A.0 fix.
#include <gtest/gtest.h>

#include <string>

#include "chips/extended/q73.h"
#include "extended/parser.hpp"
#include "tests/unit/ext_fields.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using ext_fields::b;
using ext_fields::k;
using ext_fields::kStart;
using ext_fields::tok;
using ext_test::bits;

// Q73 variable codes.
constexpr int kB0 = 34, kB1 = 35, kB2 = 98, kB3 = 99, kB4 = 36, kB5 = 37, kB8 = 38;
constexpr int kW1 = 114, kPins = 32, kOutpins = 48, kHW0 = 113;
constexpr int kAtPtr = 96, kAtPtrInc = 112, kAtPtrDec = 71;

constexpr int kAssign = 10, kLet = 21, kPortC = 3, kLookup = 22;
constexpr int kLoad = 1, kNegLoad = 0, kSub = 2, kAdd = 3, kDiv = 7, kMod = 6, kAnd = 9, kXor = 13;
const std::string kEnd = "0";

std::string v(int code) { return bits(code, 7); }
std::string cv(int code) { return "0" + v(code); }
std::string op(int code) { return bits(code, 5); }
std::string more(const std::string &operand, int code) { return "1" + operand + op(code); }

// The program bits of a source's statements in one of the two builds.
std::string compile_on(const ExtendedChip &chip, const std::string &source) {
  ext_test::reset();
  install(chip);
  scan_test::load_symbols();
  scan_test::start(source);
  ext_parse();
  return ext_test::image_bits(kStart, next);
}

std::string compile_a0(const std::string &source) { return compile_on(q73, source); }
std::string compile_later(const std::string &source) { return compile_on(q73b, source); }

// The simulation lines of a source in one of the two builds.
std::string sim_lines_on(const ExtendedChip &chip, const std::string &source) {
  ext_test::reset();
  install(chip);
  ext_test::SimCapture sim;
  scan_test::load_symbols();
  scan_test::start(source);
  ext_parse();
  return sim.text();
}

// The firmware A.0 fix written from bit `at`: if outpins < 128 then A;
// high 7; goto B; A: low 7; B:
std::string fix_at(size_t at) {
  constexpr size_t kToLow = 78, kToEnd = 91, kLabelBits = 15;
  return tok(24) + k(128) + v(kOutpins) + "00" + "001" + bits(static_cast<uint32_t>(at + kToLow), kLabelBits) +
         tok(0) + k(7) + tok(25) + bits(static_cast<uint32_t>(at + kToEnd), kLabelBits) + tok(1) + k(7);
}

void expect_refused_on(const ExtendedChip &chip, const std::string &source, const std::string &message) {
  SCOPED_TRACE(source);
  EXPECT_RUN_ENDS(compile_on(chip, source), 1, scan_test::literally("Error: " + message + "\n"));
}

// ---- Port C ----

// portc, dirsc and trisc: command token 3, the value, the register's
// sub-code; pinsc = X is portc = X. No fix follows in either build.
TEST(Q73PortC, WritesAndSubCodes) {
  const struct {
    const char *source;
    std::string fields;
  } cases[] = {
      {"portc = 5\n", tok(kPortC) + k(5) + "0"},
      {"let outpinsc = b1\n", tok(kPortC) + cv(kB1) + "0"},
      {"dirsc = 240\n", tok(kPortC) + k(240) + "11"},
      {"let dirsc = b0\n", tok(kPortC) + cv(kB0) + "11"},
      {"trisc = 1\n", tok(kPortC) + k(1) + "10"},
      {"let trisc = b2\n", tok(kPortC) + cv(kB2) + "10"},
      {"pinsc = 5\n", tok(kPortC) + k(5) + "0"},
      {"let pinsc = w1\n", tok(kPortC) + cv(kW1) + "0"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(compile_a0(c.source), c.fields);
    EXPECT_EQ(compile_later(c.source), c.fields);
  }
}

TEST(Q73PortC, SimulationLinesNameTheRegister) {
  EXPECT_EQ(sim_lines_on(q73b, "pinsc = 5\nlet outpinsc = b1\n  dirsc = 240\nlet trisc = b2\n"),
            "\n0\tassign\tportc\t5\n1\tassign\tportc\tB1\n2\tassign\tdirsc\t240\n3\tassign\ttrisc\tB2");
}

// pinsc and pinsd, by their own names, take no computed value; pinsd takes no
// value at all.
TEST(Q73PortC, PinscAndPinsdRefusedAsDestinations) {
  for (const char *source :
       {"pinsc = b1 + 1\n", "let pinsc = b1 + 1\n", "pinsd = not b1\n", "let pinsd = not b1\n",
        "pinsc = -b1 * 2\n", "let pinsd = - b1 + 2\n", "pinsc = sin b1\n", "let pinsd = sqr b1\n",
        "pinsd = -b1\n", "let pinsc = - 3\n", "pinsd = b1\n", "let pinsd = 5\n"})
    expect_refused_on(q73, source, "syntax error");
}

// pins, another name of the same code, and the statements that are not
// assignments of a value take code 32 as an ordinary variable.
TEST(Q73PortC, OtherNamesAndStatementsTakeCode32) {
  const std::string pins_plus_one = tok(kLet) + k(1) + v(kPins) + op(kAdd) + kEnd;
  EXPECT_EQ(compile_later("pins = pins + 1\n"), pins_plus_one);
  EXPECT_EQ(compile_later("symbol portbits = pinsc\nportbits = portbits + 1\n"), pins_plus_one);
  EXPECT_EQ(compile_later("inc pinsd\n"), pins_plus_one);
  EXPECT_EQ(compile_later("pins = 5\n"), tok(kAssign) + k(5) + v(kPins));
}

// ---- Pointer accesses and 7-bit codes ----

TEST(Q73Assign, ChainsInPlaceExceptForSteppingPointers) {
  const struct {
    const char *source;
    std::string fields;
  } cases[] = {
      {"b5 = not b5\n", tok(kLet) + k(65535) + v(kB5) + op(kXor) + kEnd},
      {"outpin0 = not b3\n", tok(kLet) + cv(kB3) + v(0) + op(kLoad) + more(k(65535), kXor) + kEnd},
      {"@ptrdec = not @ptrdec\n",
       tok(kLet) + cv(kAtPtrDec) + v(kAtPtrDec) + op(kLoad) + more(k(65535), kXor) + kEnd},
      {"@ptrinc = @ptrinc + 1\n",
       tok(kLet) + cv(kAtPtrInc) + v(kAtPtrInc) + op(kLoad) + more(k(1), kAdd) + kEnd},
      {"@ptr = @ptr + 1\n", tok(kLet) + k(1) + v(kAtPtr) + op(kAdd) + kEnd},
      {"let @ptrinc = - b1\n", tok(kLet) + cv(kB1) + v(kAtPtrInc) + op(kNegLoad) + kEnd},
      {"w1 = b2 - 3\n", tok(kLet) + cv(kB2) + v(kW1) + op(kLoad) + more(k(3), kSub) + kEnd},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(compile_later(c.source), c.fields);
  }
}

TEST(Q73Assign, SwapAndStepsRefuseSteppingPointers) {
  constexpr char kDecDest[] = "@ptrdec cannot be used as destination variable!";
  constexpr char kIncDest[] = "@ptrinc cannot be used as destination variable!";
  const struct {
    const char *source;
    const char *message;
  } cases[] = {
      {"swap b1, @ptrdec\n", kDecDest},
      {"swap @ptrinc, b1\n", kIncDest},
      {"inc @ptrinc\n", kIncDest},
      {"dec @ptrdec\n", kDecDest},
      {"bintoascii @ptr, b1, b4, b5\n", "@ptr cannot be used as for variable!"},
      {"bcdtoascii b1, @ptrinc, b4\n", "@ptrinc cannot be used as for variable!"},
      {"bintoascii w1, b0, b1, b4, b5, @ptrdec\n", "@ptrdec cannot be used as for variable!"},
      // The word source's halves are b2 and b3.
      {"bintoascii w1, b0, b1, b2, b4, b5\n", "Variable b2 clashes with variable w1!"},
  };
  for (const auto &c : cases) expect_refused_on(q73b, c.source, c.message);
}

TEST(Q73Assign, SwapAndConversionsWriteSevenBitCodes) {
  EXPECT_EQ(compile_later("swap b1, b2\n"), tok(kAssign) + cv(kB2) + v(kHW0) + tok(kAssign) + cv(kB1) + v(kB2) +
                                                tok(kAssign) + cv(kHW0) + v(kB1));
  EXPECT_EQ(compile_later("bcdtoascii b1, b4, b5\n"),
            tok(kLet) + cv(kB1) + v(kB4) + op(kLoad) + more(k(16), kDiv) + more(k(48), kAdd) + kEnd +
                tok(kLet) + cv(kB1) + v(kB5) + op(kLoad) + more(k(15), kAnd) + more(k(48), kAdd) + kEnd);
  std::string bin = compile_later("bintoascii w1, b0, b1, b4, b5, b8\n");
  EXPECT_EQ(bin.substr(0, 6 + 8 + 7 + 5), tok(kLet) + cv(kW1) + v(kB0) + op(kLoad));
  EXPECT_NE(bin.find(cv(kW1) + v(kB8) + op(kLoad) + more(k(10), kMod)), std::string::npos);
}

// ---- lookup's destination ----

TEST(Q73Assign, LookupDestinationIsSevenBitsWithItsNote) {
  EXPECT_EQ(compile_later("lookup b0, (1, 2), @ptrinc\n"),
            tok(kLookup) + cv(kB0) + v(kAtPtrInc) + k(1) + "1" + k(2) + "0");
  EXPECT_EQ(sim_lines_on(q73, "lookup b0, (1), @ptrinc\n"),
            "\n0\tlookup\tB0\n0\tlook_d\t1\n0\tlook_2\tATPTRINC"
            "\n#FIRM A2 @ptrinc cannot be destination variable line # 0, char # 16");
  EXPECT_EQ(sim_lines_on(q73b, "\n lookdown b0, (1), @ptrdec\n"),
            "\n1\tlookdown\tB0\n1\tlook_d\t1\n1\tlook_2\tATPTRDEC"
            "\n#FIRM A2 @ptrdec cannot be destination variable line # 1, char # 19");
}

// ---- Notes ----

TEST(Q73Assign, NoAtanNote) {
  EXPECT_EQ(sim_lines_on(q73b, "b1 = atan b2\n"), "\n0\tunary\tB1\tatan\tB2");
  EXPECT_EQ(sim_lines_on(q73b, "let b1 = sin b2\n"), "\n0\tunary\tB1\tsin\tB2");
}

// The negated copy marks its destination once.
TEST(Q73Assign, SteppingPointerDestinationNotedOnce) {
  EXPECT_EQ(sim_lines_on(q73, "let @ptrinc = - b1\n"),
            "\n0\tassign_1\tATPTRINC\tB1\n#FIRM A2 @ptrinc cannot be destination variable line # 0, char # 4");
}

// ---- The firmware A.0 fix ----

// Each statement that writes a port B pin byte is followed by the fix in
// korvelq73 and by nothing in korvelq73b; the others by nothing.
TEST(Q73Fix, AfterTheStatementsThatMark) {
  const struct {
    const char *source;
    bool fixed;
  } cases[] = {
      {"pins = 5\n", true},
      {"let outpin3 = b1\n", true},
      {"pins = -b1\n", true},
      {"outpins = b1 + 1 * 2\n", true},
      {"let pins = not b1 and 3\n", true},
      {"outpins = ncd b1 + 1\n", true},
      {"inc outpins\n", true},
      {"dec pin7\n", true},
      {"lett pins = (b1 + 1) * 2\n", true},
      {"togglebit outpins, 3\n", true},
      {"b0 = 5\n", false},
      {"inc b1\n", false},
      {"portc = 5\n", false},
      {"pinsc = 5\n", false},
      {"swap pins, b1\n", false},
      {"lookup b0, (1), pins\n", false},
      {"bcdtoascii b1, outpin0, outpin1\n", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.source);
    std::string body = compile_later(c.source);
    EXPECT_EQ(compile_a0(c.source), c.fixed ? body + fix_at(kStart + body.size()) : body);
  }
}

// lett marks its own destination: no fix follows it for a mark that an
// earlier statement left. The mark's note comes before the statement's
// first line, which its first bracket completes.
TEST(Q73Fix, LettActsOnItsOwnDestination) {
  std::string first = compile_a0("pins = 5\n");
  std::string lett = compile_later("lett b2 = (b1 + 1) * 2\n");
  EXPECT_EQ(compile_a0("pins = 5\nlett b2 = (b1 + 1) * 2\n"), first + lett);
  EXPECT_EQ(sim_lines_on(q73b, "lett pins = (b1 + 1)\n").rfind("\n#FIX A1 _0.exe line # 0, char # 5\n0\tlet\tPINS\th_w0\n", 0),
            0u);
}

}  // namespace
