// kv_chip_double --received FILE --settings FILE SCRIPT
// Opens a pseudo-terminal, prints the path of its terminal side, then plays
// the chip (see chip_double.h) until it is terminated. Every byte received is
// appended to the first FILE as it arrives; the port settings seen before the
// run, at each "open" step and after the run go to the second.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/tools/chip_double.h"

namespace {

constexpr long kQuietAfterOpenMs = 30;
constexpr long kLifetimeMs = 300000;
constexpr long kDrainQuietMs = 50;

// Set by SIGTERM: the run is over; what the program wrote is still read in.
volatile sig_atomic_t stop_requested = 0;
void request_stop(int) { stop_requested = 1; }

long now_ms() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

[[noreturn]] void fail(const std::string &message) {
  fprintf(stderr, "kv_chip_double: %s\n", message.c_str());
  exit(2);
}

class ChipDouble {
 public:
  ChipDouble(std::vector<ScriptStep> steps, int record, int settings)
      : steps_(std::move(steps)), record_(record), settings_(settings) {}

  std::string open_pty() {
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
      if (master_ >= 0) receive();
      else usleep(1000);
      run_steps();
      if (step_ == steps_.size() && !done_) {
        done_ = true;
        fputs("done\n", stdout);
        fflush(stdout);
      }
    }
    drain();
    struct termios io;
    if (keep_ >= 0 && tcgetattr(keep_, &io) == 0) {
      if (same_settings(io, original_))
        note("after: restored\n");
      else
        note_settings("after", io);
    }
  }

 private:
  // Records the bytes still waiting in the pseudo-terminal: a program that
  // has ended may have written its last bytes just before.
  void drain() {
    long quiet_since = now_ms();
    while (master_ >= 0 && now_ms() - quiet_since < kDrainQuietMs) {
      long before = received_;
      receive();
      if (received_ != before) quiet_since = now_ms();
    }
  }

  void receive() {
    struct pollfd p = {master_, POLLIN, 0};
    if (poll(&p, 1, 1) <= 0 || !(p.revents & POLLIN)) return;
    uint8_t buffer[4097];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return;
    if (buffer[0] != TIOCPKT_DATA) {
      if (buffer[0] & TIOCPKT_FLUSHREAD) {
        flushes_++;
        last_flush_ = now_ms();
      }
      return;
    }
    if (write(record_, buffer + 1, static_cast<size_t>(n - 1)) != n - 1) fail("cannot record");
    for (ssize_t i = 1; i < n; i++) take(buffer[i]);
  }

  void take(uint8_t byte) {
    received_++;
    if (!echo_.on) return;
    long index = received_ - echo_start_ - 1;
    if (index < echo_.after) return;
    long e = index - echo_.after;
    if (echo_.mute_from >= 0 && e >= echo_.mute_from) return;
    uint8_t out = e == echo_.corrupt_at ? echo_.corrupt_to : byte;
    send(&out, 1);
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
        case ScriptStep::Hangup:
          close(master_);
          close(keep_);
          master_ = keep_ = -1;
          break;
      }
      step_++;
    }
  }

  std::vector<ScriptStep> steps_;
  int record_, settings_;
  struct termios original_ {};
  int master_ = -1, keep_ = -1;
  size_t step_ = 0;
  bool done_ = false;
  long received_ = 0, echo_start_ = 0;
  EchoMode echo_;
  int flushes_ = 0, seen_flushes_ = 0;
  long last_flush_ = 0, sleep_until_ = 0;
};

int create(const char *path) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) fail(std::string("cannot create ") + path);
  return fd;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 6 || strcmp(argv[1], "--received") != 0 || strcmp(argv[3], "--settings") != 0)
    fail("usage: kv_chip_double --received FILE --settings FILE SCRIPT");
  std::vector<ScriptStep> steps;
  std::string error;
  if (!parse_chip_script(argv[5], &steps, &error)) fail("script: " + error);
  int record = create(argv[2]), settings = create(argv[4]);
  signal(SIGTERM, request_stop);
  ChipDouble chip(steps, record, settings);
  printf("%s\n", chip.open_pty().c_str());
  fflush(stdout);
  chip.run();
  return 0;
}
