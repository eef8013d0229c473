// The wrap-up's refusal of disabletime together with servo, which no
// end-to-end case can reach before the servo statement exists: the servo
// record is set by hand next to a compiled disabletime.
#include <gtest/gtest.h>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "multitasking/pins.h"
#include "multitasking/state.h"

using namespace mt;

namespace {

constexpr int kDisabletimeToken = 397;

class TimingWrapUp : public EmitterTest {};

node *disabletime_at(int64_t line) {
  node *keyword = new_node(kDisabletimeToken);
  keyword->line = line;
  return keyword;
}

TEST_F(TimingWrapUp, DisabletimeWithServoIsRefusedAtTheDisabletimeLine) {
  c_disabletime(disabletime_at(4));
  use_servocmd = 1;
  EXPECT_EXIT(wrap_up(), testing::ExitedWithCode(1),
              "line# 5, col# 5\n\nError: disabletime and servo not allowed together in program");
}

TEST_F(TimingWrapUp, ServoWithoutDisabletimeIsAccepted) {
  use_servocmd = 1;
  EXPECT_EXIT(
      {
        wrap_up();
        exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
