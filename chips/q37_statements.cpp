// The rule actions and refusals of the Q37 builds: the master's, with the
// refusals lifted of the forms this part compiles, the forms it refuses
// added, and the Q41 builds' routines or its own on the rules it compiles
// otherwise.
#include "chips/q37.h"
#include "chips/q37_memory.h"
#include "chips/q37_serial.h"
#include "chips/q41_pins.h"
#include "chips/q41_serial.h"
#include "chips/q41_sound.h"
#include "frontend/refusals.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms that this part compiles: the motor
// statements, infrain, keyin, keyled, the i2c commands with and without an
// address, i2cslave and hi2csetup i2cmaster.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 147, 148, 149, 153, 155, 157, 158};

// Port C: high and low on it, the conditions on it and the assignments to
// its registers.
inline constexpr Refusal kPortCRefusals[] = {
    {54, "'high portc' command not supported by this chip!"},     // high portc P, before its list
    {79, "'elseif portc' command not supported by this chip!"},   // elseif portc, before its condition
    {81, "'else if portc' command not supported by this chip!"},  // else if portc, before its condition
    {95, "'if portc' command not supported by this chip!"},       // if portc, before its condition
    {111, "'low portc' command not supported by this chip!"},     // low portc P, before its list
    {275, "'let portc' command not supported by this chip!"},
    {276, "'let portc' command not supported by this chip!"},
    {277, "'let dirsc' command not supported by this chip (use dirs?)"},
    {278, "'let dirsc' command not supported by this chip (use dirs?)"},
    {279, "'let trisc' command not supported by this chip!"},
    {280, "'let trisc' command not supported by this chip!"},
};

// The brown-out and connection statements.
inline constexpr Refusal kPowerRefusals[] = {
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
    {230, "'disconnect' command not supported by this chip!"},
    {231, "'reconnect' command not supported by this chip!"},
};

// Infraout and serrxd, hpwm with operands, play and tune are refused as on
// the Q41 builds.
constexpr auto kRefused = join_refusals(kPortCRefusals, kPowerRefusals, q41_serial_refusals, q41_sound_refusals);

// The ends of the forms refused at their mid-rule actions, never reached.
constexpr int kAfterRefusal[] = {55, 80, 82, 96, 112, 214, 216, 217, 219, 220, kQ41TuneEndRule};

// The motor statements, infrain, keyin, keyled and the i2c commands.
void pins_and_communication(LegacyActionTable &t) {
  t.rule[60] = q41_forward_a;
  t.rule[61] = q41_backward_a;
  t.rule[62] = q41_halt_a;
  t.rule[63] = q41_forward_b;
  t.rule[64] = q41_backward_b;
  t.rule[65] = q41_halt_b;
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
  t.rule[34] = q37_memory::eeprom_start;
  t.rule[440] = q37_memory::eeprom_byte;
  t.rule[441] = q37_memory::eeprom_string;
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
