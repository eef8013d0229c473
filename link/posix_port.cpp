// The real serial port (POSIX terminal interface) and the real clock.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/time.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "frontend/signal_cleanup.h"
#include "link/low_latency.h"
#include "link/serial.h"

namespace {

constexpr long long kMsPerSecond = 1000;
constexpr long kUsPerMs = 1000;

bool speed_of(int baud, speed_t *speed) {
  switch (baud) {
    case 4800: *speed = B4800; return true;
    case 9600: *speed = B9600; return true;
    case 19200: *speed = B19200; return true;
    default: return false;
  }
}

void put_back_open_port();

class PosixSerialPort : public SerialPort {
 public:
  // The open itself may block and runs with the signals let through; the
  // descriptor is made known with the signals held once the settings are
  // saved, so that a signal's clean-up finds the port either not yet the
  // run's or open with its settings saved.
  int open(const char *path) override {
    add_signal_cleanup(put_back_open_port);
    int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    if (tcgetattr(fd, &serialOrigIo_) != 0) {
      int e = errno;
      ::close(fd);
      errno = e;
      return -1;
    }
    SignalsHeld held;
    fd_ = fd;
    low_latency_.switch_on(fd_);
    return fd_;
  }

  bool configure(int baud) override {
    speed_t speed;
    if (!speed_of(baud, &speed)) {
      errno = EINVAL;
      return false;
    }
    struct termios io;
    if (tcgetattr(fd_, &io) != 0) return false;
    cfmakeraw(&io);
    io.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    io.c_cflag |= CS8 | CREAD | CLOCAL;
    io.c_iflag &= ~(IXON | IXOFF | IXANY);
    io.c_cc[VMIN] = 0;
    io.c_cc[VTIME] = 0;
    if (cfsetspeed(&io, speed) != 0) return false;
    return tcsetattr(fd_, TCSANOW, &io) == 0;
  }

  bool flush_input() override { return tcflush(fd_, TCIFLUSH) == 0; }

  bool set_break(bool on) override { return ioctl(fd_, on ? TIOCSBRK : TIOCCBRK) == 0; }

  int read_bytes(uint8_t *buffer, int max) override {
    int saved = errno;
    ssize_t n = ::read(fd_, buffer, max);
    if (n > 0) return static_cast<int>(n);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    errno = saved;
    // Reads return at once with nothing waiting; a port that has gone away
    // (adapter unplugged, other end closed) shows as a hang-up instead.
    struct pollfd p = {fd_, POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
      errno = EIO;
      return -1;
    }
    errno = saved;
    return 0;
  }

  bool wait_readable(int timeout_ms) override {
    int saved = errno;
    struct pollfd p = {fd_, POLLIN, 0};
    // A failed poll (a signal, say) counts as ready: the read that follows
    // tells whether anything is there.
    int ready = poll(&p, 1, timeout_ms);
    errno = saved;
    return ready != 0;
  }

  int write_byte(uint8_t byte) override {
    int saved = errno;
    ssize_t n = ::write(fd_, &byte, 1);
    if (n == 1) return 1;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    errno = saved;
    return 0;
  }

  bool drain() override {
    int r;
    while ((r = tcdrain(fd_)) != 0 && errno == EINTR) {
    }
    return r == 0;
  }

  void close() override {
    if (fd_ < 0) return;
    // TCSADRAIN: bytes still queued leave at the speed they were written with.
    tcsetattr(fd_, TCSADRAIN, &serialOrigIo_);
    int fd = fd_;
    {
      SignalsHeld held;
      low_latency_.restore(fd_);
      fd_ = -1;
    }
    // Everything is put back: a signal during the close has nothing to undo.
    ::close(fd);
  }

  // A signal's clean-up, at once and with async-signal-safe calls only: the
  // output still queued is dropped (a port that cannot send would hold the
  // close for its closing wait), the break the handshake may hold is
  // released, and the saved settings are put back before the port is closed.
  void put_back_at_once() {
    if (fd_ < 0) return;
    tcflush(fd_, TCOFLUSH);
    ioctl(fd_, TIOCCBRK);
    tcsetattr(fd_, TCSANOW, &serialOrigIo_);
    low_latency_.restore(fd_);
    ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  struct termios serialOrigIo_ {};
  LowLatencyMode low_latency_;
};

class PosixClock : public Clock {
 public:
  long seconds() override {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec;
  }

  long long milliseconds() override {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec * kMsPerSecond + tv.tv_usec / kUsPerMs;
  }

  void sleep_ms(int ms) override {
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
  }

  bool stdin_ready() override {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(0, &set);
    struct timeval tv = {0, 100};
    return select(1, &set, nullptr, nullptr, &tv) > 0;
  }

  void take_stdin_line() override {
    char c;
    while (stdin_ready() && ::read(0, &c, 1) == 1 && c != '\n') {
    }
  }
};

PosixSerialPort &the_posix_port() {
  static PosixSerialPort port;
  return port;
}

void put_back_open_port() { the_posix_port().put_back_at_once(); }

}  // namespace

SerialPort &posix_serial_port() { return the_posix_port(); }

Clock &posix_clock() {
  static PosixClock clock;
  return clock;
}
