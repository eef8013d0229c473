// The extended generation's link as far as it is built: the memory count of
// the 4096-byte image and the debug display with this build's frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chips/q74.h"
#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "tests/tools/link_fakes.h"

namespace {

TEST(ExtLink, MemoryUsedIsTheImagesNonZeroBytes) {
  install(q74);
  memset(MEM, 0, sizeof MEM);
  EXPECT_EQ(count_image_bytes(), 0);
  MEM[0] = 1;     // the revision byte
  MEM[2000] = 0x80;
  MEM[3840] = 7;  // the table page
  MEM[4095] = 1;
  MEM[4096] = 9;  // beyond program memory: never downloaded
  EXPECT_EQ(count_image_bytes(), 4);
}

class ExtDebugDisplay : public testing::Test {
 protected:
  void SetUp() override {
    install(q74);
    serial_port = &chip_;
    link_clock = &clock_;
    clock_.enter = [this] { return chip_.idle(); };
  }
  void TearDown() override {
    serial_port = &posix_serial_port();
    link_clock = &posix_clock();
  }

  std::string debug(int high) {
    use_terminal = 1;
    use_debug_high = high;
    testing::internal::CaptureStdout();
    KORVEL_debug("/dev/fake");
    return testing::internal::GetCapturedStdout();
  }

  FakeClock clock_;
  FakeChip chip_{clock_};
};

// 'Z' and 77 bytes, byte p after the 'Z' being p; b0 is the 49th.
std::vector<uint8_t> frame() {
  std::vector<uint8_t> f = {'Z'};
  for (int p = 0; p < 77; p++) f.push_back(static_cast<uint8_t>(p));
  return f;
}

std::string shown(int first) {
  std::string s = "  ";
  char buf[8];
  for (int k = 0; k < 14; k++) {
    snprintf(buf, sizeof buf, "%03i ", first + k);
    s += buf;
  }
  return s + "\r";
}

TEST_F(ExtDebugDisplay, FrameOfSeventySevenBytes) {
  chip_.chunks = {frame()};
  EXPECT_NE(debug(0).find(shown(48)), std::string::npos);
  chip_.chunks = {frame()};
  EXPECT_NE(debug(1).find(shown(62)), std::string::npos);
}

}  // namespace
