// The rule actions and refusals of the Q36 build: the master's, with the
// refusals lifted of the motor and keypad statements, which the part
// compiles as the Q41 parts do, and the part's own refusals of the port C,
// hpwm and brown-out statements. Notes, sub-codes, the readadc layout,
// setfreq's command, the pwmout pin and the unchecked pins are profile data
// that the master's actions read (chips/legacy/q36.h).
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q36.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "frontend/refusals.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// keyin and keyled.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 147, 148};

// The forms the part refuses and the master compiles: the port C forms
// (high portc and low portc after their first pin, the conditions before
// them), hpwm with operands and the brown-out statements.
constexpr auto kRefused = join_refusals(legacy_refusals::kPortC, legacy_refusals::kHpwm, legacy_refusals::kBrownOut);

// The ends of the port C forms refused at their mid-rule actions, never
// reached.
constexpr int kAfterRefusal[] = {55, 80, 82, 96, 112};

// Motors and the keypad as on the Q41 parts (the same pins and sub-codes).
void motors_and_keypad(LegacyActionTable &t) {
  q41_motor_actions(t);
  t.rule[147] = q41_keyin;
  t.rule[148] = q41_keyled;
}

LegacyActionTable q36_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  motors_and_keypad(t);
  for (const Refusal &r : kRefused) t.rule[r.key] = leg::refused;
  for (int rule : kAfterRefusal) t.rule[rule] = leg::after_refusal;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q36_actions = q36_table();

constinit const leg::LegacyRefusals q36_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
