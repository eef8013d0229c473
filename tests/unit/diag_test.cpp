#include <gtest/gtest.h>

#include "frontend/diag.h"

TEST(Diag, TokNameAndPrintableChar) {
  EXPECT_STREQ(tok_name(0), "");
  EXPECT_STREQ(tok_name(4), "$04");
  EXPECT_STREQ(tok_name(3), "$03");
  EXPECT_STREQ(prtable_char(0x0D), "'^M' (0x0D)");
  EXPECT_STREQ(prtable_char(0xC3), "(0xC3)");
  EXPECT_STREQ(prtable_char('a'), "'a' (0x61)");
}
