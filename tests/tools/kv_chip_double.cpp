// kv_chip_double --received FILE --settings FILE [--timing FILE] SCRIPT
// Opens a pseudo-terminal, prints the path of its terminal side, then plays
// the chip (see chip_double.h) until it is terminated. Every byte received is
// appended to the first FILE as it arrives; the port settings seen before the
// run, at each "open" step and after the run go to the second; the paced
// echoes' count and time and how long the program held the port to the
// third, when it is given.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "tests/tools/chip_double.h"

namespace {

constexpr long kQuietAfterOpenMs = 30;
constexpr long kLifetimeMs = 300000;
constexpr long long kNsPerMs = 1000000;
constexpr long long kNsPerSecond = 1000000000;
// The longest wait for the program's bytes between two looks at the script.
constexpr long long kLookNs = kNsPerMs;
// A byte on the line: start bit, 8 data bits, stop bit.
constexpr long long kBitsPerByte = 10;

// Set by SIGTERM: the run is over; what the program wrote is still read in.
volatile sig_atomic_t stop_requested = 0;
void request_stop(int) { stop_requested = 1; }

long now_ms() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

long long now_ns() {
  using namespace std::chrono;
  return static_cast<long long>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

[[noreturn]] void fail(const std::string &message) {
  fprintf(stderr, "kv_chip_double: %s\n", message.c_str());
  exit(2);
}

class ChipDouble {
 public:
  ChipDouble(std::vector<ScriptStep> steps, int record, int settings, int timing)
      : steps_(std::move(steps)), record_(record), settings_(settings), timing_(timing) {}

  std::string open_pty() {
    // Nothing can have happened to the port before it exists.
    clear_since_ns_ = now_ns();
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) fail("cannot open a pseudo-terminal");
    std::string path = ptsname(master_);
    // Packet mode shows the program's discard of its input: the sign that it
    // has opened the port.
    int on = 1;
    if (ioctl(master_, TIOCPKT, &on) != 0) fail("cannot set packet mode");
    // Holding the terminal side open keeps the pseudo-terminal alive between
    // the program's opens, and shows its settings at any time.
    keep_ = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (keep_ < 0 || tcgetattr(keep_, &original_) != 0) fail("cannot open " + path);
    // Settings unlike the program's (line editing, signals, output
    // processing, flow control, another speed), so that the record shows what
    // the program applied and whether it put them back; echo off, so that
    // nothing the double sends comes back to it.
    original_.c_lflag &= ~(ECHO | ECHONL);
    original_.c_lflag |= ICANON | ISIG | IEXTEN;
    original_.c_oflag |= OPOST;
    original_.c_cflag |= CRTSCTS;
    original_.c_iflag |= IXON | IXOFF | ICRNL;
    cfsetspeed(&original_, B2400);
    if (tcsetattr(keep_, TCSANOW, &original_) != 0 || tcgetattr(keep_, &original_) != 0)
      fail("cannot set up " + path);
    note_settings("before", original_);
    return path;
  }

  void run() {
    long end = now_ms() + kLifetimeMs;
    while (now_ms() < end && !stop_requested) {
      if (master_ >= 0) receive(next_wait_ns());
      else usleep(1000);
      note_release();
      send_due_echoes();
      run_steps();
      if (step_ == steps_.size() && !done_) {
        done_ = true;
        fputs("done\n", stdout);
        fflush(stdout);
      }
    }
    drain();
    note_release();
    struct termios io;
    if (keep_ >= 0 && tcgetattr(keep_, &io) == 0) {
      if (same_settings(io, original_))
        note("after: restored\n");
      else
        note_settings("after", io);
    }
    note_timing();
  }

 private:
  // Records the bytes still waiting in the pseudo-terminal: a program that
  // has ended may have written its last bytes just before. A look at the
  // port brings in whatever is still on its way through the pseudo-terminal,
  // so the first look that finds nothing ends the record.
  void drain() {
    while (master_ >= 0 && receive(kLookNs)) {
    }
  }

  // Waits at most wait_ns for the program's bytes or a discard and takes them
  // in; false when nothing came.
  bool receive(long long wait_ns) {
    long long look = now_ns();
    struct pollfd p = {master_, POLLIN, 0};
    struct timespec wait = {static_cast<time_t>(wait_ns / kNsPerSecond), static_cast<long>(wait_ns % kNsPerSecond)};
    if (ppoll(&p, 1, &wait, nullptr) <= 0 || !(p.revents & POLLIN)) {
      clear_since_ns_ = look;
      return false;
    }
    uint8_t buffer[4097];
    ssize_t n = read(master_, buffer, sizeof buffer);
    long long at = now_ns();
    if (n <= 0) return false;
    // A read brings a pending discard before anything else: whatever else it
    // brings, no discard was pending when this look began.
    if (buffer[0] != TIOCPKT_DATA && (buffer[0] & TIOCPKT_FLUSHREAD)) {
      discarded();
      return true;
    }
    clear_since_ns_ = look;
    if (buffer[0] != TIOCPKT_DATA) return true;
    if (write(record_, buffer + 1, static_cast<size_t>(n - 1)) != n - 1) fail("cannot record");
    for (ssize_t i = 1; i < n; i++) take(buffer[i], at);
    return true;
  }

  // The program discarded its input: it has opened the port, or set it up
  // again before it uses it (the debug display at its own speed). The open
  // step it belongs to records the settings as they are now.
  void discarded() {
    flushes_++;
    last_flush_ = now_ms();
    if (held_since_ns_ < 0) held_since_ns_ = clear_since_ns_;
    bool at_open_step = step_ < steps_.size() && steps_[step_].kind == ScriptStep::Open;
    if (open_note_at_ < 0 || at_open_step) return;
    seen_flushes_ = flushes_;
    if (ftruncate(settings_, open_note_at_) != 0 || lseek(settings_, open_note_at_, SEEK_SET) != open_note_at_)
      fail("cannot record");
    note_current_settings("open");
  }

  // The port's settings are those of before again: the program has closed
  // the port, and held it from the look before its opening discard until now.
  void note_release() {
    struct termios io;
    if (held_since_ns_ < 0 || keep_ < 0 || tcgetattr(keep_, &io) != 0 || !same_settings(io, original_)) return;
    held_ns_.push_back(now_ns() - held_since_ns_);
    held_since_ns_ = -1;
  }

  // Nothing the double sent waits on the program's side of the port. A look
  // at that side brings in what is still on its way, so bytes in flight count
  // as waiting. A discard that emptied it is taken in before the next step.
  bool all_taken() {
    if (keep_ < 0) return true;
    struct pollfd p = {keep_, POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) return false;
    while (master_ >= 0 && receive(0)) {
    }
    return true;
  }

  // A byte that arrived at at_ns.
  void take(uint8_t byte, long long at_ns) {
    received_++;
    open_note_at_ = -1;  // the program has begun to use the port as it is
    bool paced = echo_.on && echo_.baud > 0;
    long long in_start = 0;
    if (paced) {
      in_start = std::max(at_ns, in_free_ns_);
      in_free_ns_ = in_start + byte_ns();
    }
    if (!echo_.on) return;
    long index = received_ - echo_start_ - 1;
    if (index < echo_.after) return;
    long e = index - echo_.after;
    if (echo_.mute_from >= 0 && e >= echo_.mute_from) return;
    uint8_t out = e == echo_.corrupt_at ? echo_.corrupt_to : byte;
    if (!paced) {
      send(&out, 1);
      return;
    }
    if (paced_from_ns_ < 0) paced_from_ns_ = in_start;
    // The echo goes out once the byte is in and the line out is free.
    out_free_ns_ = std::max(in_free_ns_, out_free_ns_) + byte_ns();
    due_.push_back({out_free_ns_, out});
  }

  long long byte_ns() const { return kBitsPerByte * kNsPerSecond / echo_.baud; }

  // Until the next echo is due, at most kLookNs.
  long long next_wait_ns() const {
    if (due_.empty()) return kLookNs;
    return std::clamp(due_.front().at_ns - now_ns(), 0LL, kLookNs);
  }

  void send_due_echoes() {
    while (!due_.empty() && due_.front().at_ns <= now_ns()) {
      send(&due_.front().byte, 1);
      due_.pop_front();
      paced_++;
      paced_to_ns_ = now_ns();
    }
  }

  void note_timing() {
    if (timing_ < 0) return;
    double seconds = paced_ > 0 ? static_cast<double>(paced_to_ns_ - paced_from_ns_) / kNsPerSecond : 0;
    char line[96];
    int n = snprintf(line, sizeof line, "echoes %ld seconds %.6f\n", paced_, seconds);
    if (write(timing_, line, static_cast<size_t>(n)) != n) fail("cannot record");
    for (long long held : held_ns_) {
      n = snprintf(line, sizeof line, "held %.6f\n", static_cast<double>(held) / kNsPerSecond);
      if (write(timing_, line, static_cast<size_t>(n)) != n) fail("cannot record");
    }
  }

  void send(const uint8_t *bytes, size_t n) {
    if (master_ >= 0 && write(master_, bytes, n) != static_cast<ssize_t>(n)) fail("cannot send");
  }

  void note(const std::string &line) {
    if (write(settings_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) fail("cannot record");
  }
  void note_settings(const char *when, const struct termios &io) {
    note(std::string(when) + ": " + describe_settings(io) + "\n");
  }
  void note_current_settings(const char *when) {
    struct termios io;
    if (keep_ >= 0 && tcgetattr(keep_, &io) == 0) note_settings(when, io);
  }

  // Runs the steps that are ready; stops at one that must wait.
  void run_steps() {
    while (step_ < steps_.size()) {
      const ScriptStep &s = steps_[step_];
      switch (s.kind) {
        case ScriptStep::Open:
          if (flushes_ == seen_flushes_ || now_ms() - last_flush_ < kQuietAfterOpenMs) return;
          seen_flushes_ = flushes_;
          open_note_at_ = lseek(settings_, 0, SEEK_CUR);
          note_current_settings("open");
          break;
        case ScriptStep::Send: send(s.bytes.data(), s.bytes.size()); break;
        case ScriptStep::Sleep:
          if (sleep_until_ == 0) sleep_until_ = now_ms() + s.value;
          if (now_ms() < sleep_until_) return;
          sleep_until_ = 0;
          break;
        case ScriptStep::Echo:
          echo_ = s.echo;
          echo_start_ = received_;
          break;
        case ScriptStep::NoEcho: echo_.on = false; break;
        case ScriptStep::Wait:
          if (received_ < s.value) return;
          break;
        case ScriptStep::Taken:
          if (!all_taken()) return;
          break;
        case ScriptStep::Hangup:
          due_.clear();
          close(master_);
          close(keep_);
          master_ = keep_ = -1;
          break;
      }
      step_++;
    }
  }

  struct DueEcho {
    long long at_ns;
    uint8_t byte;
  };

  std::vector<ScriptStep> steps_;
  int record_, settings_, timing_;
  struct termios original_ {};
  int master_ = -1, keep_ = -1;
  size_t step_ = 0;
  bool done_ = false;
  long received_ = 0, echo_start_ = 0;
  EchoMode echo_;
  int flushes_ = 0, seen_flushes_ = 0;
  long last_flush_ = 0, sleep_until_ = 0;
  // Paced echoes: when the line in and the line out are free again, the
  // echoes waiting for their time, and what the timing record reports.
  long long in_free_ns_ = 0, out_free_ns_ = 0;
  std::deque<DueEcho> due_;
  long paced_ = 0;
  long long paced_from_ns_ = -1, paced_to_ns_ = -1;
  // The start of the last look at the port that found no discard; while the
  // program holds the port, since when (-1: it does not); how long it held
  // it each time.
  long long clear_since_ns_ = 0, held_since_ns_ = -1;
  std::vector<long long> held_ns_;
  // Where the last open step's line starts in the settings record, while a
  // discard may still replace it (-1: no longer).
  off_t open_note_at_ = -1;
};

int create(const char *path) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) fail(std::string("cannot create ") + path);
  return fd;
}

}  // namespace

int main(int argc, char **argv) {
  bool timed = argc == 8 && strcmp(argv[5], "--timing") == 0;
  if ((argc != 6 && !timed) || strcmp(argv[1], "--received") != 0 || strcmp(argv[3], "--settings") != 0)
    fail("usage: kv_chip_double --received FILE --settings FILE [--timing FILE] SCRIPT");
  std::vector<ScriptStep> steps;
  std::string error;
  if (!parse_chip_script(argv[argc - 1], &steps, &error)) fail("script: " + error);
  int record = create(argv[2]), settings = create(argv[4]), timing = timed ? create(argv[6]) : -1;
  signal(SIGTERM, request_stop);
  // Wake-ups on time to the microsecond, so that paced echoes leave when due.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  ChipDouble chip(steps, record, settings, timing);
  printf("%s\n", chip.open_pty().c_str());
  fflush(stdout);
  chip.run();
  return 0;
}
