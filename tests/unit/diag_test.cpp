#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "frontend/diag.h"
#include "tests/unit/run_ends.h"

TEST(Diag, TokNameAndPrintableChar) {
  EXPECT_STREQ(tok_name(0), "");
  EXPECT_STREQ(tok_name(4), "$04");
  EXPECT_STREQ(tok_name(3), "$03");
  EXPECT_STREQ(prtable_char(0x0D), "'^M' (0x0D)");
  EXPECT_STREQ(prtable_char(0xC3), "(0xC3)");
  EXPECT_STREQ(prtable_char('a'), "'a' (0x61)");
}

// An allocation that fails ends the run with status 1, naming the innermost
// step it failed in, or "run" outside every step; a step that allocates
// what it needs returns its result.
TEST(Diag, FailedAllocationEndsTheRunNamingWhere) {
  auto fails = [] { throw std::bad_alloc(); };
  EXPECT_RUN_ENDS(allocating("parse", fails), 1,
                  testing::Eq(std::string("line# 0, col# 0 \n\nError: Can't malloc any more memory (parse)!\n"
                                          " (err=12: Cannot allocate memory)\n")));
  EXPECT_RUN_ENDS(allocating("parse", [&] { allocating("symbol add", fails); }), 1, "\\(symbol add\\)!");
  testing::internal::CaptureStderr();
  EXPECT_EQ(status_of_run(fails), 1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("(run)!"));
  EXPECT_EQ(allocating("parse", [] { return 7; }), 7);
}
