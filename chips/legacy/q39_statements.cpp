// The rule actions and refusals of the Q39 build: the master's, with the
// refusals lifted of the forms the part compiles, the part's own refusals,
// and the actions of the Q40 part where the two parts' tokens agree (motors,
// infrain, the data memory of its own, readmem and writemem). setint and
// sertxd are refused after their simulation-file line, through the profile
// (chips/legacy/q39.h).
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q31_refusals.h"
#include "chips/legacy/q39.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "chips/legacy/q41_timing.h"
#include "frontend/refusals.h"
#include "legacy/data.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// infrain, readmem and writemem.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 201, 244};

// The port C forms, refused as soon as they are read; the sensors,
// infrared and serial forms, pwm and sound, the clock, brown-out and
// connection statements the part lacks.
constexpr auto kRefused = join_refusals(
    legacy_refusals::kPortC, legacy_refusals::kReadadc10, legacy_refusals::kReadtempAndInfrain2,
    legacy_refusals::kReadowsnAndCount, q41_serial_refusals, legacy_refusals::kPwmout, q41_sound_refusals,
    q41_timing_refusals);

// setint or and setint not: the Q31 part's one message for every setint form.
using q31_refusal_lists::kChanged;

LegacyActionTable q39_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  // Motor a on pins 4 and 5, motor b on 6 and 7, and infrain's sub-code,
  // as on the Q41 and Q40 parts.
  q41_motor_actions(t);
  t.rule[144] = q41_infrain;
  // The data memory of its own, and the program memory's readmem and
  // writemem; read and write take their mem bit from the profile.
  leg::use_own_data_memory(t);
  t.rule[201] = leg::readmem;
  t.rule[244] = leg::writemem;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q39_actions = q39_table();

constinit const leg::LegacyRefusals q39_refusals = refusal_messages_changed(
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted), kChanged);
