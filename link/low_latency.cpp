// The driver's low-latency flag, switched on for the run and put back.
#include "link/low_latency.h"

#include <sys/ioctl.h>

#include <cerrno>

#ifdef __linux__
#include <linux/serial.h>
#endif

int serial_info_ioctl(int fd, unsigned long request, struct serial_struct *info) { return ioctl(fd, request, info); }

#if defined(__linux__) && defined(TIOCGSERIAL) && defined(TIOCSSERIAL)

void LowLatencyMode::switch_on(int fd) {
  switched_ = false;
  int saved = errno;
  struct serial_struct info {};
  if (call_(fd, TIOCGSERIAL, &info) == 0 && !(info.flags & ASYNC_LOW_LATENCY)) {
    info.flags |= ASYNC_LOW_LATENCY;
    switched_ = call_(fd, TIOCSSERIAL, &info) == 0;
  }
  errno = saved;
}

void LowLatencyMode::restore(int fd) {
  if (!switched_) return;
  switched_ = false;
  int saved = errno;
  // Read afresh, so that only the flag this run set changes back.
  struct serial_struct info {};
  if (call_(fd, TIOCGSERIAL, &info) == 0) {
    info.flags &= ~ASYNC_LOW_LATENCY;
    call_(fd, TIOCSSERIAL, &info);
  }
  errno = saved;
}

#else

// Elsewhere the driver's settings are not reachable this way.
void LowLatencyMode::switch_on(int) {}
void LowLatencyMode::restore(int) {}

#endif
