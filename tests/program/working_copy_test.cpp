// The working copy beside the source. Two runs on one source at once: the
// run that holds the working copy compiles as it would alone; the other ends
// at once with status 1 and says so on standard error, touching none of the
// first run's files. A run killed with SIGKILL holds nothing: the next run
// compiles. A name that is not a plain file is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::kTimeLimitSeconds;
using program_test::run_fault;

namespace {

constexpr int kPairs = 10;
constexpr int kDelayStepMs = 7;  // the second run of pair i starts i steps after the first
constexpr int kLookMs = 1;

struct ProgramCase {
  const char *name;
  const char *program;
  const char *pin;
  int statements;  // as many as the chip's memory takes
};

void PrintTo(const ProgramCase &c, std::ostream *out) { *out << c.name; }

const ProgramCase kPrograms[] = {
    {"multitasking", KV_PROGRAM, "B.1", 300},
    {"extended", KV_PROGRAM_Q74, "B.1", 300},
    {"legacy", KV_LEGACY_PROGRAM, "1", 40},
};

std::string in_use_message(const std::string &source) {
  return "BASIC source file '" + source + "' is being compiled by another run: its working copy '" +
         source.substr(0, source.rfind('.')) + ".ba~' is in use!\n";
}

// 200,000 symbol definitions and some statements: long enough that a second
// run starts while the first is busy.
std::string big_source(const ProgramCase &c) {
  std::ostringstream out;
  for (int i = 0; i < 200'000; i++) out << "symbol s" << i << " = b" << i % 14 << "\n";
  out << "main:\n";
  for (int i = 0; i < c.statements; i++) out << "high " << c.pin << "\npause 10\n";
  out << "goto main\n";
  return out.str();
}

class Folder {
 public:
  Folder() : dir_(make_temp_dir()) {}
  ~Folder() { fs::remove_all(dir_); }
  const fs::path &dir() const { return dir_; }
  void write(const std::string &name, const std::string &text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

 private:
  fs::path dir_;
};

// `program -s SOURCE` in a folder of its own beside the source's, so that
// the two runs of a pair keep their captured streams apart.
RunResult compile(const ProgramCase &c, const fs::path &source) {
  Folder own;
  return run_program(c.program, {"-s", source.string()}, "", own.dir(), "", kTimeLimitSeconds);
}

void expect_alone_or_refused(const RunResult &r, const RunResult &alone, const std::string &source) {
  ASSERT_EQ(run_fault(r), "");
  if (r.status == 0) {
    EXPECT_EQ(r.out, alone.out);
    EXPECT_EQ(r.err, alone.err);
  } else {
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.err, in_use_message(source));
  }
}

class ConcurrentRuns : public testing::TestWithParam<ProgramCase> {};

// Ten pairs, the second run started 0 to 63 ms after the first: each run
// ends as the run alone does, or is refused; one of each pair compiles.
TEST_P(ConcurrentRuns, EachRunCompilesAloneOrIsRefused) {
  const ProgramCase &c = GetParam();
  Folder src;
  src.write("p.bas", big_source(c));
  fs::path source = src.dir() / "p.bas";
  RunResult alone = compile(c, source);
  ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
  for (int pair = 0; pair < kPairs; pair++) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    RunResult first, second;
    std::thread starter([&] { first = compile(c, source); });
    std::this_thread::sleep_for(std::chrono::milliseconds(pair * kDelayStepMs));
    second = compile(c, source);
    starter.join();
    expect_alone_or_refused(first, alone, source.string());
    expect_alone_or_refused(second, alone, source.string());
    EXPECT_TRUE(first.status == 0 || second.status == 0);
    EXPECT_FALSE(fs::exists(src.dir() / "p.ba~")) << "working copy left behind";
    EXPECT_EQ(read_file(src.dir() / "p.err"), "") << "the error file of a clean compile";
  }
}

// The working copy locked by another (here this test): the run touches
// neither it nor the error file. Once the lock is gone, the run claims the
// stale copy, compiles and removes it.
TEST_P(ConcurrentRuns, WorkingCopyInUseIsLeftAlone) {
  const ProgramCase &c = GetParam();
  Folder src;
  src.write("p.bas", "main:\nhigh " + std::string(c.pin) + "\ngoto main\n");
  src.write("p.ba~", "the other run's copy\n");
  src.write("p.err", "the other run's report\n");
  int held = open((src.dir() / "p.ba~").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  RunResult refused = run_program(c.program, {"-s", "p.bas"}, "", src.dir(), "", kTimeLimitSeconds);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, in_use_message("p.bas"));
  EXPECT_EQ(read_file(src.dir() / "p.ba~"), "the other run's copy\n");
  EXPECT_EQ(read_file(src.dir() / "p.err"), "the other run's report\n");
  close(held);
  RunResult after = run_program(c.program, {"-s", "p.bas"}, "", src.dir(), "", kTimeLimitSeconds);
  EXPECT_EQ(after.status, 0) << after.out << after.err;
  EXPECT_NE(after.out.find("Compiled successfully."), std::string::npos) << after.out;
  EXPECT_FALSE(fs::exists(src.dir() / "p.ba~"));
  EXPECT_EQ(read_file(src.dir() / "p.err"), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, ConcurrentRuns, testing::ValuesIn(kPrograms));

// A run that waits for its source to come through a pipe, so that it holds
// the working copy for as long as the test keeps the pipe's end open.
class HoldingRun {
 public:
  explicit HoldingRun(const fs::path &dir) : dir_(dir) {
    EXPECT_EQ(mkfifo((dir / "p.bas").c_str(), 0600), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = KV_PROGRAM, s = "-s", name = "p.bas";
    char *argv[] = {program.data(), s.data(), name.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~HoldingRun() {
    if (writer_ >= 0) close(writer_);
    if (pid_ > 0) kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
  }

  // Opens the pipe's end, then waits until the run has its error file open,
  // which it does once the working copy is its own.
  bool holds_working_copy() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds);
    while (writer_ < 0 || !fs::exists(dir_ / "p.err")) {
      if (writer_ < 0) writer_ = open((dir_ / "p.bas").c_str(), O_WRONLY | O_NONBLOCK);
      if (std::chrono::steady_clock::now() > deadline || waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    }
    return true;
  }

  // SIGKILL, which no clean-up sees.
  void kill_it() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  int writer_ = -1;
};

TEST(ConcurrentRunsKilled, RunKilledWhileItHoldsTheWorkingCopyHoldsNothing) {
  Folder src;
  HoldingRun holder(src.dir());
  ASSERT_TRUE(holder.holds_working_copy());
  RunResult refused = run_program(KV_PROGRAM, {"-s", "p.bas"}, "", src.dir(), "", kTimeLimitSeconds);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, in_use_message("p.bas"));
  holder.kill_it();
  ASSERT_TRUE(fs::exists(src.dir() / "p.ba~")) << "a killed run leaves its working copy";
  fs::remove(src.dir() / "p.bas");
  src.write("p.bas", "main:\nhigh B.1\ngoto main\n");
  RunResult after = run_program(KV_PROGRAM, {"-s", "p.bas"}, "", src.dir(), "", kTimeLimitSeconds);
  EXPECT_EQ(after.status, 0) << after.out << after.err;
  EXPECT_EQ(after.out, program_test::compiled(7));
  EXPECT_FALSE(fs::exists(src.dir() / "p.ba~"));
}

// Written to and read back, a device would give back nothing, which would
// compile as an empty program.
TEST(WorkingCopy, NameThatIsNotAPlainFileIsRefused) {
  Folder src;
  src.write("p.bas", "main:\nhigh B.1\ngoto main\n");
  fs::create_symlink("/dev/null", src.dir() / "p.ba~");
  RunResult r = run_program(KV_PROGRAM, {"-s", "p.bas"}, "", src.dir(), "", kTimeLimitSeconds);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, program_test::failed());
  EXPECT_NE(r.err.find("Error: Can't open ba~ file 'p.ba~'!"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_symlink(src.dir() / "p.ba~")) << "the name is not the run's to remove";
}

}  // namespace
