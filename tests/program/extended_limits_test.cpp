// korvelq74 on sources too large for a case file: the gosub limit, a program
// far past the end of program memory, the table page against the program,
// more forward label references and on ... gosub labels than a fixed table
// would hold, long pin lists; and the token tool on the extended
// generation's words. Every extended program: a program as long as the whole
// program memory, whose length the header's field cannot hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/program/chip_program.h"
#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

namespace fs = std::filesystem;
using namespace extended_run;
using program_test::kTimeLimitSeconds;
using program_test::repeat;
using program_test::run_fault;

namespace {

std::string banner() {
  return "\nKORVEL-Q74 (Q77) Compiler\nVersion 4.0\nBASIC compiler and downloader for KORVEL parts.\n"
         "Use -h for the list of switches.\n\n";
}

TEST(ExtendedLimits, TwoHundredFiftyFiveGosubs) {
  Compiled ok = compile(repeat("gosub s\n", 255) + "s: return\n", {"-s"});
  ASSERT_EQ(run_fault(ok.result), "");
  EXPECT_EQ(ok.result.status, 0) << ok.result.err;
  Compiled refused = compile(repeat("gosub s\n", 256) + "s: return\n", {"-s"});
  ASSERT_EQ(run_fault(refused.result), "");
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.err, "gosub s\n       ^\nline# 256, col# 7\n\nError: Only 255 gosub commands allowed!\n");
}

// 5500 returns end past bit 32767, where the line records stop: the report
// counts the bytes over program memory, unpositioned and without a system
// error.
TEST(ExtendedLimits, FarPastProgramMemory) {
  Compiled run = compile(repeat("return\n", 5500), {"-s", "-l"});
  ASSERT_EQ(run_fault(run.result), "");
  EXPECT_EQ(run.result.status, 1);
  EXPECT_EQ(run.result.out, banner() + "\n");
  EXPECT_EQ(run.result.err, "line# 0, col# 0 \n\nError: Memory full - 33 bytes over.Reduce program length by 33 bytes.\n");
}

// Program bits in the table page, all written before the first table
// statement, with no end token and no tables after it: refused, never
// overwritten by the table.
TEST(ExtendedLimits, TableDataNeverTakesProgramBytes) {
  // 5117 returns end at bit 23 + 5117 * 6 = 30725, in byte 3840.
  Compiled refused = compile("#no_end\n" + repeat("return\n", 5117) + "table 0, (1)\n", {"-s", "-o"});
  ASSERT_EQ(run_fault(refused.result), "");
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.err,
            "line# 0, col# 0 \n\nError: Memory full - 1 bytes over. Remove the 'table' command to release 256 "
            "more bytes or reduce program length by 1 bytes.\n");
  // 5116 end in byte 3839, before the table page.
  Compiled fits = compile("#no_end\n" + repeat("return\n", 5116) + "table 0, (1)\n", {"-s", "-o"});
  EXPECT_EQ(fits.result.status, 0) << fits.result.err;
  ASSERT_EQ(fits.object.size(), 4096u);
  EXPECT_EQ(fits.object[3840], 1);
}

// More forward references than the 2000 records of a fixed table: every
// label field of one branch list is filled in.
TEST(ExtendedLimits, ThousandsOfForwardLabels) {
  constexpr int kLabels = 2010;
  Compiled run = compile("branch b0, (z" + repeat(", z", kLabels - 1) + ")\nz: return\n", {"-s", "-o"});
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // token 26, the operand (0 and 8 bits), then label, (1, label)...
  int first_label = kProgramStart + 6 + 9;
  int z = first_label + kLabels * 15 + (kLabels - 1) + 1;
  for (int i = 0; i < kLabels; i++)
    ASSERT_EQ(field(run.object, first_label + i * 16, 15), static_cast<uint32_t>(z)) << "label " << i;
}

// An on ... gosub with more labels than the 254 of a fixed work area: the
// branch reaches every generated gosub.
TEST(ExtendedLimits, OnGosubWithThreeHundredLabels) {
  constexpr int kLabels = 300;
  Compiled run = compile("on b0 gosub s" + repeat(", s", kLabels - 1) + "\ns: return\n", {"-s", "-o"});
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  constexpr int kGosubBits = 6 + 8 + 15;
  int first_gosub = kProgramStart + 6 + 15;
  int branch = first_gosub + kLabels * kGosubBits;
  EXPECT_EQ(field(run.object, kProgramStart + 6, 15), static_cast<uint32_t>(branch)) << "the leading jump";
  int target = branch + 6 + 9;
  for (int i = 0; i < kLabels; i++) {
    int at = target + i * 16;
    ASSERT_EQ(field(run.object, at, 15), static_cast<uint32_t>(first_gosub + i * kGosubBits)) << "label " << i;
    ASSERT_EQ(field(run.object, first_gosub + i * kGosubBits + 6, 8), 1u) << "gosub index " << i;
  }
}

TEST(ExtendedTokens, TheToolDumpsTheExtendedWords) {
  fs::path dir = make_temp_dir();
  std::ofstream(dir / "words.bas") << "high HIGH switchon end count touch10 touch16 xor ^ A.0 pause_int\n";
  RunResult r = run_program(KV_TOKENS, {"--extended", "words.bas"}, "", dir, "", kTimeLimitSeconds);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "64\n64\n64\n127\n122\n407\n407\n94\n94\n1 16\n4\n258\n0\n");
  fs::remove_all(dir);
}

// A pin list is read by the parser's stack: a thousand pins compile as a
// thousand high commands, four thousand exhaust the stack.
TEST(ExtendedLimits, PinLists) {
  auto pins = [](int count) { return "high B.1" + repeat(", B.1", count - 1) + "\n"; };
  Compiled thousand = compile(pins(1000), {"-s", "-o"});
  EXPECT_EQ(thousand.result.status, 0) << thousand.result.err;
  constexpr uint32_t kHighB1 = 0b000000'1'00'1;  // high, then the constant 1
  EXPECT_EQ(field(thousand.object, kProgramStart, 10), kHighB1);
  EXPECT_EQ(field(thousand.object, kProgramStart + 999 * 10, 10), kHighB1);
  Compiled too_many = compile(pins(4000), {"-s"});
  EXPECT_EQ(too_many.result.status, 1);
  EXPECT_NE(too_many.result.err.find("\nError: memory exhausted\n"), std::string::npos) << too_many.result.err;
}

// A program whose end token ends at bit 32768 fills the 4096 bytes of
// program memory, but its length does not fit the header's 15-bit field
// (it would read as an empty program): memory full, one byte over, and no
// object image. One pause fewer compiles, its length in the header. The
// header takes 23 bits, a pause of 65535 25, of 255 17, of 15 13, of 0 10, a
// return 6, the end token 7 (korvelq73: a jump to itself, 21); the Q73's
// reserved byte adds 8.
struct FullLength {
  const char *program;
  int pauses;        // pause 65535 lines
  const char *tail;  // the lines after them
};

[[maybe_unused]] void PrintTo(const FullLength &c, std::ostream *os) { *os << c.program; }

class ExtendedLength : public testing::TestWithParam<FullLength> {};

TEST_P(ExtendedLength, LengthBeyondItsFieldIsMemoryFull) {
  constexpr int kFullLength = 4096 * 8;
  constexpr int kLengthField = 8;
  constexpr int kLengthFieldBits = 15;
  constexpr int kPauseBits = 25;
  const FullLength &c = GetParam();
  auto compile_pauses = [&c](int pauses) {
    std::string source = repeat("pause 65535\n", static_cast<size_t>(pauses)) + c.tail;
    return chip_program::compile(chip_program::path(c.program), source, {"-s", "-o"});
  };

  chip_program::Compiled full = compile_pauses(c.pauses);
  ASSERT_EQ(run_fault(full.result), "");
  EXPECT_EQ(full.result.status, 1);
  EXPECT_TRUE(full.result.err.ends_with(
      "line# 0, col# 0 \n\nError: Memory full - 1 bytes over.Reduce program length by 1 bytes.\n"))
      << full.result.err;
  EXPECT_EQ(full.result.out.find("Compiled successfully"), std::string::npos) << full.result.out;
  EXPECT_EQ(full.object, "");

  chip_program::Compiled fits = compile_pauses(c.pauses - 1);
  ASSERT_EQ(run_fault(fits.result), "");
  EXPECT_EQ(fits.result.status, 0) << fits.result.err;
  ASSERT_EQ(fits.object.size(), 4096u);
  EXPECT_EQ(field(fits.object, kLengthField, kLengthFieldBits), static_cast<uint32_t>(kFullLength - kPauseBits));
}

const FullLength kFullLengths[] = {
    {"korvelq74", 1309, "pause 15\n"},
    {"korvelq72", 1309, "pause 15\n"},
    {"korvelq73b", 1308, "pause 15\npause 255\n"},
    {"korvelq73", 1308, "pause 0\nreturn\n"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ExtendedLength, testing::ValuesIn(kFullLengths),
                         [](const testing::TestParamInfo<FullLength> &info) {
                           return std::string(info.param.program);
                         });

}  // namespace
