// Test doubles for the device link: a scripted chip behind the serial port
// seam and a clock that never waits, so that every time-out runs at once.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "link/serial.h"

// Time moves only when the link sleeps or looks at the clock (1 ms per look),
// so a wait that would take seconds ends after a few thousand polls.
class FakeClock : public Clock {
 public:
  long long now_ms = 1000000000;  // on a whole second
  int stdin_polls = 0;
  int lines_taken = 0;
  // Standard input is ready (Enter pressed) once this says so.
  std::function<bool()> enter = [] { return false; };

  long seconds() override { return static_cast<long>(++now_ms / 1000); }
  long long milliseconds() override { return ++now_ms; }
  void sleep_ms(int ms) override { now_ms += ms; }
  bool stdin_ready() override {
    stdin_polls++;
    return enter();
  }
  void take_stdin_line() override { lines_taken++; }
};

// The chip's side of the protocol, driven by the settings below; records what
// it receives and what the link did to the port.
class FakeChip : public SerialPort {
 public:
  explicit FakeChip(FakeClock &clock) : clock_(clock) {}

  // Handshake.
  bool answers = true;               // answers the break
  long answer_after_ms = 20;         // after the break has been on this long
  std::vector<uint8_t> stray;        // bytes sent before the answer 0xA5
  int firmware = 0xDA;               // sent when the break ends; -1: none
  long firmware_after_ms = 0;        // delay of the firmware byte
  // Echo of the bytes written after the handshake.
  int not_echoed = 2;                // first bytes not echoed (command, page count)
  long echo_after_ms = 0;            // each echo arrives this long after its byte
  long corrupt_at = -1;              // echo number answered with corrupt_to
  uint8_t corrupt_to = 0;
  long silent_from = -1;             // echo number from which nothing is echoed
  // Port failures.
  int open_errno = 0;                // open fails with this error
  bool configure_fails = false;
  int configure_fails_at = 0;        // the n-th configure call fails (1-based; 0 all)
  int flush_fails_at = 0;            // the n-th input flush fails (1-based; 0 none)
  long read_fails_after = -1;        // reads that succeed before the port fails
  long write_fails_at = -1;          // written byte number that fails
  // The port cannot take written byte number would_block_at (0-based) this
  // many times (-1: never); each refusal leaves errno at EAGAIN.
  long would_block_at = -1;
  int would_block_times = -1;
  bool drain_fails = false;
  // Display data: each read returns the next chunk (an empty chunk: nothing).
  std::deque<std::vector<uint8_t>> chunks;

  // Record.
  std::vector<uint8_t> received;     // every byte written by the link
  std::vector<std::string> events;   // open, configure, flush, break, drain, close
  long long first_refusal_ms = -1;   // when the port first refused a byte
  std::vector<long long> written_ms; // when each byte of received was written
  long reads = 0;                    // read calls
  long waits = 0;                    // wait_readable calls
  bool is_open = false;
  // Called with each event as it happens (to place it among the output).
  std::function<void(const std::string &)> on_event = [](const std::string &) {};

  // Nothing left to send: every chunk and every scheduled byte has been read.
  bool idle() const { return chunks.empty() && incoming_.empty() && pending_.empty(); }

  int open(const char *path) override;
  bool configure(int baud) override;
  bool flush_input() override;
  bool set_break(bool on) override;
  int read_bytes(uint8_t *buffer, int max) override;
  // Moves the clock on to the next byte due (or a failing read), at most by
  // the time-out, without sleeping.
  bool wait_readable(int timeout_ms) override;
  int write_byte(uint8_t byte) override;
  bool drain() override;
  void close() override;

 private:
  void event(const std::string &what);
  void schedule(long long at_ms, std::vector<uint8_t> bytes);
  void deliver_due();
  bool next_read_fails() const { return read_fails_after >= 0 && reads >= read_fails_after; }

  FakeClock &clock_;
  struct Pending {
    long long at_ms;
    std::vector<uint8_t> bytes;
  };
  std::vector<Pending> pending_;
  std::deque<uint8_t> incoming_;
  bool break_on_ = false;
  bool answered_ = false;
  long long break_since_ = 0;
  int configures_ = 0;
  int flushes_ = 0;
  long echoes_ = 0;
  int refusals_ = 0;                 // of the byte would_block_at
  size_t handshake_end_ = 0;         // received.size() when the break ended
};

// The outcome of running link code in a child process (the link ends the run
// with exit on failure): status, both output streams, the chip's record.
struct ChildRun {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<uint8_t> received;
  std::string errfile;  // the error report file, when the body opened one
};

// Runs body in a child with the fake chip and clock installed; the error
// report file (oferr) is a temporary file whose text is returned.
ChildRun run_in_child(FakeChip &chip, FakeClock &clock, const std::function<void()> &body);
// The same with the real port and clock (for the chip double on a pty).
ChildRun run_in_child(const std::function<void()> &body);

std::vector<uint8_t> bytes_of(std::initializer_list<int> list);
