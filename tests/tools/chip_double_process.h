// Starts the chip double (kv_chip_double) as a child process for a test.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "link/serial.h"

class ChipDoubleProcess {
 public:
  ChipDoubleProcess() = default;
  ChipDoubleProcess(const ChipDoubleProcess &) = delete;
  ChipDoubleProcess &operator=(const ChipDoubleProcess &) = delete;
  ~ChipDoubleProcess();

  // Starts the double with the script; false with a message when it cannot.
  bool start(const std::string &script, std::string *error);
  // The path of the pseudo-terminal the program is to open.
  const std::string &port() const { return port_; }
  // True once the double has run every step of its script (waits at most ms).
  bool done(int wait_ms = 0);
  // Stops the double; returns every byte it received.
  std::string finish();
  // After finish: the double's record of the port settings (chip_double.h).
  const std::string &settings() const { return settings_; }
  // After finish: the double's record of its paced echoes and of each time
  // the program held the port (chip_double.h).
  const std::string &timing() const { return timing_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;  // the double's standard output
  std::string dir_;
  std::string port_;
  std::string pending_;
  std::string settings_;
  std::string timing_;
  bool done_ = false;
};

// From the double's timing record: for each time the program held the port,
// the seconds from before its opening discard to its close.
std::vector<double> held_seconds(const std::string &timing);

// A wait of the link that runs out lasts more than kWaitSeconds: the time of
// day, in whole seconds, must pass the second the wait began in by more than
// that. The port held through such a wait shows at least as long in the
// double's record, less an allowance for the difference between the
// program's clock (the time of day) and the double's (a steady clock).
constexpr double kClockAllowanceSeconds = 0.05;
constexpr double kHeldThroughAWaitSeconds = kWaitSeconds - kClockAllowanceSeconds;
