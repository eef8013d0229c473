// The rule actions and refusals of the Q34 build: the master's actions with
// the Q41 parts' motor statements, and the Q31 part's refusals less the
// forms this part compiles (the motors, peek, poke, readoutputs) and with
// the master's refusals of input, output, pwm and reverse, which the Q31
// part lifts. Its pin operands, readadc's shape, the setint and sertxd
// refusals, the eeprom addresses and the notes are profile data that the
// master's actions read (chips/legacy/q34.h).
#include "chips/legacy/q31_refusals.h"
#include "chips/legacy/q34.h"
#include "chips/legacy/q41_pins.h"

namespace {

using leg::LegacyActionTable;
using leg::LegacyRefusals;

// The motor statements (forward, backward and halt on motor a, then on
// motor b), peek and poke (byte and word forms) and readoutputs: refused on
// the Q31 part.
constexpr int kCompiled[] = {60, 61, 62, 63, 64, 65, 167, 169, 171, 173, 227};

// input, output, pwm and reverse: refused with the master's messages.
constexpr int kMasterRefused[] = {99, 116, 195, 203};

LegacyActionTable q34_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  q41_motor_actions(t);
  return t;
}

}  // namespace

// The master's action table is constant-initialised, so it is complete
// before this copy is made.
const leg::LegacyActionTable q34_actions = q34_table();

// The Q31 part's refusals less the forms this part compiles, with the
// master's refusals of input, output, pwm and reverse.
constinit const leg::LegacyRefusals q34_refusals = [] {
  using namespace q31_refusal_lists;
  LegacyRefusals t = refusal_messages_changed(
      refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted), kChanged);
  for (int rule : kCompiled) t.message[rule] = nullptr;
  for (int rule : kMasterRefused) t.message[rule] = leg::master_refusals.message[rule];
  return t;
}();
