// The end of a run as the process sees it: an error ends the program through
// its top level with status 1, its report written to the error report file
// and the file closed, the other side files closed, and the working copy
// removed. One run of each generation, each in a child process of its own
// (a death test), as the program runs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chips/extended/q74.h"
#include "chips/legacy/q33.h"
#include "chips/multitasking/q54.h"
#include "tests/tools/read_file.h"

namespace {

namespace fs = std::filesystem;

struct GenerationRun {
  const char *name;
  void (*run)(int argc, char **argv);
};

const GenerationRun kRuns[] = {
    {"Multitasking", [](int argc, char **argv) { run_multitask(q54, argc, argv); }},
    {"Extended", [](int argc, char **argv) { run_extended(q74, argc, argv); }},
    {"Legacy", [](int argc, char **argv) { run_legacy(q33, argc, argv); }},
};

class RunExit : public testing::TestWithParam<GenerationRun> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kv_run_exit_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The program's run on a source of its own, with the switches.
  void run(const std::string &source, std::vector<std::string> args) {
    std::ofstream(dir_ / "prog.bas") << source;
    args.insert(args.begin(), "prog");
    args.push_back((dir_ / "prog.bas").string());
    std::vector<char *> argv;
    for (std::string &arg : args) argv.push_back(arg.data());
    GetParam().run(static_cast<int>(argv.size()), argv.data());
  }

  fs::path dir_;
};

TEST_P(RunExit, AnErrorEndsTheProcessWithItsFilesClosed) {
  EXPECT_EXIT(run("end\ngoto nowhere\nend\n", {"-s", "-o"}), testing::ExitedWithCode(1),
              "^line# 2, col# 5\n\nError: Label not defined - nowhere\n\n$");
  EXPECT_EQ(read_file(dir_ / "prog.err"), "line# 2, col# 5 Error: Label not defined - nowhere\n\n");
  EXPECT_TRUE(fs::exists(dir_ / "prog.obj"));
  EXPECT_FALSE(fs::exists(dir_ / "prog.ba~"));
}

INSTANTIATE_TEST_SUITE_P(Generations, RunExit, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<GenerationRun> &info) { return info.param.name; });

}  // namespace
