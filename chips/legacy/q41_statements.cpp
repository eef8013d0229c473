// The rule actions and refusals of the Q41 builds: the master's, with the
// refusals lifted of the forms these parts compile, the forms they refuse
// added, and their own routines on the rules they compile otherwise.
#include <iterator>

#include "chips/legacy/q41.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "chips/legacy/q41_timing.h"
#include "frontend/refusals.h"
#include "legacy/data.h"
#include "legacy/assign.h"
#include "legacy/blocks.h"
#include "legacy/notes.h"
#include "legacy/state.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms that these parts compile: the motor
// statements, the port A conditions, infrain, keyin, keyled, the i2c
// commands with and without an address, i2cslave and hi2csetup i2cmaster.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 75, 77, 97, 144, 147, 148, 149, 153, 155, 157, 158};

// The forms that these parts refuse and the master compiles: the clock,
// brown-out and connection statements, infraout and serrxd; hpwm with
// operands, play and tune.
constexpr auto kRefused = join_refusals(q41_timing_refusals, q41_serial_refusals, q41_sound_refusals);

// Pins, ports and motors: the motor statements; the port C forms, button,
// count and pulsout are the master's, read through the profile.
void pins_and_ports(LegacyActionTable &t) {
  q41_motor_actions(t);
}

// Serial, infrared, keypad, i2c and debug: infrain, keyin, keyled and the
// i2c commands; infraout and serrxd are refused (kRefused). debug, serin,
// serout, sertxd, infrain2 and readowsn are the master's, read through the
// profile.
void communication(LegacyActionTable &t) {
  t.rule[144] = q41_infrain;
  t.rule[146] = leg::refused;
  t.rule[147] = q41_keyin;
  t.rule[148] = q41_keyled;
  t.rule[149] = q41_readi2c_head;
  t.rule[150] = q41_i2c_end;
  t.rule[151] = q41_readi2c_bare_head;
  t.rule[152] = q41_i2c_bare_end;
  t.rule[153] = q41_writei2c_head;
  t.rule[154] = q41_i2c_end;
  t.rule[155] = q41_writei2c_bare_head;
  t.rule[156] = q41_i2c_bare_end;
  t.rule[157] = q41_i2cslave;
  t.rule[158] = q41_hi2csetup_master;
  t.rule[213] = leg::refused;
  t.rule[214] = leg::after_refusal;
  t.rule[215] = leg::refused;
  t.rule[216] = leg::after_refusal;
  t.rule[217] = leg::after_refusal;
  t.rule[218] = leg::refused;
  t.rule[219] = leg::after_refusal;
  t.rule[220] = leg::after_refusal;
  t.rule[330] = q41_i2cin_item;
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
  leg::use_own_data_memory(t);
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
