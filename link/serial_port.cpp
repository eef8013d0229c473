// Opening and closing the port, time-outs and the link's failure reports.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "frontend/diag.h"
#include "frontend/globals.h"
#include "link/profile.h"
#include "link/serial.h"

SerialPort *serial_port = &posix_serial_port();
Clock *link_clock = &posix_clock();
int serialFD = -1;

int port_baud() { return link_chip->baud_follows_freq ? link_chip->baud * freq_multiplier : link_chip->baud; }

int openSerialPort(const std::string &path) {
  if (serialFD != -1) {
    errno = 0;
    return -1;
  }
  int fd = serial_port->open(path.c_str());
  if (fd < 0) return -1;
  if (!serial_port->configure(port_baud()) || !serial_port->flush_input()) {
    int e = errno;
    serial_port->close();
    errno = e;
    return -1;
  }
  serialFD = fd;
  return fd;
}

void closeSerialPort() {
  if (serialFD == -1) return;
  serial_port->close();
  serialFD = -1;
}

int kbhit() { return link_clock->stdin_ready() ? 1 : 0; }

bool time_up(long start) { return link_clock->seconds() > start + kWaitSeconds; }

namespace {

constexpr long long kMsPerSecond = 1000;
// The longest single wait on the port: one whole wait. A clock set back
// makes the wait go round again, as the polling would.
constexpr long long kLongestWaitMs = (kWaitSeconds + 1) * kMsPerSecond;

}  // namespace

void wait_for_input(long start) {
  // time_up turns true as the time of day reaches the second start + 6.
  long long left = (start + kWaitSeconds + 1) * kMsPerSecond - link_clock->milliseconds();
  serial_port->wait_readable(static_cast<int>(std::clamp(left, 0LL, kLongestWaitMs)));
}

int read_byte(uint8_t *byte) { return serial_port->read_bytes(byte, 1); }

int write_port_byte(uint8_t byte) {
  long start = -1;  // when the port first refused the byte
  for (;;) {
    int written = serial_port->write_byte(byte);
    if (written == 1) return 1;
    if (written < 0) {
      report_port_failure("write to");
      return -1;
    }
    if (start < 0) {
      start = link_clock->seconds();
    } else if (time_up(start)) {
      link_error("Can't write to port %s.\n", device.c_str());
      return -1;
    }
    link_clock->sleep_ms(1);
  }
}

int drain_port() {
  if (serial_port->drain()) return 1;
  report_port_failure("write to");
  return -1;
}

void flush_streams() {
  fflush(stdout);
  fflush(stderr);
}

void link_error(const char *format, ...) {
  va_list args, copy;
  va_start(args, format);
  va_copy(copy, args);
  int length = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> text(length > 0 ? length + 1 : 1, '\0');
  vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  errno = 0;
  err("%s", text.data());
}

// The system error number of the failed operation shows in the report.
void report_port_failure(const char *what) { err("Can't %s port %s.\n", what, device.c_str()); }

void close_and_die() {
  closeSerialPort();
  die(1);
}
