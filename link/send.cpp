// The echo-verified byte sender and the final byte.
#include <cstdio>

#include "link/profile.h"
#include "link/protocol.h"
#include "link/serial.h"

namespace {

// Waits on the port for the echo of buffer[i], which has just been written,
// and takes it as soon as it is in: 1 when it matches; -1 after reporting a
// wrong echo, no echo in time or a failed port. The wait starts when the
// byte has been written.
int await_echo(const uint8_t *buffer, int n, int i) {
  long start = link_clock->seconds();
  for (;;) {
    wait_for_input(start);
    uint8_t echo;
    int r = read_byte(&echo);
    if (r < 0) {
      report_port_failure("read from");
      return -1;
    }
    if (r > 0) {
      if (echo == buffer[i]) return 1;
      fputs("\n", stdout);
      link_error("\nVerification error - 0x%02X transmitted but 0x%02X received at byte %i\n", buffer[i], echo,
                 n - 1 - i);
      return -1;
    }
    if (time_up(start)) {
      fputs("\n", stdout);
      link_error("\nVerification error - 0x%02X transmitted but nothing received at byte %i\n", buffer[i],
                 n - 1 - i);
      return -1;
    }
    flush_streams();
  }
}

}  // namespace

// One byte at a time, last first; the next byte goes out only after the chip
// has echoed this one.
int sendData(const uint8_t *buffer, int n) {
  uint32_t dot_every = static_cast<uint32_t>((n - 1) / 16);
  if (dot_every == 0) dot_every = 1;
  for (int i = n - 1; i >= 0;) {
    if (write_port_byte(buffer[i]) < 0 || await_echo(buffer, n, i) < 0) return -1;
    i--;
    if (static_cast<uint32_t>(i) % dot_every == 0) fputs(".", stdout);
    flush_streams();
  }
  fputs("\n", stdout);
  return 1;
}

// Not echo-checked; the download drains the port before it reports success.
int writeFinalByte() { return write_port_byte(link_chip->final_byte); }
