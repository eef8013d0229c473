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

}  // namespace
