#include "tests/e2e/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/tools/chip_double_process.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

namespace {

// Waits for the child, killing it when the time is up. With a chip double,
// standard input is a pipe that receives its text once the double has run
// its whole script (so a display sees Enter only after the chip's data).
int wait_with_timeout(pid_t pid, int timeout_seconds, ChipDoubleProcess *chip, int stdin_pipe,
                      const std::string &stdin_text) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (stdin_pipe >= 0 && chip->done()) {
      if (!stdin_text.empty() && write(stdin_pipe, stdin_text.data(), stdin_text.size()) < 0) {
        // The program has already ended; its status tells the rest.
      }
      close(stdin_pipe);
      stdin_pipe = -1;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      if (stdin_pipe >= 0) close(stdin_pipe);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (stdin_pipe >= 0) close(stdin_pipe);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Starts the program in `dir` with its standard streams on the files (or
// standard input on the pipe). posix_spawn, not fork: a fork copies the
// whole address space of the test process, which in a sanitizer build is
// large, for every program a test starts.
pid_t spawn_in(const fs::path &dir, const fs::path &program, std::vector<std::string> &args, const int stdin_pipe[2],
               const fs::path &in_path, const fs::path &out_path, const fs::path &err_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  if (stdin_pipe[0] >= 0)
    posix_spawn_file_actions_adddup2(&actions, stdin_pipe[0], 0);
  else
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (stdin_pipe[1] >= 0) posix_spawn_file_actions_addclose(&actions, stdin_pipe[1]);
  std::string prog = program.string();
  std::vector<char *> argv;
  argv.push_back(prog.data());
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int failed = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + prog + ": " + strerror(failed));
  return pid;
}

}  // namespace

std::string with_port(std::string text, const std::string &port) {
  if (port.empty()) return text;
  for (size_t at; (at = text.find("{port}")) != std::string::npos;) text.replace(at, 6, port);
  return text;
}

fs::path make_temp_dir() {
  std::string tmpl = (fs::temp_directory_path() / "korvel-e2e-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}

RunResult run_program(const fs::path &program, const std::vector<std::string> &args,
                      const std::string &stdin_text, const fs::path &dir,
                      const std::string &chip_script, int timeout_seconds, const InputFiles &inputs) {
  RunResult result;
  ChipDoubleProcess chip;
  std::vector<std::string> copies = args;
  int stdin_pipe[2] = {-1, -1};
  if (!chip_script.empty()) {
    std::string error;
    if (!chip.start(chip_script, &error)) throw std::runtime_error(error);
    result.port = chip.port();
    for (auto &a : copies) a = with_port(a, result.port);
    if (pipe(stdin_pipe) != 0) throw std::runtime_error("pipe failed");
    signal(SIGPIPE, SIG_IGN);
  }
  for (const auto &[name, content] : inputs) {
    fs::path p = dir / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << with_port(content, result.port);
  }
  fs::path in_path = dir / ".stdin", out_path = dir / ".stdout", err_path = dir / ".stderr";
  std::ofstream(in_path, std::ios::binary) << stdin_text;
  pid_t pid = spawn_in(dir, program, copies, stdin_pipe, in_path, out_path, err_path);
  if (stdin_pipe[0] >= 0) close(stdin_pipe[0]);
  result.status = wait_with_timeout(pid, timeout_seconds, &chip, stdin_pipe[1], stdin_text);
  if (!chip_script.empty()) {
    result.chip_received = chip.finish();
    result.chip_settings = chip.settings();
    result.chip_timing = chip.timing();
  }
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  fs::remove(in_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return result;
}
