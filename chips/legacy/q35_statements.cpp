// The rule actions and refusals of the Q35 build: the master's, with the
// refusals lifted of the forms the part compiles, the part's own refusals,
// and the actions of the statements the master refuses. Notes, sub-codes,
// the readadc layout, setfreq's command and the unchecked pins are profile
// data that the master's actions read (chips/legacy/q35.h).
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q35.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "emitter/statements.h"
#include "frontend/node.h"
#include "frontend/refusals.h"
#include "legacy/data.h"
#include "legacy/registers.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// infrain, keyin, keyled and the one-wire clock.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 147, 148, 160, 161};

// The forms the part refuses and the master compiles: the port C forms, the
// 10-bit analogue input, infrared output, pwm, sound, serrxd, the brown-out
// and connection statements.
constexpr auto kRefused = join_refusals(legacy_refusals::kPortC, legacy_refusals::kReadadc10, legacy_refusals::kPwmout,
                                        q41_sound_refusals, q41_serial_refusals, legacy_refusals::kBrownOut,
                                        legacy_refusals::kConnection);

// The sub-codes of the escape command that select the one-wire clock.
constexpr int kResetowclk = 148;
constexpr int kReadowclk = 149;

// A one-wire clock command: its line, the escape command and its operand.
node *one_wire_clock(node **v, const char *mnemonic, int function) {
  stmt::sim_operands(v[0], mnemonic, {v[1]});
  leg::selected_operands(v[0], function, {v[1]});
  return nullptr;
}

node *q35_resetowclk(node **v) { return one_wire_clock(v, "\tresetowclk\t", kResetowclk); }
node *q35_readowclk(node **v) { return one_wire_clock(v, "\treadowclk\t", kReadowclk); }

// Motors, infrain and the keypad as on the Q41 parts (the same pins and
// sub-codes), and the one-wire clock.
void pins_and_inputs(LegacyActionTable &t) {
  q41_motor_actions(t);
  t.rule[144] = q41_infrain;
  t.rule[147] = q41_keyin;
  t.rule[148] = q41_keyled;
  t.rule[160] = q35_resetowclk;
  t.rule[161] = q35_readowclk;
}

// The data memory of its own, filled upward from the start address.
void memory(LegacyActionTable &t) {
  leg::use_own_data_memory(t);
}

LegacyActionTable q35_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  pins_and_inputs(t);
  memory(t);
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q35_actions = q35_table();

constinit const leg::LegacyRefusals q35_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
