// A source must never be overwritten by one of its own derived files, also
// when the derived name is a link to the source.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/driver.h"
#include "tests/unit/run_ends.h"

namespace fs = std::filesystem;

namespace {

struct LinkedName {
  const char *link;      // derived file made a link to the source
  const char *switches;  // the switch that makes the run write it
  const char *ext;
};

class SelfOverwrite : public testing::TestWithParam<LinkedName> {};

TEST_P(SelfOverwrite, LinkToTheSourceIsRefusedBeforeAnyWrite) {
  const LinkedName &c = GetParam();
  fs::path dir = fs::temp_directory_path() / ("kv_self_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  std::ofstream("p.bas") << "high B.1\n";
  fs::create_symlink("p.bas", c.link);
  std::vector<std::string> args = {"korvelq54", c.switches, "p.bas"};
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  std::string message = std::string("BASIC source file 'p.bas' would be overwritten by its own \\") +
                        c.ext + " file!";
  EXPECT_RUN_ENDS(init(static_cast<int>(argv.size()), argv.data()), 1, message);
  EXPECT_EQ(fs::file_size("p.bas"), 9u);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Links, SelfOverwrite,
                         testing::Values(LinkedName{"p.err", "-s", ".err"},
                                         LinkedName{"p.ba~", "-s", ".ba~"},
                                         LinkedName{"p.obj", "-o", ".obj"},
                                         LinkedName{"p.sim", "-m", ".sim"},
                                         LinkedName{"p.kvb", "-b", ".kvb"},
                                         LinkedName{"p.lst", "-l", ".lst"}));

}  // namespace
