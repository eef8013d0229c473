// kv_echo_sender PORT FILE
// The yardstick of the download benchmark: a host as plain as it can be that
// sends a recorded download to the chip double and waits for each echo on
// the port descriptor itself. FILE holds the bytes the chip received in a
// download: the command byte and the page count byte (not echoed), the
// echoed program and data bytes, and the final byte (not waited for). The
// chip double is to answer the port's opening with 0xA5 and a firmware byte.
// Exits 0 when every echo matched, 1 with a message otherwise.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kUnechoedFirst = 2;  // command byte, page count byte
constexpr int kUnechoedLast = 1;   // the final byte
constexpr int kWaitMs = 6000;      // for any one byte from the chip
constexpr int kPageCountDelayUs = 1000;

int fail(const char *what) {
  fprintf(stderr, "kv_echo_sender: %s\n", what);
  return 1;
}

// One byte from the port, waiting on the descriptor: false on time-out.
bool read_one(int fd, uint8_t *byte) {
  for (;;) {
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, kWaitMs) <= 0) return false;
    if (read(fd, byte, 1) == 1) return true;
  }
}

bool write_one(int fd, uint8_t byte) {
  for (;;) {
    if (write(fd, &byte, 1) == 1) return true;
    struct pollfd p = {fd, POLLOUT, 0};
    if (poll(&p, 1, kWaitMs) <= 0) return false;
  }
}

// Raw at 4800 baud, reads that return at once; input discarded.
bool set_up(int fd) {
  struct termios io;
  if (tcgetattr(fd, &io) != 0) return false;
  cfmakeraw(&io);
  io.c_cflag |= CLOCAL | CREAD;
  io.c_cc[VMIN] = 0;
  io.c_cc[VTIME] = 0;
  cfsetspeed(&io, B4800);
  return tcsetattr(fd, TCSANOW, &io) == 0 && tcflush(fd, TCIFLUSH) == 0;
}

int send(int fd, const std::vector<uint8_t> &bytes) {
  uint8_t answer, firmware;
  if (!read_one(fd, &answer) || !read_one(fd, &firmware)) return fail("no answer from the chip");
  int n = static_cast<int>(bytes.size());
  for (int k = 0; k < n; k++) {
    if (k == 1) usleep(kPageCountDelayUs);
    if (!write_one(fd, bytes[k])) return fail("cannot write");
    if (k < kUnechoedFirst || k >= n - kUnechoedLast) continue;
    uint8_t echo;
    if (!read_one(fd, &echo)) return fail("no echo");
    if (echo != bytes[k]) return fail("wrong echo");
  }
  return tcdrain(fd) == 0 ? 0 : fail("cannot drain");
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) return fail("usage: kv_echo_sender PORT FILE");
  std::ifstream in(argv[2], std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < kUnechoedFirst + kUnechoedLast) return fail("too few bytes in the file");
  int fd = open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fail("cannot open the port");
  struct termios saved;
  if (tcgetattr(fd, &saved) != 0 || !set_up(fd)) return fail("cannot set up the port");
  int status = send(fd, bytes);
  tcsetattr(fd, TCSADRAIN, &saved);
  close(fd);
  return status;
}
