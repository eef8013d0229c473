/*
 * Runs the chip double as a child process and collects what it records. start makes a temporary
 * folder for the received, settings and timing files, forks and execs the double with its standard
 * output on a pipe, and takes the pipe's first line as the port path. done reads further output
 * looking for "done". finish sends SIGTERM, waits for the child, reads the three files and removes
 * the folder. The destructor calls finish, so the child is stopped even if a test never calls it.
 */
#include "tests/tools/chip_double_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

ChipDoubleProcess::~ChipDoubleProcess() { finish(); }

bool ChipDoubleProcess::start(const std::string &script, std::string *error) {
  std::string tmpl = (fs::temp_directory_path() / "korvel-chip-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    *error = "mkdtemp failed";
    return false;
  }
  dir_ = tmpl;
  std::string received = dir_ + "/received", settings = dir_ + "/settings", timing = dir_ + "/timing";
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    *error = "pipe failed";
    return false;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipe_fds[1], 1);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execl(KV_CHIP_DOUBLE, KV_CHIP_DOUBLE, "--received", received.c_str(), "--settings", settings.c_str(),
          "--timing", timing.c_str(), script.c_str(), nullptr);
    // If exec fails the child exits with 127. The parent then sees end of file with no line, and
    // start fails.
    _exit(127);
  }
  close(pipe_fds[1]);
  out_ = pipe_fds[0];
  // The first line is the port; a double that cannot run its script ends
  // without one.
  while (pending_.find('\n') == std::string::npos) {
    char buffer[256];
    ssize_t n = read(out_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending_.append(buffer, static_cast<size_t>(n));
  }
  size_t eol = pending_.find('\n');
  if (eol == std::string::npos) {
    *error = "the chip double did not start (bad script?)";
    finish();
    return false;
  }
  // Output after the port line stays in pending_, so done can find a "done" that arrived in the
  // same read.
  port_ = pending_.substr(0, eol);
  pending_.erase(0, eol + 1);
  return true;
}

bool ChipDoubleProcess::done(int wait_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  // A wait_ms of 0 polls once without blocking. The loop ends at end of file, on a time-out or on
  // an error, and done_ stays true once it is set.
  while (!done_ && out_ >= 0) {
    if (pending_.find("done\n") != std::string::npos) {
      done_ = true;
      break;
    }
    long left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    struct pollfd p = {out_, POLLIN, 0};
    if (poll(&p, 1, left > 0 ? static_cast<int>(left) : 0) <= 0) break;
    char buffer[256];
    ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) break;
    pending_.append(buffer, static_cast<size_t>(n));
  }
  return done_;
}

std::string ChipDoubleProcess::finish() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (out_ >= 0) close(out_);
  out_ = -1;
  std::string bytes;
  // dir_ is empty when start made no folder or finish has already run. A second finish then
  // returns "" and keeps the earlier settings_ and timing_.
  if (!dir_.empty()) {
    bytes = read_file(dir_ + "/received");
    settings_ = read_file(dir_ + "/settings");
    timing_ = read_file(dir_ + "/timing");
    fs::remove_all(dir_);
    dir_.clear();
  }
  return bytes;
}

std::vector<double> held_seconds(const std::string &timing) {
  std::vector<double> held;
  std::istringstream in(timing);
  for (std::string line; std::getline(in, line);) {
    double seconds = 0;
    // Lines other than "held S", such as "echoes N seconds S", do not match and are skipped.
    if (sscanf(line.c_str(), "held %lf", &seconds) == 1) held.push_back(seconds);
  }
  return held;
}
