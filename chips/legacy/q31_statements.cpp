// The rule actions and refusals of the Q31 build: the master's, with the
// part's refusals added and the refusals lifted of the forms the part
// compiles (input, output, reverse, pwm). The pin checks, readadc's shape,
// the setint and sertxd refusals, the eeprom addresses and the notes are
// profile data that the master's actions read (chips/legacy/q31.h).
#include <iterator>

#include "chips/legacy/q31.h"
#include "chips/legacy/q31_refusals.h"
#include "frontend/refusals.h"
#include "chips/legacy/q31_pins.h"
#include "legacy/pin_commands.h"
#include "legacy/pins.h"

namespace {

using leg::LegacyActionTable;

using namespace q31_refusal_lists;

LegacyActionTable q31_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  t.rule[99] = leg::input_first;
  t.rule[116] = leg::output_first;
  t.rule[195] = q31_pwm;
  t.rule[203] = leg::reverse_first;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q31_actions = q31_table();

constinit const leg::LegacyRefusals q31_refusals = refusal_messages_changed(
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted), kChanged);
