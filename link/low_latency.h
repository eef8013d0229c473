// The low-latency mode of a serial port's driver. Without it a USB serial
// adapter holds each byte it receives for up to 16 ms before passing it on,
// four times a byte's round trip at the download speed.
#pragma once
#include <functional>

struct serial_struct;

// Reads or writes the driver's serial settings (TIOCGSERIAL, TIOCSSERIAL) as
// ioctl does: 0, or -1 with errno set.
using SerialInfoCall = std::function<int(int fd, unsigned long request, struct serial_struct *info)>;
int serial_info_ioctl(int fd, unsigned long request, struct serial_struct *info);

class LowLatencyMode {
 public:
  explicit LowLatencyMode(SerialInfoCall call = serial_info_ioctl) : call_(std::move(call)) {}
  // Switches the mode on when the driver has it and it is off. A driver
  // without it (a pseudo-terminal, most others) or a refusal leaves the port
  // as it was; errno is kept either way.
  void switch_on(int fd);
  // Switches the mode off again when switch_on switched it on; errno is kept.
  void restore(int fd);

 private:
  SerialInfoCall call_;
  bool switched_ = false;
};
