// The debug display (byte variables from the chip's debug frames, refreshed on
// one line) and the terminal (every byte the chip sends), both until Enter.
#include <cstdio>
#include <vector>

#include "frontend/globals.h"
#include "link/link.h"
#include "link/profile.h"
#include "link/serial.h"

namespace {

constexpr int kReadMax = 128;
constexpr uint8_t kFrameStart = 'Z';
constexpr int kShown = 14;

// A debug frame being received: 'Z', then the frame's bytes; bytes before a
// 'Z' and after a full frame are ignored.
struct DebugFrame {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(link_chip->debug_frame_length);
  int fill = -1;  // -1 while waiting for 'Z'

  void take(uint8_t byte) {
    if (fill < 0) {
      if (byte == kFrameStart) fill = 0;
    } else if (fill < static_cast<int>(bytes.size())) {
      bytes[fill++] = byte;
    }
  }
  bool full() const { return fill == static_cast<int>(bytes.size()); }
};

void print_heading() {
  fputs("\nDebug Display - Press <Enter> to exit...\n\n", stdout);
  fputs(use_debug_high ? "  b14 b15 b16 b17 b18 b19 b20 b21 b22 b23 b24 b25 b26 b27\n"
                       : "  b0  b1  b2  b3  b4  b5  b6  b7  b8  b9  b10 b11 b12 b13\n",
        stdout);
  fputs("  =======================================================\n", stdout);
}

void print_frame(const DebugFrame &frame) {
  int first = use_debug_high ? link_chip->debug_frame_high : link_chip->debug_frame_low;
  fputs("  ", stdout);
  for (int k = 0; k < kShown; k++) printf(use_terminal == 2 ? "%02x  " : "%03i ", frame.bytes[first + k]);
  fputs("\r", stdout);
  fflush(stdout);
}

void print_received(uint8_t byte) {
  if (use_terminal == 4)
    printf("%02x ", byte);
  else if (use_terminal == 5)
    printf("%03i ", byte);
  else
    putchar(byte);
}

// A port that fails while the display runs ends it (it would stay silent).
int port_failed(const std::string &path) {
  fprintf(stderr, "Can't read from port %s\n", path.c_str());
  closeSerialPort();
  flush_streams();
  return -1;
}

// Opens the port afresh; one that cannot be opened is reported on standard
// error alone.
bool open_port(const std::string &path) {
  if (openSerialPort(path) >= 0) return true;
  fprintf(stderr, "Can't open port %s\n", path.c_str());
  return false;
}

// The debug display's own speed on the freshly opened port, where the chip
// has one (else the port stays at the download speed it was opened with). A
// port that cannot take it is restored, closed and reported as not opened.
bool set_debug_speed(const std::string &path) {
  if (link_chip->debug_baud == 0) return true;
  if (serial_port->configure(link_chip->debug_baud) && serial_port->flush_input()) return true;
  closeSerialPort();
  fprintf(stderr, "Can't open port %s\n", path.c_str());
  return false;
}

int finish() {
  closeSerialPort();
  fputs("\n", stdout);
  flush_streams();
  link_clock->take_stdin_line();
  return 0;
}

}  // namespace

int KORVEL_debug(const std::string &path) {
  if (!open_port(path) || !set_debug_speed(path)) return -1;
  print_heading();
  DebugFrame frame;
  uint8_t buffer[kReadMax];
  while (!kbhit()) {
    int n = serial_port->read_bytes(buffer, kReadMax);
    if (n < 0) return port_failed(path);
    for (int i = 0; i < n; i++) frame.take(buffer[i]);
    if (frame.full()) {
      print_frame(frame);
      frame.fill = -1;
    }
    link_clock->sleep_ms(1);
  }
  return finish();
}

int KORVEL_terminal(const std::string &path) {
  if (!open_port(path)) return -1;
  printf("\nTerminal open (%d,n,8,1) - Press <Enter> to exit...\n\n", link_chip->baud);
  uint8_t buffer[kReadMax];
  while (!kbhit()) {
    int n = serial_port->read_bytes(buffer, kReadMax);
    if (n < 0) return port_failed(path);
    for (int i = 0; i < n; i++) print_received(buffer[i]);
    fflush(stdout);
    link_clock->sleep_ms(1);
  }
  return finish();
}
