// The rule actions and refusals of the Q40 build: the master's, with the
// refusals lifted of the forms the part compiles, the part's own refusals,
// and a stand-in that ends the run by name for every form the part compiles
// otherwise than the master, not built yet.
#include "chips/q40.h"
#include "frontend/refusals.h"
#include "legacy/stand_in.h"

namespace {

using leg::LegacyActionTable;
using leg::stand_in;

// The master's refusals of forms the part compiles: the motor statements,
// infrain, readmem and writemem.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 201, 244};

// The forms the part refuses and the master compiles: the port C forms, the
// 10-bit analogue input, infrared output, the one-wire serial number, count,
// pwm, sound, serrxd, the clock, brown-out and connection statements.
constexpr Refusal kRefused[] = {
    {54, "'high portc' command not supported by this chip!"},
    {79, "'elseif portc' command not supported by this chip!"},
    {81, "'else if portc' command not supported by this chip!"},
    {95, "'if portc' command not supported by this chip!"},
    {111, "'low portc' command not supported by this chip!"},
    {143, "'readadc10' command not supported by this chip!"},
    {146, "'infraout' command not supported by this chip!"},
    {162, "'readowsn' command not supported by this chip!"},
    {176, "'Count' command not supported by this chip!"},
    {178, "'pwmout' command not supported by this chip!"},
    {179, "'pwmout' command not supported by this chip!"},
    {180, "'pwmout' command not supported by this chip!"},
    {181, "'pwmout' command not supported by this chip!"},
    {183, "'pwmout' command not supported by this chip!"},
    {184, "'hpwm' command not supported by this chip!"},
    {185, "'hpwm' command not supported by this chip!"},
    {186, "'hpwm' command not supported by this chip!"},
    {191, "'Play' command not supported by this chip!"},
    {192, "'tune' command not supported by this chip!"},
    {213, "'serrxd' command not supported by this chip!"},
    {215, "'serrxd' command not supported by this chip!"},
    {218, "'serrxd' command not supported by this chip!"},
    {225, "'setfreq' command not supported by this chip!"},
    {226, "'calibfreq' command not supported by this chip!"},
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
    {230, "'disconnect' command not supported by this chip!"},
    {231, "'reconnect' command not supported by this chip!"},
    {232, "'calibfreq' command not supported by this chip!"},
    {275, "'let portc' command not supported by this chip!"},
    {276, "'let portc' command not supported by this chip!"},
    {277, "'let dirsc' command not supported by this chip (use dirs?)"},
    {278, "'let dirsc' command not supported by this chip (use dirs?)"},
    {279, "'let trisc' command not supported by this chip!"},
    {280, "'let trisc' command not supported by this chip!"},
};

// Pins, motors, infrared and sensors.
void pins_and_sensors(LegacyActionTable &t) {
  t.rule[21] = stand_in<"button">;
  t.rule[60] = stand_in<"forward a">;
  t.rule[61] = stand_in<"backward a">;
  t.rule[62] = stand_in<"halt a">;
  t.rule[63] = stand_in<"forward b">;
  t.rule[64] = stand_in<"backward b">;
  t.rule[65] = stand_in<"halt b">;
  t.rule[142] = stand_in<"readadc">;
  t.rule[144] = stand_in<"infrain">;
  t.rule[145] = stand_in<"infrain2">;
  t.rule[190] = stand_in<"readtemp12">;
  t.rule[194] = stand_in<"pulsout">;
}

// Serial notes.
void serial(LegacyActionTable &t) {
  t.rule[205] = stand_in<"serin">;
  t.rule[207] = stand_in<"serin">;
  t.rule[210] = stand_in<"serin">;
  t.rule[206] = stand_in<"serin">;
  t.rule[209] = stand_in<"serin">;
  t.rule[212] = stand_in<"serin">;
  t.rule[222] = stand_in<"serout">;
  t.rule[223] = stand_in<"sertxd">;
}

// The data memory and the memory commands.
void memory(LegacyActionTable &t) {
  t.rule[34] = stand_in<"eeprom address">;
  t.rule[440] = stand_in<"eeprom item">;
  t.rule[441] = stand_in<"eeprom string item">;
  t.rule[197] = stand_in<"read">;
  t.rule[199] = stand_in<"read word">;
  t.rule[240] = stand_in<"write">;
  t.rule[242] = stand_in<"write word">;
  t.rule[332] = stand_in<"read item">;
  t.rule[334] = stand_in<"read word item">;
  t.rule[337] = stand_in<"write item">;
  t.rule[339] = stand_in<"write word item">;
  t.rule[201] = stand_in<"readmem">;
  t.rule[244] = stand_in<"writemem">;
}

LegacyActionTable q40_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  pins_and_sensors(t);
  serial(t);
  memory(t);
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q40_actions = q40_table();

constinit const leg::LegacyRefusals q40_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
