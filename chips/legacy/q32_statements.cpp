// The rule actions and refusals of the Q32 build: the master's, with the Q31
// part's refusals of the port C, hpwm, serrxd and connection statements, and
// the refusals lifted of the forms the part compiles (input, output,
// reverse, pwm) with the part's actions for them. The pin checks, the setint
// test, play's tunes and the notes are profile data that the master's actions
// read (chips/legacy/q32.h).
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q31_refusals.h"
#include "chips/legacy/q32.h"
#include "chips/legacy/q32_pins.h"
#include "frontend/refusals.h"

namespace {

using leg::LegacyActionTable;

// The lifted refusals of input, output, pwm and reverse, as on the Q31
// part.
using q31_refusal_lists::kLifted;

// The Q31 part's refusals of the port C forms before anything is written,
// hpwm, serrxd and the connection commands.
constexpr auto kRefused = join_refusals(legacy_refusals::kPortC, legacy_refusals::kHpwm, legacy_refusals::kSerrxd,
                                        legacy_refusals::kConnection);

LegacyActionTable q32_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  t.rule[99] = q32_pins::input_first;
  t.rule[116] = q32_pins::output_first;
  t.rule[195] = q32_pins::pwm;
  t.rule[203] = q32_pins::reverse_first;
  t.rule[342] = q32_pins::pin_list_item;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q32_actions = q32_table();

constinit const leg::LegacyRefusals q32_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
