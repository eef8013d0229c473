// korvelq74's blocks and loops on sources too large for a case file: the
// nesting limits, more elseif and case branches and more exits than a fixed
// record would hold, each jump filled with the address after its block.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

using namespace extended_run;
using program_test::repeat;
using program_test::run_fault;

namespace {

constexpr int kLabelBits = 15;

// The error report of a refusal on `line` (1-based) of `text`, at `column`:
// the scanner's position, past the line's end once the parser has read the
// line end before the statement's last action.
std::string refusal(const std::string &text, int line, size_t column, const std::string &message) {
  return text + "\n" + std::string(column, ' ') + "^\nline# " + std::to_string(line) + ", col# " +
         std::to_string(column) + "\n\nError: " + message + "\n";
}

struct Limit {
  const char *name;
  std::string open;   // a statement that opens one level
  std::string close;  // the statement that closes it
  int levels;         // the levels that compile
  size_t column;      // where the refusal is reported
  std::string message;
};

class ExtendedNesting : public testing::TestWithParam<Limit> {};

TEST_P(ExtendedNesting, TheLastLevelCompilesTheNextIsRefused) {
  const Limit &limit = GetParam();
  Compiled fits = compile(repeat(limit.open + "\n", limit.levels) + repeat(limit.close + "\n", limit.levels));
  ASSERT_EQ(run_fault(fits.result), "");
  EXPECT_EQ(fits.result.status, 0) << fits.result.err;
  Compiled refused =
      compile(repeat(limit.open + "\n", limit.levels + 1) + repeat(limit.close + "\n", limit.levels + 1));
  ASSERT_EQ(run_fault(refused.result), "");
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.err, refusal(limit.open, limit.levels + 1, limit.column, limit.message));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ExtendedNesting,
    testing::Values(Limit{"If", "if b0 = 1 then", "endif", 20, 15, "If nesting limit (20) exceeded"},
                    Limit{"For", "for b0 = 1 to 2", "next", 16, 16,
                          "For...next loop nesting limit exceeded."},
                    Limit{"Do", "do", "loop", 20, 2, "Do loop nesting limit (20) exceeded"}),
    [](const testing::TestParamInfo<Limit> &info) { return std::string(info.param.name); });

// If and select blocks count together: ten levels of an if block holding a
// select block compile, and a select within them is the 21st block.
TEST(ExtendedNesting, IfAndSelectBlocksCountTogether) {
  std::string level = "if b0 = 1 then\nselect b1\ncase 2\n";
  Compiled fits = compile(repeat(level, 10) + repeat("endselect\nendif\n", 10));
  ASSERT_EQ(run_fault(fits.result), "");
  EXPECT_EQ(fits.result.status, 0) << fits.result.err;
  Compiled refused = compile(repeat(level, 10) + "select b2\n");
  ASSERT_EQ(run_fault(refused.result), "");
  EXPECT_EQ(refused.result.err, refusal("select b2", 31, 9, "If nesting limit (20) exceeded"));
}

// 510 elseif branches: every branch's end jump and the last false-branch
// jump lead past the block; each failing condition leads to the next one.
TEST(ExtendedBranches, MoreElseifBranchesThanAFixedRecord) {
  constexpr int kBranches = 510;
  constexpr int kIfBits = 6 + 4 + 8 + 5 + kLabelBits;  // if b0 = 1 then
  // An elseif: its end jump, then its condition.
  constexpr int kElseifBits = 6 + kLabelBits + 6 + 4 + 8 + 5 + kLabelBits;
  Compiled run = compile("if b0 = 1 then\n" + repeat("elseif b0 = 1 then\n", kBranches) + "endif\n");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  int first = kProgramStart + kIfBits;
  uint32_t end = static_cast<uint32_t>(first + kBranches * kElseifBits);
  EXPECT_EQ(field(run.object, first - kLabelBits, kLabelBits), static_cast<uint32_t>(first + 6 + kLabelBits));
  for (int i = 0; i < kBranches; i++) {
    int at = first + i * kElseifBits;
    ASSERT_EQ(field(run.object, at + 6, kLabelBits), end) << "end jump " << i;
    uint32_t next_branch = i + 1 < kBranches ? static_cast<uint32_t>(at + kElseifBits + 6 + kLabelBits) : end;
    ASSERT_EQ(field(run.object, at + kElseifBits - kLabelBits, kLabelBits), next_branch) << "condition " << i;
  }
}

TEST(ExtendedBranches, MoreCasesThanAFixedRecord) {
  constexpr int kCases = 505;
  constexpr int kFirstCaseBits = 6 + 4 + 8 + 5 + kLabelBits;  // case > 1
  constexpr int kCaseBits = 6 + kLabelBits + kFirstCaseBits;  // the end jump of the case before, then its own
  Compiled run = compile("select b0\n" + repeat("case > 1\n", kCases) + "endselect\n");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  int second = kProgramStart + kFirstCaseBits;
  uint32_t end = static_cast<uint32_t>(second + (kCases - 1) * kCaseBits);
  for (int i = 0; i < kCases - 1; i++)
    ASSERT_EQ(field(run.object, second + i * kCaseBits + 6, kLabelBits), end) << "end jump " << i;
  EXPECT_EQ(field(run.object, static_cast<int>(end) - kLabelBits, kLabelBits), end) << "the last case's jump";
}

// 40 exits of a do loop and 40 then exits of a for loop: each lands after
// the statement that closes its loop.
TEST(ExtendedBranches, MoreExitsThanAFixedRecord) {
  constexpr int kExits = 40;
  constexpr int kExitBits = 6 + kLabelBits;
  Compiled loop = compile("do\n" + repeat("exit\n", kExits) + "loop\n");
  ASSERT_EQ(run_fault(loop.result), "");
  ASSERT_EQ(loop.result.status, 0) << loop.result.err;
  uint32_t after_loop = static_cast<uint32_t>(kProgramStart + (kExits + 1) * kExitBits);
  for (int i = 0; i < kExits; i++)
    ASSERT_EQ(field(loop.object, kProgramStart + i * kExitBits + 6, kLabelBits), after_loop) << "exit " << i;

  constexpr int kForBits = 6 + 4 + 8;                       // for b0 = 1 to 2
  constexpr int kThenExitBits = 6 + 7 + 8 + 5 + kLabelBits;  // if b0 = 2 then exit
  constexpr int kNextBits = 6 + 4 + 8 + 1 + 7 + 4 + kLabelBits;
  Compiled counted = compile("for b0 = 1 to 2\n" + repeat("if b0 = 2 then exit\n", kExits) + "next\n");
  ASSERT_EQ(run_fault(counted.result), "");
  ASSERT_EQ(counted.result.status, 0) << counted.result.err;
  int first = kProgramStart + kForBits;
  uint32_t after_next = static_cast<uint32_t>(first + kExits * kThenExitBits + kNextBits);
  for (int i = 0; i < kExits; i++)
    ASSERT_EQ(field(counted.object, first + (i + 1) * kThenExitBits - kLabelBits, kLabelBits), after_next)
        << "then exit " << i;
}

}  // namespace
