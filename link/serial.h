// The serial port and the clock behind small interfaces, so that the protocol
// can run against a real port (the default) or a scripted chip in tests.
#pragma once
#include <cstdint>
#include <string>

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Opens the path read-write and non-blocking and saves its settings;
  // returns a descriptor (0 or more) or -1.
  virtual int open(const char *path) = 0;
  // Raw mode at the speed: 8 data bits, no parity, 1 stop bit, receiver on,
  // modem lines ignored, no flow control, reads that return at once.
  virtual bool configure(int baud) = 0;
  // Discards input that has arrived but not been read.
  virtual bool flush_input() = 0;
  virtual bool set_break(bool on) = 0;
  // Reads up to max bytes: the count, 0 when nothing is waiting, -1 when the
  // port has failed (errno tells why).
  virtual int read_bytes(uint8_t *buffer, int max) = 0;
  // Waits at most timeout_ms until a byte is waiting or the port has failed
  // (the next read tells which); false when the time ran out first.
  virtual bool wait_readable(int timeout_ms) = 0;
  // 1 written, 0 the port cannot take it now, -1 the port has failed (errno
  // tells why).
  virtual int write_byte(uint8_t byte) = 0;
  // Waits until every written byte has left; false when the port has failed.
  virtual bool drain() = 0;
  // Restores the saved settings and closes.
  virtual void close() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual long seconds() = 0;            // time of day in whole seconds
  virtual long long milliseconds() = 0;  // time of day in milliseconds
  virtual void sleep_ms(int ms) = 0;
  // Input is waiting on standard input (waits at most 100 microseconds).
  virtual bool stdin_ready() = 0;
  // Consumes the waiting input up to and including its line break.
  virtual void take_stdin_line() = 0;
};

SerialPort &posix_serial_port();
Clock &posix_clock();

// The port and clock the link uses; the POSIX ones unless a test installs others.
extern SerialPort *serial_port;
extern Clock *link_clock;

extern int serialFD;  // the open port, -1 when none

// The chip's download speed: its baud rate, times the #freq speed factor
// where the chip follows it.
int port_baud();
// Opens and sets up the port at the chip's download speed; the descriptor or -1.
int openSerialPort(const std::string &path);
void closeSerialPort();
int kbhit();

// Waits give up once the time of day is this many seconds past their start.
constexpr int kWaitSeconds = 5;
bool time_up(long start);

// Waits on the port until a byte is waiting, the port has failed, or the wait
// begun in the second start is up (time_up(start) turns true at that moment).
void wait_for_input(long start);

// One byte: 1 when it arrived, 0 when nothing is waiting, -1 when the port failed.
int read_byte(uint8_t *byte);
// Every write to the port goes through here. A port that cannot take the byte
// yet is tried again every millisecond until the wait times out. Returns 1, or
// -1 after reporting "Can't write to port": with the error number when the
// write failed, without one when the port took nothing in time.
int write_port_byte(uint8_t byte);
// Waits until every byte written has left the port: 1, or -1 after reporting.
int drain_port();

// Flushes standard output and standard error, so that progress shows as it happens.
void flush_streams();

// Unpositioned reports: a protocol condition (the system error number cleared)
// and a failed port operation (its error number shown). Both return.
[[gnu::format(printf, 1, 2)]] void link_error(const char *format, ...);
void report_port_failure(const char *what);
// Closes the port and ends the run with status 1.
[[noreturn]] void close_and_die();
