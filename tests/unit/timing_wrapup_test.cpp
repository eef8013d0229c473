// The wrap-up's refusal of disabletime together with servo, which no
// end-to-end case can reach before the servo statement exists: the servo
// record is set by hand next to a compiled disabletime.
#include <gtest/gtest.h>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "multitasking/pins.h"
#include "multitasking/state.h"
#include "tests/unit/run_ends.h"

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
  EXPECT_RUN_ENDS(wrap_up(), 1, "line# 5, col# 5\n\nError: disabletime and servo not allowed together in program");
}

TEST_F(TimingWrapUp, ServoWithoutDisabletimeIsAccepted) {
  use_servocmd = 1;
  EXPECT_NO_THROW(wrap_up());
}

}  // namespace
