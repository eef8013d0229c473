// The rule actions and refusals of the Q37 builds: the master's, with the
// refusals lifted of the forms this part compiles, the forms it refuses
// added, and the Q41 builds' routines or its own on the rules it compiles
// otherwise.
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q37.h"
#include "chips/legacy/q37_serial.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "frontend/refusals.h"
#include "legacy/data.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms that this part compiles: the motor
// statements, infrain, keyin, keyled, the i2c commands with and without an
// address, i2cslave and hi2csetup i2cmaster.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 147, 148, 149, 153, 155, 157, 158};

// Port C, the brown-out and connection statements; infraout and serrxd,
// hpwm with operands, play and tune are refused as on the Q41 builds.
constexpr auto kRefused = join_refusals(legacy_refusals::kPortC, legacy_refusals::kBrownOut,
                                        legacy_refusals::kConnection, q41_serial_refusals, q41_sound_refusals);

// The ends of the forms refused at their mid-rule actions, never reached.
constexpr int kAfterRefusal[] = {55, 80, 82, 96, 112, 214, 216, 217, 219, 220, kQ41TuneEndRule};

// The motor statements, infrain, keyin, keyled and the i2c commands.
void pins_and_communication(LegacyActionTable &t) {
  q41_motor_actions(t);
  t.rule[144] = q41_infrain;
  t.rule[147] = q41_keyin;
  t.rule[148] = q41_keyled;
  t.rule[149] = q41_readi2c_head;
  t.rule[150] = q41_i2c_end;
  t.rule[151] = q37_readi2c_bare_head;
  t.rule[152] = q41_i2c_bare_end;
  t.rule[153] = q41_writei2c_head;
  t.rule[154] = q41_i2c_end;
  t.rule[155] = q37_writei2c_bare_head;
  t.rule[156] = q41_i2c_bare_end;
  t.rule[157] = q41_i2cslave;
  t.rule[158] = q41_hi2csetup_master;
  t.rule[330] = q41_i2cin_item;
}

// eeprom's start address and bytes go to the data memory.
void memory(LegacyActionTable &t) {
  leg::use_own_data_memory(t);
}

LegacyActionTable q37_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  pins_and_communication(t);
  memory(t);
  for (const Refusal &r : kRefused) t.rule[r.key] = leg::refused;
  for (int rule : kAfterRefusal) t.rule[rule] = leg::after_refusal;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q37_actions = q37_table();

constinit const leg::LegacyRefusals q37_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
