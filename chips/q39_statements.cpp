// The rule actions and refusals of the Q39 build: the master's, with the
// refusals lifted of the forms the part compiles, the part's own refusals,
// and the actions of the Q40 part where the two parts' tokens agree (motors,
// infrain, the data memory of its own, readmem and writemem). setint and
// sertxd are refused after their simulation-file line, through the profile
// (chips/q39.h).
#include "chips/q39.h"
#include "chips/q41_pins.h"
#include "chips/q41_serial.h"
#include "frontend/refusals.h"
#include "legacy/data.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// infrain, readmem and writemem.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 201, 244};

// The port C forms, refused as soon as they are read.
constexpr Refusal kPortC[] = {
    {54, "'high portc' command not supported by this chip!"},
    {79, "'elseif portc' command not supported by this chip!"},
    {81, "'else if portc' command not supported by this chip!"},
    {95, "'if portc' command not supported by this chip!"},
    {111, "'low portc' command not supported by this chip!"},
    {275, "'let portc' command not supported by this chip!"},
    {276, "'let portc' command not supported by this chip!"},
    {277, "'let dirsc' command not supported by this chip (use dirs?)"},
    {278, "'let dirsc' command not supported by this chip (use dirs?)"},
    {279, "'let trisc' command not supported by this chip!"},
    {280, "'let trisc' command not supported by this chip!"},
};

// The sensors, infrared and serial forms the part lacks.
constexpr Refusal kSensorsAndSerial[] = {
    {143, "'readadc10' command not supported by this chip!"},
    {145, "'infrain2' command not supported by this chip!"},
    {146, "'infraout' command not supported by this chip!"},
    {162, "'readowsn' command not supported by this chip!"},
    {176, "'Count' command not supported by this chip!"},
    {189, "'Readtemp' command not supported by this chip!"},
    {190, "'Readtemp12' command not supported by this chip!"},
    {213, "'serrxd' command not supported by this chip!"},
    {215, "'serrxd' command not supported by this chip!"},
    {218, "'serrxd' command not supported by this chip!"},
};

constexpr Refusal kOutputs[] = {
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
};

// The clock, brown-out and connection statements.
constexpr Refusal kSystem[] = {
    {225, "'setfreq' command not supported by this chip!"},
    {226, "'calibfreq' command not supported by this chip!"},
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
    {230, "'disconnect' command not supported by this chip!"},
    {231, "'reconnect' command not supported by this chip!"},
    {232, "'calibfreq' command not supported by this chip!"},
};

constexpr auto kRefused = join_refusals(kPortC, kSensorsAndSerial, kOutputs, kSystem);

// setint or and setint not: the part's one message for every setint form.
constexpr const char *kNoInterrupt = "Interrupt command not supported by this chip!";
constexpr Refusal kChanged[] = {{45, kNoInterrupt}, {46, kNoInterrupt}};

LegacyActionTable q39_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  // Motor a on pins 4 and 5, motor b on 6 and 7, and infrain's sub-code,
  // as on the Q41 and Q40 parts.
  t.rule[60] = q41_forward_a;
  t.rule[61] = q41_backward_a;
  t.rule[62] = q41_halt_a;
  t.rule[63] = q41_forward_b;
  t.rule[64] = q41_backward_b;
  t.rule[65] = q41_halt_b;
  t.rule[144] = q41_infrain;
  // The data memory of its own, and the program memory's readmem and
  // writemem; read and write take their mem bit from the profile.
  t.rule[34] = leg::eeprom_start_own_memory;
  t.rule[440] = leg::eeprom_byte_own_memory;
  t.rule[441] = leg::eeprom_string_own_memory;
  t.rule[201] = leg::readmem;
  t.rule[244] = leg::writemem;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q39_actions = q39_table();

constinit const leg::LegacyRefusals q39_refusals = refusal_messages_changed(
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted), kChanged);
