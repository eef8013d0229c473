// korvelq41 and korvelq41b on the flow, loop, interrupt and block
// statements: their label and jump fields of 14 bits, read back from the
// object file at the start of the program and past bit address 2047, where
// 11 bits no longer hold an address; the gosub index of 8 or 4 bits and the
// gosub limit of each build; setint without operand checks; the port A and
// port C forms of if and elseif; and a simulation file without the note
// about bit variables that the master's part needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/chip_program.h"
#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

namespace fs = std::filesystem;
using chip_program::Compiled;
using extended_run::field;
using program_test::repeat;
using program_test::run_fault;

namespace {

constexpr int kLabelBits = 14;
constexpr int kTokenBits = 5;
constexpr int kVarBits = 6;
// Command tokens.
constexpr int kSetint = 6, kEscape = 7, kAssign = 10, kGosub = 14, kNext = 23, kIf = 24, kGoto = 25,
              kBranch = 26, kReturn = 27, kEnd = 31;
// Variable codes.
constexpr int kB0 = 34, kB1 = 35;
// Comparison codes and the links of a condition.
constexpr int kNe = 3, kEq = 4, kLe = 5, kGe = 6;
constexpr int kLast = 0, kAnd = 2, kOr = 3;
// The sub-codes of the escape command that name the ports.
constexpr int kPortA = 135, kPortC = 149;

struct Build {
  const char *name;
  int start;        // the first program bit
  int index_bits;   // gosub index
};
const Build kQ41{"korvelq41", 40, 8};
const Build kQ41b{"korvelq41b", 22, 4};

// Returns of 5 bits each before the statements under test: 410 of them take
// the statements past bit address 2047 in both builds.
constexpr int kPadReturns = 410;

Compiled compile(const fs::path &path, const std::string &source) {
  return chip_program::compile(path, source, {"-s", "-o", "-m"});
}

Compiled compile(const Build &build, const std::string &source) {
  return compile(chip_program::path(build.name), source);
}

// ---- Fields ----

struct Field {
  int bits;
  uint32_t value;
};

Field token(int t) { return {kTokenBits, static_cast<uint32_t>(t)}; }
Field address(int a) { return {kLabelBits, static_cast<uint32_t>(a)}; }
// A variable code without the operand flag (a comparison's variable).
Field code(int c) { return {kVarBits, static_cast<uint32_t>(c)}; }
// Operand fields: flag 1 and a constant field, or flag 0 and a variable code.
Field constant(uint32_t v) {
  int cls = v < 2 ? 0 : v < 16 ? 1 : v < 256 ? 2 : 3;
  const int widths[] = {1, 4, 8, 16};
  int n = widths[cls];
  return {3 + n, 1u << (2 + n) | static_cast<uint32_t>(cls) << n | v};
}
Field variable(int c) { return {1 + kVarBits, static_cast<uint32_t>(c)}; }
// The link and the comparison code that end a comparison.
Field condition_end(int link, int compare) { return {5, static_cast<uint32_t>(link << 3 | compare)}; }
Field bit(int b) { return {1, static_cast<uint32_t>(b)}; }

// Checks the fields one after another from `from`; gives the bit after them.
int expect_fields(const std::string &object, int from, const std::vector<Field> &fields) {
  int at = from;
  for (size_t i = 0; i < fields.size(); i++) {
    EXPECT_EQ(field(object, at, fields[i].bits), fields[i].value) << "field " << i << " at bit " << at;
    at += fields[i].bits;
  }
  return at;
}

// ---- Statements read back field by field ----

// A statement list and its fields from its first bit `b`, up to the end
// token of the wrap-up; the end token's bit is where the list says.
struct Layout {
  const char *what;
  const char *source;
  std::vector<Field> (*fields)(int b, const Build &build);
};

const Layout kLayouts[] = {
    {"stop jumps to its own token", "stop\n",
     [](int b, const Build &) { return std::vector<Field>{token(kGoto), address(b), token(kEnd)}; }},
    {"gosub: index and label field", "gosub s\ns: return\n",
     [](int b, const Build &build) {
       int s = b + kTokenBits + build.index_bits + kLabelBits;
       return std::vector<Field>{token(kGosub), {build.index_bits, 1}, address(s), token(kReturn), token(kEnd)};
     }},
    // A jump over the three calls, each with the same index, then the branch
    // into them; the next gosub takes the next index.
    {"on gosub, then gosub", "on b0 gosub x, y, z\ngosub x\nx: return\ny: return\nz: return\n",
     [](int b, const Build &build) {
       int call = kTokenBits + build.index_bits + kLabelBits;
       int item1 = b + kTokenBits + kLabelBits, item2 = item1 + call, item3 = item2 + call;
       int branch = item3 + call;
       int after_branch = branch + kTokenBits + 7 + 3 * kLabelBits + 3;
       int x = after_branch + call, y = x + kTokenBits, z = y + kTokenBits;
       return std::vector<Field>{token(kGoto),   address(branch),
                                 token(kGosub),  {build.index_bits, 1}, address(x),
                                 token(kGosub),  {build.index_bits, 1}, address(y),
                                 token(kGosub),  {build.index_bits, 1}, address(z),
                                 token(kBranch), variable(kB0),         address(item1),
                                 bit(1),         address(item2),        bit(1),
                                 address(item3), bit(0),
                                 token(kGosub),  {build.index_bits, 2}, address(x),
                                 token(kReturn), token(kReturn),        token(kReturn),
                                 token(kEnd)};
     }},
    // Joined by or: the jump J over a jump K, and K skips the call.
    {"if or then gosub", "if b0 = 1 or b1 = 2 then gosub s\ns: return\n",
     [](int b, const Build &build) {
       int j_target = b + 5 + 4 + 6 + 5 + 7 + 6 + 5 + kLabelBits + kTokenBits + kLabelBits;
       int s = j_target + kTokenBits + build.index_bits + kLabelBits;
       return std::vector<Field>{token(kIf),     constant(1),          code(kB0),     condition_end(kOr, kEq),
                                 constant(2),    code(kB1),            condition_end(kLast, kEq),
                                 address(j_target), token(kGoto),      address(s),
                                 token(kGosub),  {build.index_bits, 1}, address(s), token(kReturn), token(kEnd)};
     }},
    {"do while, exit, loop until", "do while b0 = 1\nexit\nloop until b1 = 2\n",
     [](int b, const Build &) {
       int after = b + 90;
       return std::vector<Field>{token(kIf),  constant(1),  code(kB0), condition_end(kLast, kNe), address(after),
                                 token(kGoto), address(after),
                                 token(kIf),  constant(2),  code(kB1), condition_end(kLast, kNe), address(b),
                                 token(kEnd)};
     }},
    // The plain do takes back its token; the plain loop is a jump.
    {"plain do, exit, plain loop", "do\nexit\nloop\n",
     [](int b, const Build &) {
       return std::vector<Field>{token(kGoto), address(b + 38), token(kGoto), address(b), token(kEnd)};
     }},
    {"for, exit, next", "for b0 = 1 to 3\nexit\nnext\n",
     [](int b, const Build &) {
       return std::vector<Field>{token(kAssign), constant(1), code(kB0), token(kGoto), address(b + 75),
                                 token(kNext),   constant(1), code(kB0), bit(1),       constant(3),
                                 constant(1),    address(b + 15), token(kEnd)};
     }},
    {"if porta ... endif", "if porta pin0 = 1 then\nendif\n",
     [](int b, const Build &) {
       return std::vector<Field>{token(kEscape), constant(kPortA), constant(1), code(0), condition_end(kLast, kNe),
                                 address(b + 45), token(kEnd)};
     }},
    {"if portc ... else ... endif", "if portc pin0 = 1 then\nelse\nendif\n",
     [](int b, const Build &) {
       return std::vector<Field>{token(kEscape), constant(kPortC), constant(1), code(0), condition_end(kLast, kNe),
                                 address(b + 64), token(kGoto),    address(b + 64), token(kEnd)};
     }},
    // Each branch ends with a jump to the end of the block; the port forms
    // write the escape command in place of the condition's token.
    {"if, elseif porta, else if portc, endif",
     "if b0 = 1 then\nelseif porta pin1 = 0 then\nelse if portc pin2 = 1 then\nendif\n",
     [](int b, const Build &) {
       int end = b + 162;
       return std::vector<Field>{token(kIf),     constant(1),      code(kB0),   condition_end(kLast, kNe),
                                 address(b + 53), token(kGoto),    address(end), token(kEscape),
                                 constant(kPortA), constant(0),    code(1),     condition_end(kLast, kNe),
                                 address(b + 117), token(kGoto),   address(end), token(kEscape),
                                 constant(kPortC), constant(1),    code(2),     condition_end(kLast, kNe),
                                 address(end),    token(kEnd)};
     }},
    {"select with cases", "select b0\ncase 1\ncase 2, 3\ncase 4 to 5\nendselect\n",
     [](int b, const Build &) {
       int end = b + 239;
       return std::vector<Field>{
           token(kIf),   constant(1), code(kB0), condition_end(kLast, kEq), address(b + 53),
           token(kGoto), address(b + 72),
           token(kGoto), address(end),
           token(kIf),   constant(2), code(kB0), condition_end(kOr, kEq), constant(3), code(kB0),
           condition_end(kLast, kEq), address(b + 146), token(kGoto), address(b + 165),
           token(kGoto), address(end),
           token(kIf),   constant(4), code(kB0), condition_end(kAnd, kGe), constant(5), code(kB0),
           condition_end(kLast, kLe), address(b + 239), token(kGoto), address(end),
           token(kEnd)};
     }},
};

TEST(Q41FlowFields, StatementsAtTheStartAndPastBit2047) {
  for (const Build *build : {&kQ41, &kQ41b}) {
    for (int pad : {0, kPadReturns}) {
      for (const Layout &layout : kLayouts) {
        SCOPED_TRACE(std::string(build->name) + ", " + std::to_string(pad) + " returns before: " + layout.what);
        Compiled run = compile(*build, repeat("return\n", static_cast<size_t>(pad)) + layout.source);
        ASSERT_EQ(run_fault(run.result), "");
        ASSERT_EQ(run.result.status, 0) << run.result.err;
        int b = build->start + pad * kTokenBits;
        expect_fields(run.object, b, layout.fields(b, *build));
      }
    }
  }
}

// ---- The tables after the end token ----

// After the end token: the interrupt vector (0 without a label interrupt)
// and one 14-bit return address per gosub index.
TEST(Q41FlowFields, GosubReturnTable) {
  for (const Build *build : {&kQ41, &kQ41b}) {
    SCOPED_TRACE(build->name);
    Compiled run = compile(*build, "on b0 gosub x, x\ngosub x\nx: return\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    int call = kTokenBits + build->index_bits + kLabelBits;
    int after_branch = build->start + kTokenBits + kLabelBits + 2 * call + kTokenBits + 7 + 2 * kLabelBits + 2;
    int end = after_branch + call + kTokenBits;
    expect_fields(run.object, end, {token(kEnd), address(0), address(after_branch), address(after_branch + call)});
  }
}

// Every value the operand fields hold is taken, and the vector holds the
// label interrupt.
TEST(Q41FlowFields, SetintTakesAnyValue) {
  for (const char *form : {"setint 248, 248\n", "setint and 248, 248\n"}) {
    SCOPED_TRACE(form);
    Compiled run = compile(kQ41, std::string(form) + "interrupt: return\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    int handler = kQ41.start + kTokenBits + 2 * 11;
    expect_fields(run.object, kQ41.start,
                  {token(kSetint), constant(248), constant(248), token(kReturn), token(kEnd), address(handler)});
    EXPECT_NE(run.sim.find("\tsetint\t248\t248\n"), std::string::npos) << run.sim;
  }
}

// ---- The gosub limit ----

struct Limit {
  const Build *build;
  std::string last;  // the statement after the gosubs
  int gosubs;        // plain gosubs before it
  int status;
  const char *message;
};

std::string gosubs(int count) { return "s: return\n" + repeat("gosub s\n", static_cast<size_t>(count)); }

TEST(Q41FlowLimits, GosubIndexesOfEachBuild) {
  const Limit limits[] = {
      {&kQ41, "gosub s\n", 254, 0, nullptr},
      {&kQ41, "on b0 gosub s, s\n", 254, 0, nullptr},
      {&kQ41, "gosub s\n", 255, 1, "Only 256 gosub commands allowed!"},
      {&kQ41, "on b0 gosub s, s\n", 255, 1, "Only 256 gosub commands allowed!"},
      {&kQ41, "if b0 = 1 then gosub s\n", 255, 1, "Only 256 gosub commands allowed!"},
      {&kQ41b, "if b0 = 1 then gosub s\n", 14, 0, nullptr},
      {&kQ41b, "gosub s\n", 15, 1, "Only 16 gosub commands allowed!"},
      {&kQ41b, "on b0 gosub s\n", 15, 1, "Only 16 gosub commands allowed!"},
      {&kQ41b, "if b0 = 1 or b1 = 1 then gosub s\n", 15, 1, "Only 16 gosub commands allowed!"},
  };
  for (const Limit &l : limits) {
    SCOPED_TRACE(std::string(l.build->name) + ", " + std::to_string(l.gosubs) + " gosubs and " + l.last);
    Compiled run = compile(*l.build, gosubs(l.gosubs) + l.last);
    ASSERT_EQ(run_fault(run.result), "");
    EXPECT_EQ(run.result.status, l.status) << run.result.err;
    if (l.message) {
      EXPECT_NE(run.result.err.find(std::string("Error: ") + l.message + "\n"), std::string::npos) << run.result.err;
    }
  }
}

// 255 gosubs on korvelq41: the last takes index 255 in its 8 bits, and the
// table holds its return address as entry 255.
TEST(Q41FlowLimits, TwoHundredFiftyFiveGosubs) {
  constexpr int kCount = 255;
  constexpr int kCall = kTokenBits + 8 + kLabelBits;
  Compiled run = compile(kQ41, gosubs(kCount));
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  int first = kQ41.start + kTokenBits;
  int last = first + (kCount - 1) * kCall;
  expect_fields(run.object, last, {token(kGosub), {8, kCount}, address(kQ41.start)});
  int end = first + kCount * kCall;
  int entry = end + kTokenBits + kLabelBits + (kCount - 1) * kLabelBits;
  expect_fields(run.object, entry, {address(end)});
}

// ---- Refusals and the simulation file ----

TEST(Q41Blocks, PortElseifRefusals) {
  struct Refused {
    const char *source;
    const char *position;
    const char *message;
  };
  const Refused refused[] = {
      {"elseif porta pin0 = 1 then\n", "line# 1, col# 12", "Elseif without If"},
      {"else if porta pin0 = 1 then\n", "line# 1, col# 13", "Elseif without If"},
      {"if b0 = 1 then\nelse\nelseif porta pin0 = 1 then\n", "line# 3, col# 12", "Endif must follow Else"},
      {"if porta pin0 = 1 then\nelse\nelse if portc pin0 = 1 then\n", "line# 3, col# 13", "Endif must follow Else"},
  };
  for (const Build *build : {&kQ41, &kQ41b})
    for (const Refused &r : refused) {
      SCOPED_TRACE(std::string(build->name) + ": " + r.source);
      Compiled run = compile(*build, r.source);
      chip_program::expect_refused(run.result, r.position, r.message);
    }
}

// The master's part notes every condition and select that tests a bit
// variable; these parts read them and write no note.
TEST(Q41Blocks, NoBitVariableNotes) {
  const std::string source =
      "if bit0 = 1 then done\n"
      "if bit1 = 1 and b0 < 2 then\nelseif bit2 = 0 then\nelse if bit3 = 1 then\nelse\nendif\n"
      "select case bit4\ncase 1\nend select\n"
      "do while bit5 = 1\nloop until bit6 = 1\n"
      "do until bit7 <> 0\nloop while bit8 = 1\n"
      "if bit9 = 1 then gosub done\n"
      "if bit10 = 1 then\nend if\n"
      "done: return\n";
  Compiled master = compile(fs::path(KV_LEGACY_PROGRAM), source);
  ASSERT_EQ(master.result.status, 0) << master.result.err;
  EXPECT_NE(master.sim.find("#FIRM 9B"), std::string::npos);
  for (const Build *build : {&kQ41, &kQ41b}) {
    SCOPED_TRACE(build->name);
    Compiled run = compile(*build, source);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.sim.find("#FIRM"), std::string::npos) << run.sim;
    EXPECT_NE(run.sim.find("\tselect\t"), std::string::npos);
  }
}

}  // namespace
