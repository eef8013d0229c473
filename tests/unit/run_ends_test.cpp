// The in-process check of a run's end fails where a death test would: on a
// statement that returns, on another status and on another message.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "frontend/diag.h"
#include "tests/unit/run_ends.h"

namespace {

TEST(RunEnds, PassesOnlyOnTheEndItExpects) {
  EXPECT_RUN_ENDS(fatal("Cannot go on"), 1, "^line# 0, col# 0 \n\nError: Cannot go on\n$");
  EXPECT_RUN_ENDS(fatal("Cannot go on"), 1, testing::Eq(std::string("line# 0, col# 0 \n\nError: Cannot go on\n")));
  EXPECT_NONFATAL_FAILURE(EXPECT_RUN_ENDS(err("Goes on"), 1, "Goes on"), "the run did not end");
  EXPECT_NONFATAL_FAILURE(EXPECT_RUN_ENDS(die(0), 1, ""), "the run ended with status 0, not 1");
  EXPECT_NONFATAL_FAILURE(EXPECT_RUN_ENDS(fatal("Cannot go on"), 1, "Cannot stop"), "Error: Cannot go on");
}

}  // namespace
