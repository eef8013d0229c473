// The rule actions and refusals of the Q40 build: the master's, with the
// refusals lifted of the forms the part compiles, the part's own refusals,
// and the part's own actions where its tokens differ.
#include <cstdint>

#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q40.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "chips/legacy/q41_timing.h"
#include "frontend/node.h"
#include "frontend/refusals.h"
#include "legacy/data.h"
#include "legacy/notes.h"
#include "legacy/serial.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// infrain, readmem and writemem.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 201, 244};

// The forms the part refuses and the master compiles: the port C forms, the
// 10-bit analogue input, infrared output, the one-wire serial number, count,
// pwm, sound, serrxd, the clock, brown-out and connection statements.
constexpr auto kRefused = join_refusals(legacy_refusals::kPortC, legacy_refusals::kReadadc10,
                                        legacy_refusals::kReadowsnAndCount, legacy_refusals::kPwmout,
                                        q41_sound_refusals, q41_serial_refusals, q41_timing_refusals);

// sertxd: the master's head, then the part's note at the keyword, before
// the items' lines.
node *q40_sertxd_head(node **v) {
  int64_t line = v[0]->line;
  int col = v[0]->col;
  leg::sertxd_head(v);
  leg::firmware_note("\n#FIRM 64 sertxd ", line, col);
  return nullptr;
}

// Motors and infrain as on the Q41 parts (the same pins and sub-code), and
// sertxd.
void pins_and_serial(LegacyActionTable &t) {
  q41_motor_actions(t);
  t.rule[144] = q41_infrain;
  t.rule[223] = q40_sertxd_head;
}

// The data memory of its own and the program memory's readmem and writemem;
// read and write take their mem bit from the profile.
void memory(LegacyActionTable &t) {
  leg::use_own_data_memory(t);
  t.rule[201] = leg::readmem;
  t.rule[244] = leg::writemem;
}

LegacyActionTable q40_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  pins_and_serial(t);
  memory(t);
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q40_actions = q40_table();

constinit const leg::LegacyRefusals q40_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
