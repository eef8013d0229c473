// The rule actions and refusals of the Q41 builds: the master's, with the
// refusals lifted of the forms these parts compile, and a stand-in that ends
// the run by name for every form these parts compile or refuse otherwise
// than the master, not built yet. Where the only difference is a firmware
// note of the master's part, the stand-in ends the run only when the master
// would write that note.
#include <iterator>

#include "chips/q41.h"
#include "chips/q41_memory.h"
#include "chips/q41_sound.h"
#include "chips/q41_timing.h"
#include "frontend/refusals.h"
#include "legacy/assign.h"
#include "legacy/blocks.h"
#include "legacy/notes.h"
#include "legacy/stand_in.h"
#include "legacy/state.h"

namespace {

using leg::LegacyActionTable;
using leg::stand_in;

// The master's refusals of forms that these parts compile: the motor
// statements, the port A conditions, infrain, keyin, keyled, the i2c
// commands with and without an address, i2cslave and hi2csetup i2cmaster.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 75, 77, 97, 144, 147, 148, 149, 153, 155, 157, 158};

// The forms that these parts refuse and the master compiles: the clock,
// brown-out and connection statements; hpwm with operands, play and tune.
constexpr auto kRefused = join_refusals(q41_timing_refusals, q41_sound_refusals);

// Pins, ports and motors.
void pins_and_ports(LegacyActionTable &t) {
  t.rule[21] = stand_in<"button">;
  t.rule[54] = stand_in<"high portc">;
  t.rule[60] = stand_in<"forward a">;
  t.rule[61] = stand_in<"backward a">;
  t.rule[62] = stand_in<"halt a">;
  t.rule[63] = stand_in<"forward b">;
  t.rule[64] = stand_in<"backward b">;
  t.rule[65] = stand_in<"halt b">;
  t.rule[111] = stand_in<"low portc">;
  t.rule[176] = stand_in<"count">;
  t.rule[194] = stand_in<"pulsout">;
  t.rule[275] = stand_in<"let portc">;
  t.rule[276] = stand_in<"portc">;
  t.rule[277] = stand_in<"let dirsc">;
  t.rule[278] = stand_in<"dirsc">;
  t.rule[279] = stand_in<"let trisc">;
  t.rule[280] = stand_in<"trisc">;
}

// Serial, infrared, keypad, i2c and debug.
void communication(LegacyActionTable &t) {
  t.rule[22] = stand_in<"debug">;
  t.rule[32] = stand_in<"debug">;
  t.rule[144] = stand_in<"infrain">;
  t.rule[145] = stand_in<"infrain2">;
  t.rule[146] = stand_in<"infraout">;
  t.rule[147] = stand_in<"keyin">;
  t.rule[148] = stand_in<"keyled">;
  t.rule[149] = stand_in<"readi2c">;
  t.rule[151] = stand_in<"readi2c">;
  t.rule[153] = stand_in<"writei2c">;
  t.rule[155] = stand_in<"writei2c">;
  t.rule[157] = stand_in<"i2cslave">;
  t.rule[158] = stand_in<"hi2csetup i2cmaster">;
  t.rule[162] = stand_in<"readowsn">;
  t.rule[205] = stand_in<"serin">;
  t.rule[207] = stand_in<"serin">;
  t.rule[210] = stand_in<"serin">;
  t.rule[213] = stand_in<"serrxd">;
  t.rule[215] = stand_in<"serrxd">;
  t.rule[218] = stand_in<"serrxd">;
  t.rule[221] = stand_in<"serout">;
  t.rule[223] = stand_in<"sertxd">;
}

// Flow, loops, interrupts, conditions and blocks are the master's actions,
// which write the build's 14-bit label and jump fields and its gosub index
// and limit, take setint's operands unchecked and write no bit-variable note
// (the profile). The port A forms of if and elseif are compiled here.
void blocks(LegacyActionTable &t) {
  t.rule[75] = q41_elseif_porta_head;
  t.rule[76] = leg::elseif_port_end;
  t.rule[77] = q41_else_if_porta_head;
  t.rule[78] = leg::elseif_port_end;
  t.rule[97] = q41_if_porta_head;
}

// Data memory, memory access, sound and PWM: eeprom's start address and
// bytes go to the data memory (read and write are the master's, their end
// address fields as wide as the label field); hpwm, play and tune are
// refused, so their actions stand for forms never compiled.
void memory_and_sound(LegacyActionTable &t) {
  t.rule[34] = q41_memory::eeprom_start;
  t.rule[440] = q41_memory::eeprom_byte;
  t.rule[441] = q41_memory::eeprom_string;
  for (const Refusal &r : q41_sound_refusals) t.rule[r.key] = leg::refused;
  t.rule[kQ41TuneEndRule] = leg::after_refusal;
}

LegacyActionTable q41_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  pins_and_ports(t);
  communication(t);
  blocks(t);
  memory_and_sound(t);
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q41_actions = q41_table();

constinit const leg::LegacyRefusals q41_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
