// korvelq33 as a child process against a chip that never answers: the
// handshake gives up after the wait of 5 to 6 seconds and the run ends with
// the error, never a success.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/chip_double_process.h"

namespace fs = std::filesystem;

namespace {

TEST(LegacyLinkProgram, SilentChipIsNotFoundAfterTheWait) {
  fs::path dir = make_temp_dir();
  RunResult r = run_program(KV_LEGACY_PROGRAM, {"-c{port}", "t.bas"}, "", dir, "open", program_test::kTimeLimitSeconds,
                            {{"t.bas", "end\n"}});
  ASSERT_EQ(program_test::run_fault(r), "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line# 0, col# 0 \n\nError: Hardware not found on " + r.port + "!\n\n");
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
  EXPECT_TRUE(r.chip_received.empty());
  // The program held the port, as the chip double saw it, from its opening
  // discard to its close: the whole wait lies in between. Neither the
  // program's start and compile nor a slow machine shorten that time, and
  // no bound is put on how much longer it may be.
  std::vector<double> held = held_seconds(r.chip_timing);
  ASSERT_EQ(held.size(), 1u) << r.chip_timing;
  EXPECT_GE(held[0], kHeldThroughAWaitSeconds);
  fs::remove_all(dir);
}

}  // namespace
