// korvelq33 as a child process against a chip that never answers: the
// handshake gives up after the wait of 5 to 6 seconds and the run ends with
// the error, never a success.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/program_run.h"

namespace fs = std::filesystem;

namespace {

TEST(LegacyLinkProgram, SilentChipIsNotFoundAfterTheWait) {
  fs::path dir = make_temp_dir();
  auto start = std::chrono::steady_clock::now();
  RunResult r = run_program(KV_LEGACY_PROGRAM, {"-c{port}", "t.bas"}, "", dir, "open", program_test::kTimeLimitSeconds,
                            {{"t.bas", "end\n"}});
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(program_test::run_fault(r), "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line# 0, col# 0 \n\nError: Hardware not found on " + r.port + "!\n\n");
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
  EXPECT_TRUE(r.chip_received.empty());
  // 5 to 6 seconds of waiting, and the compile and the chip double's start
  // around them.
  EXPECT_GE(seconds, 5.0);
  EXPECT_LT(seconds, 8.0);
  fs::remove_all(dir);
}

}  // namespace
