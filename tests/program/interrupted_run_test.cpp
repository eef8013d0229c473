// A run ended by SIGINT, SIGQUIT, SIGTERM, SIGHUP or SIGPIPE: the program
// puts the port's settings back, closes it and removes its working copy,
// then dies of the signal. The signal is sent at an event of the run itself
// (the chip double has seen the port opened or the download's bytes arrive,
// the working copy exists, the run waits in the working copy's open), never
// after a fixed time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/chip_double_process.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLookMs = 1;
constexpr int kRunEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};

struct InterruptCase {
  const char *name;
  const char *program;
  std::vector<std::string> switches;  // before the source's name; {port} is the double's
  const char *chip_script;            // nullptr: no port, the source is a pipe the run waits on
  std::vector<int> signals;           // sent in this order at the event
  int dies_of;
  bool started_with_sigint_ignored = false;
  // Instead of a signal: standard output is a pipe whose reader quits at the
  // event, and the run's next output raises SIGPIPE.
  bool output_reader_quits = false;
  // Without a chip script: the source is there, and the working copy's name
  // is a FIFO, whose open waits for a reader.
  bool working_copy_is_fifo = false;
};

void PrintTo(const InterruptCase &c, std::ostream *out) { *out << c.name; }

std::string signal_name(int sig) { return std::string("SIG") + sigabbrev_np(sig); }

// The name of a process's system call in progress, as /proc shows it: its
// number first, or "running".
std::string system_call_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  in >> first;
  return first;
}

// The program, started in its own folder with every run-ending signal at its
// default action (or SIGINT ignored, as a shell starts a background job), and
// standard input a pipe that stays open and empty (the displays run on).
class InterruptedRun {
 public:
  InterruptedRun(const InterruptCase &c, const std::string &port) : dir_(make_temp_dir()) {
    if (!c.chip_script && !c.working_copy_is_fifo) {
      EXPECT_EQ(mkfifo((dir_ / "prog.bas").c_str(), 0600), 0);
    } else {
      std::ofstream(dir_ / "prog.bas") << "end\n";
    }
    if (c.working_copy_is_fifo) {
      EXPECT_EQ(mkfifo((dir_ / "prog.ba~").c_str(), 0600), 0);
    }
    EXPECT_EQ(pipe(stdin_), 0);
    if (c.output_reader_quits) {
      EXPECT_EQ(pipe(stdout_), 0);
    }
    std::vector<std::string> args = {c.program};
    for (const std::string &s : c.switches) args.push_back(with_port(s, port));
    args.push_back("prog.bas");
    pid_ = fork();
    if (pid_ == 0) exec_child(args, c.started_with_sigint_ignored);
    close(stdin_[0]);
    if (stdout_[1] >= 0) close(stdout_[1]);
    deadline_ = Clock::now() + std::chrono::seconds(program_test::kTimeLimitSeconds);
  }

  ~InterruptedRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (source_writer_ >= 0) close(source_writer_);
    close(stdin_[1]);
    quit_reading_output();
    fs::remove_all(dir_);
  }

  const fs::path &dir() const { return dir_; }

  // Waits until the event has happened: true, or false when the program
  // ended first or the run's time limit passed.
  bool wait_for(const std::function<bool()> &event) {
    while (!event()) {
      if (ended() || Clock::now() > deadline_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    }
    return true;
  }

  // The source is a pipe: the run's start-up opens it, and its compile then
  // waits for text that never comes. True once this end is held open.
  bool hold_source_open() {
    source_writer_ = ::open((dir_ / "prog.bas").c_str(), O_WRONLY | O_NONBLOCK);
    return source_writer_ >= 0;
  }

  bool working_copy_exists() const { return fs::exists(dir_ / "prog.ba~"); }

  // The run waits in the open of its working copy. Where /proc does not show
  // the system call, the run has at least written its banner, just before
  // it opens its files.
  bool waits_in_open() const {
    std::string call = system_call_of(pid_);
    if (!call.empty()) return call == std::to_string(SYS_openat) || call == std::to_string(SYS_open);
    return !read_file(dir_ / ".stdout").empty();
  }

  void send(int sig) { kill(pid_, sig); }

  // The reader of standard output goes away.
  void quit_reading_output() {
    if (stdout_[0] >= 0) close(stdout_[0]);
    stdout_[0] = -1;
  }

  // Waits for the end within the run's time limit; the wait status, or -1.
  int end_status() {
    wait_for([this] { return ended(); });
    return status_;
  }

  std::string stderr_text() const { return read_file(dir_ / ".stderr"); }

 private:
  [[noreturn]] void exec_child(std::vector<std::string> &args, bool sigint_ignored) {
    if (chdir(dir_.c_str()) != 0) _exit(127);
    dup2(stdin_[0], 0);
    close(stdin_[0]);
    close(stdin_[1]);
    int out = stdout_[1] >= 0 ? stdout_[1] : ::open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    if (stdout_[0] >= 0) close(stdout_[0]);
    // SIGQUIT's default action would leave a core file.
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    for (int sig : kRunEndingSignals) signal(sig, SIG_DFL);
    if (sigint_ignored) signal(SIGINT, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }

  bool ended() {
    if (status_ >= 0) return true;
    int status;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    pid_ = -1;
    return true;
  }

  fs::path dir_;
  int stdin_[2] = {-1, -1};
  int stdout_[2] = {-1, -1};
  int source_writer_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  Clock::time_point deadline_;
};

std::vector<std::string> files_left(const fs::path &dir) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  return names;
}

// The port's settings as the chip double recorded them at a stage ("before",
// "open", "after"; its record has one "stage: settings" line each), or "".
std::string settings_at(const std::string &record, const std::string &stage) {
  std::string lines = "\n" + record, mark = "\n" + stage + ": ";
  size_t at = lines.find(mark);
  if (at == std::string::npos) return "";
  at += mark.size();
  return lines.substr(at, lines.find('\n', at) - at);
}

// The attempts at a run: a run whose program ended by itself before the
// signal came (its own wait for the chip, five seconds or so, ran out while
// the machine stalled between the chip's event and the signal) shows
// nothing and is run again. A program that does not die of the signal still
// fails: it ends by itself at every attempt.
constexpr int kAttempts = 3;

// One run of the case; *ended_by_itself tells whether the program exited
// before the signal could end it, which the last attempt reports as a fault.
void interrupt_once(const InterruptCase &c, bool last_attempt, bool *ended_by_itself) {
  *ended_by_itself = false;
  ChipDoubleProcess chip;
  if (c.chip_script) {
    std::string error;
    ASSERT_TRUE(chip.start(c.chip_script, &error)) << error;
  }
  InterruptedRun run(c, chip.port());
  if (c.chip_script) {
    ASSERT_TRUE(run.wait_for([&] { return chip.done(); })) << "the run ended or stalled before the chip's event\n"
                                                          << run.stderr_text();
  } else if (c.working_copy_is_fifo) {
    ASSERT_TRUE(run.wait_for([&] { return run.waits_in_open(); })) << run.stderr_text();
  } else {
    ASSERT_TRUE(run.wait_for([&] { return run.hold_source_open(); })) << run.stderr_text();
    ASSERT_TRUE(run.wait_for([&] { return run.working_copy_exists(); })) << run.stderr_text();
  }
  for (int sig : c.signals) run.send(sig);
  if (c.output_reader_quits) run.quit_reading_output();
  int status = run.end_status();
  ASSERT_NE(status, -1) << "no end within the time limit";
  if (WIFEXITED(status) && !last_attempt) {
    *ended_by_itself = true;
    return;
  }
  ASSERT_TRUE(WIFSIGNALED(status)) << "ended with status " << WEXITSTATUS(status) << "\n" << run.stderr_text();
  EXPECT_EQ(signal_name(WTERMSIG(status)), signal_name(c.dies_of));
  if (c.working_copy_is_fifo) {
    // The FIFO is not the run's: it stays.
    struct stat st {};
    EXPECT_EQ(lstat((run.dir() / "prog.ba~").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  } else {
    std::vector<std::string> left = files_left(run.dir());
    EXPECT_EQ(std::count(left.begin(), left.end(), "prog.ba~"), 0) << "the working copy is left";
  }
  if (c.chip_script) {
    chip.finish();
    const std::string &record = chip.settings();
    // The run had the port in its own settings when the signal came.
    ASSERT_NE(settings_at(record, "open"), "") << record;
    EXPECT_NE(settings_at(record, "open"), settings_at(record, "before")) << record;
    EXPECT_EQ(settings_at(record, "after"), "restored") << record;
  }
}

class Interrupted : public testing::TestWithParam<InterruptCase> {};

TEST_P(Interrupted, PortAndFolderAreLeftAsFound) {
  bool ended_by_itself = true;
  for (int attempt = 1; attempt <= kAttempts && ended_by_itself; attempt++) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    interrupt_once(GetParam(), attempt == kAttempts, &ended_by_itself);
    if (HasFatalFailure()) return;
  }
}

// Download: the chip answers, echoes a few bytes of the first page and then
// stops, so the run waits for an echo. Each generation takes its own number
// of bytes before the first echoed one (multitasking 2, extended 3, legacy 1).
// Handshake: the chip never answers, the run holds the break and waits.
// Displays: the port is open (the double has seen the run's discard of its
// input) and the run waits for Enter. Compile: the source is a pipe with no
// text yet, the working copy exists, no port is open.
const InterruptCase kCases[] = {
    {"DownloadMultitasking", KV_PROGRAM, {"-c{port}"}, "open; send A5 DA; echo after=2 mute=3; wait 6", {SIGINT},
     SIGINT},
    {"DownloadExtended", KV_PROGRAM_Q74, {"-c{port}"}, "open; send A5 B0; echo after=3 mute=3; wait 7", {SIGTERM},
     SIGTERM},
    {"DownloadLegacy", KV_LEGACY_PROGRAM, {"-c{port}"}, "open; send A5 9A; echo after=1 mute=3; wait 5", {SIGHUP},
     SIGHUP},
    {"DownloadLegacySigint", KV_LEGACY_PROGRAM, {"-c{port}"}, "open; send A5 9A; echo after=1 mute=3; wait 5",
     {SIGINT}, SIGINT},
    {"HandshakeWait", KV_PROGRAM, {"-c{port}"}, "open", {SIGINT}, SIGINT},
    // Started in the background: SIGINT stays ignored, SIGTERM still ends the run.
    {"SigintIgnoredFromTheStart", KV_PROGRAM, {"-c{port}"}, "open; send A5 DA; echo after=2 mute=3; wait 6",
     {SIGINT, SIGTERM}, SIGTERM, true},
    {"DebugDisplayMultitasking", KV_PROGRAM, {"-s", "-d", "-c{port}"}, "open", {SIGINT}, SIGINT},
    {"DebugDisplayExtended", KV_PROGRAM_Q74, {"-s", "-d", "-c{port}"}, "open", {SIGHUP}, SIGHUP},
    {"DebugDisplayLegacy", KV_LEGACY_PROGRAM, {"-s", "-d", "-c{port}"}, "open", {SIGTERM}, SIGTERM},
    // The port closed after the download and opened again for the display.
    {"DebugDisplayAfterDownload", KV_PROGRAM, {"-d", "-c{port}"}, "open; send A5 DA; echo after=2; open", {SIGINT},
     SIGINT},
    {"TerminalMultitasking", KV_PROGRAM, {"-s", "-t", "-c{port}"}, "open", {SIGTERM}, SIGTERM},
    {"TerminalLegacy", KV_LEGACY_PROGRAM, {"-s", "-t", "-c{port}"}, "open", {SIGINT}, SIGINT},
    {"CompileMultitasking", KV_PROGRAM, {"-s"}, nullptr, {SIGINT}, SIGINT},
    {"CompileExtended", KV_PROGRAM_Q74, {"-s"}, nullptr, {SIGTERM}, SIGTERM},
    {"CompileLegacy", KV_LEGACY_PROGRAM, {"-s"}, nullptr, {SIGHUP}, SIGHUP},
    // Ctrl-\ and a reader of the output that went away, during the echo wait.
    {"DownloadMultitaskingSigquit", KV_PROGRAM, {"-c{port}"}, "open; send A5 DA; echo after=2 mute=3; wait 6",
     {SIGQUIT}, SIGQUIT},
    {"DownloadExtendedSigpipe", KV_PROGRAM_Q74, {"-c{port}"}, "open; send A5 B0; echo after=3 mute=3; wait 7",
     {SIGPIPE}, SIGPIPE},
    {"DownloadLegacySigquit", KV_LEGACY_PROGRAM, {"-c{port}"}, "open; send A5 9A; echo after=1 mute=3; wait 5",
     {SIGQUIT}, SIGQUIT},
    // The output is a pipe whose reader quits: the run's next output (its
    // report when the echo does not come) raises SIGPIPE.
    {"DownloadOutputReaderQuits", KV_PROGRAM, {"-c{port}"}, "open; send A5 DA; echo after=2 mute=3; wait 6", {},
     SIGPIPE, false, true},
    // A FIFO named as the working copy: the open waits, and a signal still
    // ends the run.
    {"WorkingCopyOpenWaits", KV_PROGRAM, {"-s"}, nullptr, {SIGTERM}, SIGTERM, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Runs, Interrupted, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<InterruptCase> &info) { return info.param.name; });

}  // namespace
