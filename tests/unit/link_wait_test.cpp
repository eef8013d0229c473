// The echo wait: on the port itself, so the next byte leaves the moment the
// echo is in; it still gives up when the time of day, in whole seconds, is
// more than five seconds past the second in which the byte was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "frontend/globals.h"
#include "link/protocol.h"
#include "tests/tools/link_fakes.h"

namespace {

constexpr int kBytes = 17;  // the shortest buffer the sender is given

class LinkEchoWait : public testing::Test {
 protected:
  void SetUp() override {
    device = "/dev/fake";
    chip_.not_echoed = 0;
  }

  // Sends the buffer in a child; prints the result, the gaps between the
  // writes, and the reads and waits.
  ChildRun send(const uint8_t *buffer, int n) {
    return run_in_child(chip_, clock_, [=, this] {
      openSerialPort(device);
      int result = sendData(buffer, n);
      std::set<long long> gaps;
      for (size_t k = 1; k < chip_.written_ms.size(); k++) gaps.insert(chip_.written_ms[k] - chip_.written_ms[k - 1]);
      printf("result %d gaps", result);
      for (long long g : gaps) printf(" %lld", g);
      printf(" reads %ld waits %ld\n", chip_.reads, chip_.waits);
    });
  }

  FakeClock clock_;
  FakeChip chip_{clock_};
};

}  // namespace

// An echo 7 ms after its byte: one wait and one read per byte, and every
// byte leaves 7 ms after the one before (a millisecond tick would take 8).
TEST_F(LinkEchoWait, NextByteLeavesAsTheEchoArrives) {
  static uint8_t buffer[256];
  for (int i = 0; i < 256; i++) buffer[i] = static_cast<uint8_t>(i);
  chip_.echo_after_ms = 7;
  ChildRun r = send(buffer, 256);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nresult 1 gaps 7 reads 256 waits 256\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.received.size(), 256u);
}

// Only the first byte is echoed, after echo_ms; the wait for it began in a
// second at start_ms into it. In time, the sender fails at the second byte.
struct EchoTime {
  const char *name;
  long start_ms;
  long echo_ms;
  bool in_time;
};

class LinkEchoTimeOut : public LinkEchoWait, public testing::WithParamInterface<EchoTime> {};

TEST_P(LinkEchoTimeOut, WholeSecondsOfTheTimeOfDay) {
  const EchoTime &c = GetParam();
  static uint8_t buffer[kBytes];
  buffer[kBytes - 1] = 0x3C;
  buffer[kBytes - 2] = 0xC3;
  clock_.now_ms += c.start_ms;
  chip_.echo_after_ms = c.echo_ms;
  chip_.silent_from = 1;
  ChildRun r = send(buffer, kBytes);
  std::string message = c.in_time ? "0xC3 transmitted but nothing received at byte 1"
                                  : "0x3C transmitted but nothing received at byte 0";
  EXPECT_NE(r.err.find("\nVerification error - " + message + "\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.received.size(), c.in_time ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkEchoTimeOut,
                         testing::Values(EchoTime{"FiveSeconds", 0, 5000, true},
                                         EchoTime{"EndOfTheSixthSecond", 0, 5990, true},
                                         EchoTime{"SixSecondsLate", 0, 6010, false},
                                         EchoTime{"LateSecondJustInTime", 900, 5050, true},
                                         EchoTime{"LateSecondTooLate", 900, 5150, false}),
                         [](const testing::TestParamInfo<EchoTime> &info) { return std::string(info.param.name); });

// A chip that never echoes: the time-out fires as the sixth second begins,
// after one wait with the whole remaining time (not a read every millisecond).
TEST_F(LinkEchoWait, SilentChipTimesOutAfterOneWait) {
  static uint8_t buffer[kBytes];
  for (long start : {0L, 900L}) {
    FakeClock clock;
    FakeChip chip{clock};
    chip.not_echoed = 0;
    chip.silent_from = 0;
    clock.now_ms += start;
    ChildRun r = run_in_child(chip, clock, [&] {
      openSerialPort(device);
      int result = sendData(buffer, kBytes);
      printf("result %d waited %lld reads %ld\n", result, clock.now_ms - chip.written_ms[0], chip.reads);
    });
    long long waited = -1;
    long reads = -1;
    size_t at = r.out.find("result -1 waited ");
    ASSERT_NE(at, std::string::npos) << r.out;
    sscanf(r.out.c_str() + at, "result -1 waited %lld reads %ld", &waited, &reads);
    EXPECT_GE(waited, 6000 - start);
    EXPECT_LE(waited, 6000 - start + 5);
    EXPECT_LE(reads, 2);
  }
}
