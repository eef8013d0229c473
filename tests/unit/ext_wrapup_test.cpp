// The extended generation's wrap-up: its order of checks, the table page,
// which never takes program bytes, and its side files, whose failures are
// reported.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "emitter/emitter.h"
#include "emitter/records.h"
#include "extended/generation.h"
#include "extended/parser.hpp"
#include "frontend/globals.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

class ExtWrapUp : public ext_test::Test {
 protected:
  void TearDown() override { disable_auto_end = 0; }
};

void compile(const std::string &source) {
  scan_test::start(source);
  ext_parse();
}

// A setint's requirement of the label interrupt (setint itself comes later).
void require_interrupt() {
  use_interrupt = 1;
  node at{};
  at.line = 0;
  at.col = 3;
  emit_label_int(&at);
}

// The label fix-ups are resolved before the label interrupt is required, so
// a program lacking both reports the label it used.
TEST_F(ExtWrapUp, UsedLabelsBeforeTheInterruptLabel) {
  compile("goto nowhere\n");
  require_interrupt();
  EXPECT_RUN_ENDS(ext::wrap_up(), 1, "Error: Label not defined - nowhere\n");
}

TEST_F(ExtWrapUp, InterruptVectorWithoutGosubs) {
  compile("x: return\n");
  require_interrupt();
  EXPECT_RUN_ENDS(ext::wrap_up(), 1,
                  scan_test::literally("Error: Label not found - 'interrupt:' (required for setint)\n"));
  ext_test::reset();
  compile("interrupt: return\n");
  require_interrupt();
  ext::wrap_up();
  // return, end token, vector (the label's address 23), no return table.
  EXPECT_EQ(ext_test::image_bits(23, next), ext_test::bits(27, 6) + ext_test::bits(63, 6) + "0" + ext_test::bits(23, 15));
}

TEST_F(ExtWrapUp, OpenBlocksAfterTheInterruptLabel) {
  compile("do\nx: return\n");
  require_interrupt();
  EXPECT_RUN_ENDS(ext::wrap_up(), 1, "Error: Label not found - 'interrupt:'");
}

TEST_F(ExtWrapUp, OpenDoLoopWithTheInterruptLabel) {
  compile("do\ninterrupt: return\n");
  require_interrupt();
  EXPECT_RUN_ENDS(ext::wrap_up(), 1, "Error: Do without Loop\n");
}

// The table page takes bytes 3840-4095: a program that ends there is
// refused, also when no bit there raised the full flag (written before the
// table statement, and no end token or tables after it).
TEST_F(ExtWrapUp, TableDataNeverOverwritesTheProgram) {
  disable_auto_end = 1;
  compile("table 0, (7)\n");
  next = 3840 * 8;  // the program's last bit in byte 3839
  ext::wrap_up();
  EXPECT_EQ(MEM[3840], 7);
  ext_test::reset();
  compile("table 0, (7)\n");
  next = 3840 * 8 + 1;  // one bit in byte 3840
  EXPECT_RUN_ENDS(ext::wrap_up(), 1,
                  scan_test::literally("line# 0, col# 0 \n\nError: Memory full - 1 bytes over. Remove the 'table' "
                                       "command to release 256 more bytes or reduce program length by 1 bytes.\n") +
                      "$");
}

TEST_F(ExtWrapUp, WithoutTableDataTheProgramHasAllBytes) {
  disable_auto_end = 1;
  compile("eeprom 0, (7)\n");
  next = 4096 * 8 - 1;  // the longest program the length field holds, its last bit in byte 4095
  ext::wrap_up();
  EXPECT_EQ(MEM[3840], 0);
  EXPECT_EQ(MEM2[0], 7);
}

class ExtWrapUpFullDisk : public ext_test::Test, public testing::WithParamInterface<FullDisk> {};

TEST_P(ExtWrapUpFullDisk, WriteFailureEndsTheRun) {
  open_side_files(GetParam());
  next = 23;
  emit_line(0);
  EXPECT_RUN_ENDS(ext::wrap_up(), 1, full_disk_report(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(SideFiles, ExtWrapUpFullDisk, testing::ValuesIn(kFullDisks), full_disk_name);

}  // namespace
