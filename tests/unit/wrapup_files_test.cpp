// The wrap-up's side files: a write that fails (a full disk) ends the run
// with the system error instead of passing for success.
#include <gtest/gtest.h>

#include <cstdio>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/globals.h"

namespace {

class WrapUpFiles : public EmitterTest {};

TEST_F(WrapUpFiles, ObjectFileOnAFullDiskIsReported) {
  use_obj_file = 1;
  obj = fopen("/dev/full", "wb");
  eee = fopen("/dev/null", "wb");
  ASSERT_NE(obj, nullptr);
  EXPECT_EXIT(wrap_up(), testing::ExitedWithCode(1), "Can't write to object file ! \\(err=28: ");
}

TEST_F(WrapUpFiles, ListFileOnAFullDiskIsReported) {
  use_lst_file = 1;
  lst = fopen("/dev/full", "wb");
  LINE[22] = 1;
  ASSERT_NE(lst, nullptr);
  EXPECT_EXIT(wrap_up(), testing::ExitedWithCode(1), "Can't write to list file ! \\(err=28: ");
}

TEST_F(WrapUpFiles, EepromFileOnAFullDiskIsReported) {
  use_obj_file = 1;
  obj = fopen("/dev/null", "wb");
  eee = fopen("/dev/full", "wb");
  ASSERT_NE(eee, nullptr);
  EXPECT_EXIT(wrap_up(), testing::ExitedWithCode(1), "Can't write to eeprom file ! \\(err=28: ");
}

// The simulation file's records are buffered: the failure shows at the close.
TEST_F(WrapUpFiles, SimulationFileOnAFullDiskIsReported) {
  use_ofp_file = 1;
  ofp = fopen("/dev/full", "w");
  ASSERT_NE(ofp, nullptr);
  EXPECT_EXIT(wrap_up(), testing::ExitedWithCode(1), "Can't write to simulation file ! \\(err=28: ");
}

}  // namespace
