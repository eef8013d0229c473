/*
 * FakeChip plays the chip's side of the link against the FakeClock. Bytes it sends wait in
 * pending_ until the clock reaches their time, then move to incoming_, which read_bytes serves;
 * scripted chunks are taken only once incoming_ is empty. Turning the break on schedules the stray
 * bytes and 0xA5, turning it off marks the handshake's end and schedules the firmware byte, and
 * write_byte echoes bytes past the first not_echoed after that end. run_child forks, and in the
 * child run_in_child installs the fakes as serial_port and link_clock; the parent collects exit
 * status, both streams, error file and received bytes.
 */
#include "tests/tools/link_fakes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/diag.h"
#include "frontend/globals.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

void FakeChip::event(const std::string &what) {
  events.push_back(what);
  on_event(what);
}

int FakeChip::open(const char *path) {
  event(std::string("open ") + path);
  if (open_errno) {
    errno = open_errno;
    return -1;
  }
  is_open = true;
  return 5;
}

bool FakeChip::configure(int baud) {
  configures_++;
  event("configure " + std::to_string(baud));
  // With configure_fails_at 0 every call fails; otherwise only the n-th, counted from 1.
  if (configure_fails && (configure_fails_at == 0 || configure_fails_at == configures_)) {
    errno = EINVAL;
    return false;
  }
  return true;
}

bool FakeChip::flush_input() {
  event("flush");
  // flushes_ is at least 1 after the increment, so flush_fails_at 0 never fails; a flush drops
  // delivered bytes but not scheduled ones.
  if (++flushes_ == flush_fails_at) {
    errno = EIO;
    return false;
  }
  incoming_.clear();
  return true;
}

bool FakeChip::set_break(bool on) {
  event(on ? "break on" : "break off");
  break_on_ = on;
  if (on) {
    std::vector<uint8_t> answer = stray;
    answer.push_back(0xA5);
    if (answers) schedule(clock_.now_ms + answer_after_ms, answer);
  } else {
    // Echo numbering starts here: if received holds 3 bytes now, the next write gives
    // after_handshake 0, and with not_echoed 2 the third byte after the break gets echo 0.
    handshake_end_ = received.size();
    if (firmware >= 0) schedule(clock_.now_ms + firmware_after_ms, {static_cast<uint8_t>(firmware)});
  }
  return true;
}

void FakeChip::schedule(long long at_ms, std::vector<uint8_t> bytes) { pending_.push_back({at_ms, bytes}); }

void FakeChip::deliver_due() {
  // k advances only when nothing was erased, since erase shifts the next entry into slot k.
  for (size_t k = 0; k < pending_.size();) {
    if (pending_[k].at_ms <= clock_.now_ms) {
      incoming_.insert(incoming_.end(), pending_[k].bytes.begin(), pending_[k].bytes.end());
      pending_.erase(pending_.begin() + static_cast<long>(k));
    } else {
      k++;
    }
  }
}

int FakeChip::read_bytes(uint8_t *buffer, int max) {
  // Decided before reads++, so read_fails_after 2 lets reads 0 and 1 succeed and fails the third.
  bool fails = next_read_fails();
  reads++;
  if (fails) {
    errno = EIO;
    return -1;
  }
  deliver_due();
  if (incoming_.empty() && !chunks.empty()) {
    std::vector<uint8_t> chunk = chunks.front();
    chunks.pop_front();
    incoming_.insert(incoming_.end(), chunk.begin(), chunk.end());  // a longer chunk spans reads
  }
  int n = 0;
  while (n < max && !incoming_.empty()) {
    buffer[n++] = incoming_.front();
    incoming_.pop_front();
  }
  // As a non-blocking read leaves it: a report that is no system-call
  // failure must not show this number.
  if (n == 0) errno = EAGAIN;
  return n;
}

bool FakeChip::wait_readable(int timeout_ms) {
  waits++;
  long long until = clock_.now_ms + timeout_ms;
  for (;;) {
    deliver_due();
    // A coming read failure counts as readable so the link's read meets it; any chunk counts, even
    // an empty one.
    if (!incoming_.empty() || !chunks.empty() || next_read_fails()) return true;
    long long next = until;
    for (const Pending &p : pending_) next = std::min(next, p.at_ms);
    // The clock jumps, never backwards, to the earliest scheduled byte or the deadline: now 1000,
    // time-out 50, a byte due at 1020 moves it to 1020 and delivers; with none due it moves to
    // 1050 and returns false.
    clock_.now_ms = std::max(clock_.now_ms, next);
    if (next >= until) {
      deliver_due();
      return !incoming_.empty();
    }
  }
}

int FakeChip::write_byte(uint8_t byte) {
  // Checked before the refusal, so at the same byte number the failure wins.
  if (write_fails_at >= 0 && static_cast<long>(received.size()) == write_fails_at) {
    errno = EIO;
    return -1;
  }
  if (static_cast<long>(received.size()) == would_block_at &&
      (would_block_times < 0 || refusals_ < would_block_times)) {
    if (refusals_++ == 0) first_refusal_ms = clock_.now_ms;
    errno = EAGAIN;
    return 0;
  }
  received.push_back(byte);
  written_ms.push_back(clock_.now_ms);
  // Bytes written during the break are recorded but never echoed.
  if (break_on_) return 1;
  long after_handshake = static_cast<long>(received.size() - handshake_end_) - 1;
  if (after_handshake < not_echoed) return 1;
  // Muted bytes still use an echo number, which corrupt_at and silent_from count.
  long e = echoes_++;
  if (silent_from >= 0 && e >= silent_from) return 1;
  uint8_t echo = e == corrupt_at ? corrupt_to : byte;
  if (echo_after_ms > 0)
    schedule(clock_.now_ms + echo_after_ms, {echo});
  else
    incoming_.push_back(echo);
  return 1;
}

bool FakeChip::drain() {
  event("drain");
  if (drain_fails) errno = EIO;
  return !drain_fails;
}

void FakeChip::close() {
  event("close");
  is_open = false;
}

namespace {

FakeChip *child_chip = nullptr;
std::string child_received_path;

// Run at the child's exit, so received bytes reach the parent even when the link ends the run with
// exit.
void save_received() {
  if (!child_chip) return;
  std::ofstream out(child_received_path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(child_chip->received.data()),
            static_cast<std::streamsize>(child_chip->received.size()));
}

void redirect(int fd, const fs::path &path) {
  FILE *f = fopen(path.c_str(), "w");
  // _exit ends the child without running atexit handlers or flushing stdio buffers copied from the
  // parent.
  if (!f) _exit(126);
  dup2(fileno(f), fd);
  fclose(f);
}

ChildRun run_child(FakeChip *chip, const std::function<void()> &body) {
  std::string tmpl = (fs::temp_directory_path() / "korvel-link-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) abort();
  fs::path dir = tmpl;
  fs::path out = dir / "out", err = dir / "err", recv = dir / "received", errfile = dir / "errfile";
  // Unflushed output would otherwise be written by both processes.
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    // A child that hangs is ended by SIGALRM, reported as 128 plus the signal number.
    alarm(60);
    redirect(1, out);
    redirect(2, err);
    child_chip = chip;
    child_received_path = recv.string();
    atexit(save_received);
    oferr = fopen(errfile.c_str(), "w");
    // The child's top level: a run-ending error ends the child with its status.
    exit(status_of_run(body));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ChildRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = read_file(out);
  run.err = read_file(err);
  std::string r = read_file(recv);
  run.received.assign(r.begin(), r.end());
  run.errfile = read_file(errfile);
  fs::remove_all(dir);
  return run;
}

}  // namespace

ChildRun run_in_child(FakeChip &chip, FakeClock &clock, const std::function<void()> &body) {
  return run_child(&chip, [&] {
    serial_port = &chip;
    link_clock = &clock;
    body();
  });
}

ChildRun run_in_child(const std::function<void()> &body) { return run_child(nullptr, body); }

std::vector<uint8_t> bytes_of(std::initializer_list<int> list) {
  std::vector<uint8_t> v;
  for (int b : list) v.push_back(static_cast<uint8_t>(b));
  return v;
}
