// The wrap-up's side files: a write that fails (a full disk) ends the run
// with the system error instead of passing for success.
#include <gtest/gtest.h>

#include <cstdio>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/globals.h"

namespace {

// Each side file in turn on a full disk, the others on /dev/null.
struct FullDisk {
  const char *name;
  FILE **full;
  const char *message;
};

class WrapUpFullDisk : public EmitterTest, public testing::WithParamInterface<FullDisk> {};

TEST_P(WrapUpFullDisk, WriteFailureEndsTheRun) {
  use_obj_file = use_lst_file = use_ofp_file = 1;
  for (FILE **f : {&obj, &eee, &lst, &ofp})
    *f = fopen(f == GetParam().full ? "/dev/full" : "/dev/null", "wb");
  LINE[22] = 1;
  EXPECT_EXIT(wrap_up(), testing::ExitedWithCode(1), std::string(GetParam().message) + " \\(err=28: ");
}

// The simulation file's records are buffered: its failure shows at the close.
INSTANTIATE_TEST_SUITE_P(
    SideFiles, WrapUpFullDisk,
    testing::Values(FullDisk{"object", &obj, "Can't write to object file !"},
                    FullDisk{"eeprom", &eee, "Can't write to eeprom file !"},
                    FullDisk{"list", &lst, "Can't write to list file !"},
                    FullDisk{"simulation", &ofp, "Can't write to simulation file !"}),
    [](const testing::TestParamInfo<FullDisk> &info) { return std::string(info.param.name); });

}  // namespace
