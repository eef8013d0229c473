// The driver's low-latency mode: switched on for the run when the driver has
// it, put back afterwards, and every failure passed over quietly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "link/low_latency.h"
#include "link/serial.h"

namespace {

// Flags of the driver that the mode must leave as they are.
constexpr int kOtherFlags = ASYNC_SKIP_TEST | ASYNC_SPD_HI;

// A driver's serial settings: which calls it takes, and a record of them.
struct ScriptedDriver {
  bool has_settings = true;  // TIOCGSERIAL works; else it fails with ENOTTY
  int set_errno = 0;         // TIOCSSERIAL fails with this (0: it works)
  int flags = kOtherFlags;
  std::string calls;

  SerialInfoCall call() {
    return [this](int, unsigned long request, struct serial_struct *info) {
      bool get = request == TIOCGSERIAL;
      calls += get ? "get " : "set ";
      int fails = get ? (has_settings ? 0 : ENOTTY) : set_errno;
      if (fails) {
        errno = fails;
        return -1;
      }
      if (get) info->flags = flags;
      else flags = info->flags;
      return 0;
    };
  }
};

struct LowLatencyCase {
  const char *name;
  bool has_settings;
  int set_errno;
  int flags_before;
  const char *calls_on;     // the calls of switch_on
  int flags_during;
  const char *calls_after;  // all the calls once restore has run
};

class LinkLowLatency : public testing::TestWithParam<LowLatencyCase> {};

}  // namespace

TEST_P(LinkLowLatency, OnForTheRunThenAsBefore) {
  const LowLatencyCase &c = GetParam();
  ScriptedDriver driver;
  driver.has_settings = c.has_settings;
  driver.set_errno = c.set_errno;
  driver.flags = c.flags_before;
  LowLatencyMode mode(driver.call());
  errno = EDOM;  // neither call may leave an error number of its own
  mode.switch_on(3);
  EXPECT_EQ(errno, EDOM);
  EXPECT_EQ(driver.calls, c.calls_on);
  EXPECT_EQ(driver.flags, c.flags_during);
  mode.restore(3);
  EXPECT_EQ(errno, EDOM);
  EXPECT_EQ(driver.calls, c.calls_after);
  EXPECT_EQ(driver.flags, c.flags_before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkLowLatency,
    testing::Values(
        LowLatencyCase{"SwitchedOnAndBack", true, 0, kOtherFlags, "get set ",
                       kOtherFlags | static_cast<int>(ASYNC_LOW_LATENCY), "get set get set "},
        LowLatencyCase{"AlreadyOnIsLeftOn", true, 0, kOtherFlags | static_cast<int>(ASYNC_LOW_LATENCY), "get ",
                       kOtherFlags | static_cast<int>(ASYNC_LOW_LATENCY), "get "},
        LowLatencyCase{"DriverWithoutSettings", false, 0, kOtherFlags, "get ", kOtherFlags, "get "},
        LowLatencyCase{"SwitchRefused", true, EPERM, kOtherFlags, "get set ", kOtherFlags, "get set "}),
    [](const testing::TestParamInfo<LowLatencyCase> &info) { return std::string(info.param.name); });

// A pseudo-terminal has no such settings: the port opens, is set up and
// closes as ever, and no call leaves the failed request's error number.
TEST(LinkLowLatencyPty, PortWorksAndKeepsTheErrorNumber) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  struct serial_struct info {};
  EXPECT_NE(ioctl(terminal, TIOCGSERIAL, &info), 0) << "a pseudo-terminal with serial settings";
  close(terminal);
  SerialPort &port = posix_serial_port();
  errno = EDOM;
  ASSERT_GE(port.open(ptsname(master)), 0);
  EXPECT_EQ(errno, EDOM);
  EXPECT_TRUE(port.configure(4800));
  EXPECT_EQ(port.write_byte('k'), 1);
  port.close();
  EXPECT_EQ(errno, EDOM);
  char byte = 0;
  EXPECT_EQ(read(master, &byte, 1), 1);
  EXPECT_EQ(byte, 'k');
  close(master);
}
