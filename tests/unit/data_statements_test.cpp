// Statements whose effect no output file shows: the If block refusals of the
// data directives (an open If block is set here directly) and the count of
// statements that need the Q55 part.
#include <gtest/gtest.h>

#include <string>

#include "emitter/emitter.h"
#include "multitasking/parser.hpp"
#include "multitasking/state.h"
#include "tests/unit/emitter_shared.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

using namespace mt;

namespace {

// Parses a whole program held in memory.
void compile(const std::string &source) {
  scan_test::start(source);
  mt_parse();
}

struct Refusal {
  const char *source;
  const char *message;
};

// With a start address the start and If tests run before any element (eeprom
// tests the start first, table the If block); without one, after the list.
const Refusal kInsideIf[] = {
    {"eeprom 0, (1)\n", "EEPROM cannot be used within If blocks"},
    {"eeprom (1)\n", "EEPROM cannot be used within If blocks"},
    {"eeprom 256, (1)\n", "Valid eeprom start address is 0-255"},
    {"data 0, (1, 2)\n", "EEPROM cannot be used within If blocks"},
    {"table 0, (1)\n", "TABLE cannot be used within If blocks"},
    {"table (1)\n", "TABLE cannot be used within If blocks"},
    {"table 512, (1)\n", "TABLE cannot be used within If blocks"},
};

TEST(DataStatements, RefusedInsideIfBlocks) {
  for (const Refusal &r : kInsideIf) {
    SCOPED_TRACE(r.source);
    // A refused list may have stored its elements: each case from empty images.
    reset_images_and_fixups();
    if_idx = 1;
    EXPECT_RUN_ENDS(compile(r.source), 1, scan_test::literally(r.message));
  }
}

TEST(DataStatements, StartedListRefusedBeforeItsElements) {
  // The element would be refused as a used location; the If block wins.
  compile("eeprom 0, (1)\n");
  if_idx = 1;
  EXPECT_RUN_ENDS(compile("eeprom 0, (1)\n"), 1, scan_test::literally("EEPROM cannot be used within If blocks"));
}

TEST(DataStatements, ElementRefusalWinsWithoutStartAddress) {
  compile("eeprom (1)\n");
  next_ee2 = 0;
  if_idx = 1;
  EXPECT_RUN_ENDS(compile("eeprom (2)\n"), 1, scan_test::literally("EEPROM location already used!"));
}

TEST(DataStatements, OutsideIfBlocksStoreBytes) {
  if_idx = 0;
  compile("eeprom 3, (7)\ntable 5, (9)\n");
  EXPECT_EQ(MEM2[3], 7);
  EXPECT_EQ(MEMT[5], 9);
  EXPECT_EQ(next_ee2, 4);
  EXPECT_EQ(next_table, 6);
  EXPECT_EQ(table_used, 6);
}

TEST(DataStatements, TableUsedFollowsHighestAddress) {
  compile("table 511, (1)\n");
  EXPECT_EQ(table_used, 512);
  compile("table 0, (1, 2, 3, 4, 5, 6, 7, 8, 9, 10)\n");
  EXPECT_EQ(table_used, 512);
  EXPECT_EQ(next_table, 10);
}

// Each kbin, keyin, kbled, rfin, rfout, table and tablecopy statement counts
// once, with or without a simulation file.
TEST(DataStatements, Q55StatementsCountOnceEach) {
  ASSERT_EQ(upgrade_commands, 0);
  compile(
      "kbin b1\nkeyin\nkbled 1\n"
      "rfout B.0, (1, 2, 3, 4, 5, 6, 7, 8)\n"
      "rfin C.1, b1, b2, b3, b4, b5, b6, b7, b8\n"
      "table (1, 2)\ntable 9, (3)\ntablecopy 0, 1\n");
  EXPECT_EQ(upgrade_commands, 8);
}

TEST(DataStatements, OtherStatementsDoNotCount) {
  compile("sertxd (1)\nserin B.1, N4800, b1\nreadi2c 0, (b1)\neeprom (1)\nirin C.1, b1\n");
  EXPECT_EQ(upgrade_commands, 0);
}

}  // namespace
