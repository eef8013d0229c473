// The extended generation's assignments, arithmetic, bit operations, swap
// and bracketed maths: the fields of every form, built here from the layouts
// of the assign, let and unary commands; the refusals in their order; the
// line records; and the chip's need-fix hooks around each assignment.
#include <gtest/gtest.h>

#include <string>

#include "chips/extended/q74.h"
#include "extended/parser.hpp"
#include "tests/unit/ext_fields.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace ext_fields;

// Field texts of '0' and '1' beyond the shared ones.
std::string fn(int code) { return bits(code, 4); }  // unary function code
// The single 0 bit that closes every let and unary chain after its last step.
const std::string kEnd = "0";

// Command token codes passed to tok: plain assign, operator chain, unary function and bracketed
// maths.
constexpr int kAssign = 10, kLet = 21, kUnary = 62, kLett = 51;
// Operator codes for op and more. kLoad and kNegLoad only open a chain; the rest are steps.
constexpr int kLoad = 1, kNegLoad = 0, kSub = 2, kAdd = 3, kMul = 4, kDiv = 7, kAnd = 9, kOr = 11,
              kXor = 13, kMod = 6;
// Byte variable codes, continuing from b0 = 34.
constexpr int kB3 = 37, kB4 = 38, kB5 = 39;
// Codes of @ptr, @ptrinc and the DIRSC register.
constexpr int kAtPtr = 177, kAtPtrInc = 179, kDirsC = 97;

// Each test compiles source into a fresh image with the extended chip installed.
class ExtAssign : public ext_test::Test {};

// A plain value uses the assign token: operand, then destination. Negating it switches to a let
// chain that opens with kNegLoad.
TEST_F(ExtAssign, PlainAndNegatedAssignments) {
  const Case cases[] = {
      {"b0 = 5\n", tok(kAssign) + k(5) + v(kB0)},
      {"let b0 = b1\n", tok(kAssign) + cv(kB1) + v(kB0)},
      {"b0 = -5\n", tok(kLet) + k(5) + v(kB0) + op(kNegLoad) + kEnd},
      {"let b0 = -b1\n", tok(kLet) + cv(kB1) + v(kB0) + op(kNegLoad) + kEnd},
      // dirsc is the variable DIRSC here.
      {"dirsc = 5\n", tok(kAssign) + k(5) + v(kDirsC)},
  };
  expect_fields(cases);
}

// When the destination is the first operand, the load is dropped: "b0 = b0 + 1" is k(1), v(b0),
// op(add). Otherwise the first operand is loaded and each further operand follows with more.
TEST_F(ExtAssign, OperatorChains) {
  const Case cases[] = {
      // The short form: the destination is the first operand.
      {"b0 = b0 + 1\n", tok(kLet) + k(1) + v(kB0) + op(kAdd) + kEnd},
      {"let b0 = b0 - b1 * 2\n", tok(kLet) + cv(kB1) + v(kB0) + op(kSub) + more(k(2), kMul) + kEnd},
      // The long form: a constant, another variable, or a word over a byte.
      {"b0 = 5 + b0\n", tok(kLet) + k(5) + v(kB0) + op(kLoad) + more(cv(kB0), kAdd) + kEnd},
      {"w0 = b0 + 1\n", tok(kLet) + cv(kB0) + v(kW0) + op(kLoad) + more(k(1), kAdd) + kEnd},
      {"w1 = b0 * 3 + b2\n",
       tok(kLet) + cv(kB0) + v(kW1) + op(kLoad) + more(k(3), kMul) + more(cv(kB2), kAdd) + kEnd},
      // An auto-stepping pointer never takes the short form; @ptr does.
      {"@ptrinc = @ptrinc + 1\n",
       tok(kLet) + cv(kAtPtrInc) + v(kAtPtrInc) + op(kLoad) + more(k(1), kAdd) + kEnd},
      {"@ptr = @ptr + 1\n", tok(kLet) + k(1) + v(kAtPtr) + op(kAdd) + kEnd},
      // A negated first operand: never the short form.
      {"b0 = -b0 + 1\n", tok(kLet) + cv(kB0) + v(kB0) + op(kNegLoad) + more(k(1), kAdd) + kEnd},
      {"let b0 = -b1 * b2 - 3\n",
       tok(kLet) + cv(kB1) + v(kB0) + op(kNegLoad) + more(cv(kB2), kMul) + more(k(3), kSub) + kEnd},
      // NOT is XOR with 65535.
      {"b1 = not b1\n", tok(kLet) + k(65535) + v(kB1) + op(kXor) + kEnd},
      {"let b1 = not b2 and 15\n",
       tok(kLet) + cv(kB2) + v(kB1) + op(kLoad) + more(k(65535), kXor) + more(k(15), kAnd) + kEnd},
  };
  expect_fields(cases);
}

TEST_F(ExtAssign, OperatorCodes) {
  // Every case opens by loading b1 into b0, so the more steps show each operator's code in the
  // order written.
  std::string head = tok(kLet) + cv(kB1) + v(kB0) + op(kLoad);
  const Case cases[] = {
      {"b0 = b1 - 1 + 1 * 1 ** 1 % 1 // 1 / 1 &/ 1 andnot 1 & 1 and 1\n",
       head + more(k(1), 2) + more(k(1), 3) + more(k(1), 4) + more(k(1), 5) + more(k(1), 6) +
           more(k(1), 6) + more(k(1), 7) + more(k(1), 8) + more(k(1), 8) + more(k(1), 9) +
           more(k(1), 9) + kEnd},
      {"b0 = b1 |/ 1 ornot 1 | 1 or 1 ^/ 1 xornot 1 xnor 1 ^ 1 xor 1 min 1 max 1\n",
       head + more(k(1), 10) + more(k(1), 10) + more(k(1), 11) + more(k(1), 11) + more(k(1), 12) +
           more(k(1), 12) + more(k(1), 12) + more(k(1), 13) + more(k(1), 13) + more(k(1), 14) +
           more(k(1), 15) + kEnd},
      {"b0 = b1 << 1 >> 1 */ 1 dig 1 rev 1 nand 1 nor 1 neg 1\n",
       head + more(k(1), 16) + more(k(1), 17) + more(k(1), 18) + more(k(1), 19) + more(k(1), 20) +
           more(k(1), 21) + more(k(1), 22) + more(k(1), 2) + kEnd},
  };
  expect_fields(cases);
}

TEST_F(ExtAssign, UnaryFunctions) {
  // A unary form is token 62, the operand, the destination, a 4-bit function code and optional
  // chain steps. inv and '~' share code 1, and atan and atn share code 9.
  const Case cases[] = {
      {"b0 = dcd b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(0) + kEnd},
      {"let b0 = ncd 7 max 3\n", tok(kUnary) + k(7) + v(kB0) + fn(2) + more(k(3), 15) + kEnd},
      {"b0 = inv b0\n", tok(kUnary) + cv(kB0) + v(kB0) + fn(1) + kEnd},
      {"b0 = ~b0\n", tok(kUnary) + cv(kB0) + v(kB0) + fn(1) + kEnd},
      {"b0 = sin b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(3) + kEnd},
      {"b0 = cos b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(4) + kEnd},
      {"b0 = sqr b1 + 1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(5) + more(k(1), kAdd) + kEnd},
      {"b0 = bintobcd b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(6) + kEnd},
      {"b0 = bcdtobin b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(7) + kEnd},
      {"b0 = nob b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(8) + kEnd},
      {"b0 = atan b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(9) + kEnd},
      {"b0 = atn b1\n", tok(kUnary) + cv(kB1) + v(kB0) + fn(9) + kEnd},
  };
  expect_fields(cases);
}

TEST_F(ExtAssign, IncDecAndTheirShortForms) {
  const Case cases[] = {
      {"inc b0\n", tok(kLet) + k(1) + v(kB0) + op(kAdd) + kEnd},
      {"dec w1\n", tok(kLet) + k(1) + v(kW1) + op(kSub) + kEnd},
      {"inc @ptr\n", tok(kLet) + k(1) + v(kAtPtr) + op(kAdd) + kEnd},
  };
  expect_fields(cases);
  // The compiled bits of inc match the written-out addition exactly.
  std::string inc = compile("inc b0\n");
  EXPECT_EQ(compile("b0 = b0 + 1\n"), inc);
}

TEST_F(ExtAssign, DigitConversions) {
  // One let per digit: the source is loaded into the digit's variable, reduced by steps, then 48
  // is added to make an ASCII digit.
  auto digit = [](int source, int dest, std::string steps) {
    return tok(kLet) + cv(source) + v(dest) + op(kLoad) + steps + kEnd;
  };
  const std::string ascii = more(k(48), kAdd);
  const Case cases[] = {
      {"bcdtoascii b0, b1, b2\n",
       digit(kB0, kB1, more(k(16), kDiv) + ascii) + digit(kB0, kB2, more(k(15), kAnd) + ascii)},
      {"bcdtoascii w0, b2, b3, b4, b5\n",
       digit(kW0, kB2, more(k(4096), kDiv) + ascii) +
           digit(kW0, kB3, more(k(256), kDiv) + more(k(15), kAnd) + ascii) +
           digit(kW0, kB4, more(k(16), kDiv) + more(k(15), kAnd) + ascii) +
           digit(kW0, kB5, more(k(15), kAnd) + ascii)},
      {"bintoascii b0, b1, b2, b3\n",
       digit(kB0, kB1, more(k(100), kDiv) + ascii) +
           digit(kB0, kB2, more(k(10), kDiv) + more(k(10), kMod) + ascii) +
           digit(kB0, kB3, more(k(10), kMod) + ascii)},
      {"bintoascii w1, b0, b1, b4, b5, b6\n",
       digit(kW1, kB0, more(k(10000), kDiv) + ascii) +
           digit(kW1, kB1, more(k(1000), kDiv) + more(k(10), kMod) + ascii) +
           digit(kW1, kB4, more(k(100), kDiv) + more(k(10), kMod) + ascii) +
           digit(kW1, kB5, more(k(10), kDiv) + more(k(10), kMod) + ascii) +
           digit(kW1, kB5 + 1, more(k(10), kMod) + ascii)},
  };
  expect_fields(cases);
}

TEST_F(ExtAssign, SwapAndBitCommands) {
  const Case cases[] = {
      {"swap b0, b1\n", tok(kAssign) + cv(kB1) + v(kHW0) + tok(kAssign) + cv(kB0) + v(kB1) +
                            tok(kAssign) + cv(kHW0) + v(kB0)},
      {"setbit b3, 7\n", tok(kUnary) + k(7) + v(kB3) + fn(0) + more(cv(kB3), kOr) + kEnd},
      {"togglebit b3, b1\n", tok(kUnary) + cv(kB1) + v(kB3) + fn(0) + more(cv(kB3), kXor) + kEnd},
      {"clearbit b3, 7\n",
       tok(kUnary) + k(7) + v(kB3) + fn(0) + more(k(65535), kXor) + more(cv(kB3), kAnd) + kEnd},
  };
  expect_fields(cases);
}

TEST_F(ExtAssign, Refusals) {
  const char *const kPointers[] = {"@ptrdec", "@ptrinc", "@bptrdec", "@bptrinc"};
  // Each stepping pointer is refused as a destination of inc, dec and either side of swap.
  for (const char *pointer : kPointers) {
    std::string message = std::string(pointer) + " cannot be used as destination variable!";
    expect_refusal(("inc " + std::string(pointer) + "\n").c_str(), message.c_str());
    expect_refusal(("dec " + std::string(pointer) + "\n").c_str(), message.c_str());
    expect_refusal(("swap b0, " + std::string(pointer) + "\n").c_str(), message.c_str());
    expect_refusal(("swap " + std::string(pointer) + ", b0\n").c_str(), message.c_str());
  }
  // A digit variable may not be the source itself.
  expect_refusal("bcdtoascii b0, b0, b1\n", "Variable cannot be source and destination!");
  expect_refusal("bintoascii b2, b0, b1, b2\n", "Variable cannot be source and destination!");
  // w0 covers b0 and b1, so a digit in either clashes with the source.
  expect_refusal("bintoascii w0, b0, b1, b2, b3, b4\n", "Variable b0 clashes with variable w0!");
  expect_refusal("bcdtoascii w0, b2, b3, b4, b1\n", "Variable b1 clashes with variable w0!");
  // Five digits need a word source.
  expect_refusal("bintoascii b0, b1, b2, b3, b4, b5\n", "Word variable required!");
  // The @ptr accesses of every variable are checked before the @bptr accesses.
  expect_refusal("bcdtoascii @bptr, @ptrinc, b1\n", "@ptrinc cannot be used as for variable!");
  expect_refusal("bintoascii b0, b1, @ptrdec, b3\n", "@ptrdec cannot be used as for variable!");
  expect_refusal("bintoascii @ptr, b1, b2, b3\n", "@ptr cannot be used as for variable!");
  expect_refusal("bcdtoascii b0, b1, @bptrdec\n", "@bptrdec cannot be used as for variable!");
}

TEST_F(ExtAssign, LineRecords) {
  // The plain chain records the line of its '='; every other form the line
  // of its first token (lines count from 1 here).
  compile_here("b0 _\n= b0 + 1\nb1 _\n= 5\n");
  EXPECT_EQ(LINE[kStart], 2);
  // The second command starts where the first command's bits end.
  int second = kStart + static_cast<int>((tok(kLet) + k(1) + v(kB0) + op(kAdd) + kEnd).size());
  EXPECT_EQ(LINE[second], 3);
}

// ---- Bracketed maths ----

TEST_F(ExtAssign, BracketedMaths) {
  // Opening a bracket writes a whole let that loads the inner level's temporary (after a 0 bit)
  // into the outer destination, then begins the next let.
  auto open_load = [](int inner, int outer) {
    return "0" + v(inner) + v(outer) + op(kLoad) + kEnd + tok(kLet);
  };
  const Case cases[] = {
      {"lett b0 = b1 + b2\n", tok(kLett) + cv(kB1) + v(kB0) + op(kLoad) + more(cv(kB2), kAdd) + kEnd},
      {"lett b1 = (b2 + 3) * b4\n",
       tok(kLett) + open_load(kHW0, kB1) + cv(kB2) + v(kHW0) + op(kLoad) + more(k(3), kAdd) + kEnd +
           tok(kLet) + "0" + v(kB1) + v(kB1) + op(kLoad) + more(cv(kB4), kMul) + kEnd},
      // '(' after an operator applies it to the inner level's temporary.
      {"lett b0 = b1 * (b2 + 1)\n",
       tok(kLett) + cv(kB1) + v(kB0) + op(kLoad) + "1" + "0" + v(kHW0) + op(kMul) + kEnd + tok(kLet) +
           cv(kB2) + v(kHW0) + op(kLoad) + more(k(1), kAdd) + kEnd + tok(kLet) + "0" + v(kB0) +
           v(kB0) + op(kLoad) + kEnd},
      // '(' directly after '(' loads the next level's temporary.
      {"lett b0 = ((b1))\n",
       tok(kLett) + open_load(kHW0, kB0) + open_load(kHW0 + 2, kHW0) + cv(kB1) + v(kHW0 + 2) +
           op(kLoad) + kEnd + tok(kLet) + "0" + v(kHW0) + v(kHW0) + op(kLoad) + kEnd + tok(kLet) +
           "0" + v(kB0) + v(kB0) + op(kLoad) + kEnd},
      // A trailing operator is dropped.
      {"lett b0 = b1 +\n", tok(kLett) + cv(kB1) + v(kB0) + op(kLoad) + kEnd},
  };
  expect_fields(cases);
}

TEST_F(ExtAssign, BracketedMathsRefusals) {
  const Case cases[] = {
      {"lett b0 = (b1 + 2\n", "Invalid mathematical equation  - missing )"},
      {"lett b0 = b1)\n", "Invalid mathematical equation - ) before ("},
      {"lett b0 = ()\n", "Invalid mathematical equation - no data between brackets"},
      {"lett b0 = (b1 +)\n", "Invalid mathematical equation - ) cannot follow operator"},
      {"lett b0 = (b1)(b2)\n", "Invalid mathematical equation - ( cannot directly follow )"},
      {"lett b0 = (b1) b2\n", "Invalid mathematical equation - constant/variable cannot follow )"},
      {"lett b0 = b1 b2\n", "Invalid mathematical equation - double operator"},
      {"lett b0 = b1 + * b2\n", "Invalid mathematical equation - double operator"},
      {"lett b0 = (+ b1)\n", "Invalid mathematical equation - operator cannot follow ("},
      {"lett b0 = (((((((((b1)))))))))\n", "Mathematical equation too complex - exceeds stack"},
      // The shapes that would write commands the chip cannot run.
      {"lett b0 = b1 (b2)\n", "Invalid mathematical equation - ( cannot directly follow constant/variable"},
      {"lett b0 = + b1\n", "Invalid mathematical equation - operator cannot start equation"},
      {"lett b0 =\n", "Invalid mathematical equation - no data after ="},
  };
  // Each shape ends the run with its own message.
  for (const Case &test : cases) expect_refusal(test.source, test.fields.c_str());
  ext_test::reset();
  scan_test::load_symbols();
  // Eight nested levels still compile, so the stack limit lies between the eight here and the nine
  // refused above.
  compile_here("lett b0 = ((((((((b1))))))))\n");
}

// ---- Need-fix hooks ----

int marks = 0;
// Counters bumped by the hooks in hooked_chip, zeroed before each case.
int fixes = 0;
void count_mark(node *) { marks++; }
void count_fix() { fixes++; }

// A copy of q74, built at compile time, whose need-fix hooks only count their calls.
constexpr ExtendedChip hooked_chip = [] {
  ExtendedChip chip = q74;
  chip.emitter.check_need_fix = count_mark;
  chip.emitter.do_need_fix = count_fix;
  return chip;
}();

TEST_F(ExtAssign, NeedFixHooksAroundEachAssignment) {
  struct Hooks {
    const char *source;
    int marks, fixes;
  };
  // Every chain form marks once and fixes once. Bracketed maths fixes without a mark, and swap and
  // the digit conversions call neither hook.
  const Hooks cases[] = {
      {"b0 = 1\n", 1, 1},        {"b0 = -1\n", 1, 1},       {"b0 = b1 + 1 * 2\n", 1, 1},
      {"b0 = -b1 + 1\n", 1, 1},  {"b0 = not b1 + 1\n", 1, 1}, {"b0 = sqr b1 + 1\n", 1, 1},
      {"inc b0\n", 1, 1},        {"setbit b0, 1\n", 1, 1},  {"clearbit b0, 1\n", 1, 1},
      {"lett b0 = (b1)\n", 0, 1}, {"swap b0, b1\n", 0, 0}, {"bintoascii b0, b1, b2, b3\n", 0, 0},
  };
  for (const Hooks &test : cases) {
    SCOPED_TRACE(test.source);
    // Each case gets a fresh state with the counting chip installed before the symbols are loaded.
    ext_test::reset();
    install(hooked_chip);
    scan_test::load_symbols();
    marks = fixes = 0;
    compile_here(test.source);
    EXPECT_EQ(marks, test.marks);
    EXPECT_EQ(fixes, test.fixes);
  }
}

TEST_F(ExtAssign, TheMasterMarksThePortBDestinations) {
  compile_here("pinsB = 3\n");
  // With the fixture's own chip, a port B destination sets need_fix.
  EXPECT_EQ(need_fix, 1);
  compile_here("b0 = 3\n");
  // The next assignment to a plain byte variable sets need_fix back to 0, so it reflects only the
  // latest assignment.
  EXPECT_EQ(need_fix, 0);
}

}  // namespace
