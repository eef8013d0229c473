// The wrap-up's side files: a write that fails (a full disk) ends the run
// with the system error instead of passing for success.
#include <gtest/gtest.h>

#include <cstdio>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/globals.h"
#include "tests/unit/run_ends.h"

namespace {

class WrapUpFullDisk : public EmitterTest, public testing::WithParamInterface<FullDisk> {};

TEST_P(WrapUpFullDisk, WriteFailureEndsTheRun) {
  open_side_files(GetParam());
  LINE[22] = 1;
  EXPECT_RUN_ENDS(wrap_up(), 1, full_disk_report(GetParam()));
}

// The simulation file's records are buffered: its failure shows at the close.
INSTANTIATE_TEST_SUITE_P(SideFiles, WrapUpFullDisk, testing::ValuesIn(kFullDisks), full_disk_name);

}  // namespace
