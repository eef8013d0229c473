// The echo-verified byte sender and the final byte.
#include <cstdio>

#include "chips/profile.h"
#include "link/protocol.h"
#include "link/serial.h"

// One byte at a time, last first; the next byte goes out only after the chip
// has echoed this one. The wait for an echo starts afresh with each echo.
int sendData(const uint8_t *buffer, int n) {
  long start = link_clock->seconds();
  int i = n - 1;
  bool written = false;
  uint32_t dot_every = static_cast<uint32_t>((n - 1) / 16);
  if (dot_every == 0) dot_every = 1;
  while (i >= 0) {
    if (!written) {
      int w = serial_port->write_byte(buffer[i]);
      if (w < 0) {
        report_port_failure("write to");
        return -1;
      }
      written = w == 1;
    }
    link_clock->sleep_ms(1);
    uint8_t echo;
    int r = read_byte(&echo);
    if (r < 0) {
      report_port_failure("read from");
      return -1;
    }
    if (r > 0) {
      start = link_clock->seconds();
      if (echo != buffer[i]) {
        fputs("\n", stdout);
        link_error("\nVerification error - 0x%02X transmitted but 0x%02X received at byte %i\n", buffer[i],
                   echo, n - 1 - i);
        return -1;
      }
      i--;
      written = false;
      if (static_cast<uint32_t>(i) % dot_every == 0) fputs(".", stdout);
    } else if (time_up(start)) {
      fputs("\n", stdout);
      link_error("\nVerification error - 0x%02X transmitted but nothing received at byte %i\n", buffer[i],
                 n - 1 - i);
      return -1;
    }
    flush_streams();
  }
  fputs("\n", stdout);
  return 1;
}

// Not echo-checked; it must still have left before the run can report success.
int writeFinalByte() {
  if (serial_port->write_byte(chip->final_byte) != 1 || !serial_port->drain()) {
    report_port_failure("write to");
    return -1;
  }
  return 1;
}
