// The rule actions and refusals of the Q31 build: the master's, with the
// part's refusals added and the refusals lifted of the forms the part
// compiles (input, output, reverse, pwm). The pin checks, readadc's shape,
// the setint and sertxd refusals, the eeprom addresses and the notes are
// profile data that the master's actions read (chips/q31.h).
#include <iterator>

#include "chips/q31.h"
#include "frontend/refusals.h"
#include "chips/q31_pins.h"
#include "legacy/pin_commands.h"
#include "legacy/pins.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms that the part compiles: input, output, pwm
// and reverse.
constexpr int kLifted[] = {99, 116, 195, 203};

// The forms the part refuses as soon as they are read (before anything is
// written).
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

constexpr Refusal kSensors[] = {
    {143, "'readadc10' command not supported by this chip!"},
    {162, "'readowsn' command not supported by this chip!"},
    {189, "'Readtemp' command not supported by this chip!"},
    {190, "'Readtemp12' command not supported by this chip!"},
    {145, "'infrain2' command not supported by this chip!"},
    {146, "'infraout' command not supported by this chip!"},
    {163, "'Servo' command not supported by this chip!"},
    {164, "'Servo' command not supported by this chip!"},
    {165, "'Servopos' command not supported by this chip!"},
    {166, "'Servopos' command not supported by this chip!"},
    {167, "'Peek' command not supported by this chip!"},
    {171, "'Poke' command not supported by this chip!"},
    {176, "'Count' command not supported by this chip!"},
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

constexpr Refusal kSerialAndSystem[] = {
    {213, "'serrxd' command not supported by this chip!"},
    {215, "'serrxd' command not supported by this chip!"},
    {218, "'serrxd' command not supported by this chip!"},
    {225, "'setfreq' command not supported by this chip!"},
    {226, "'calibfreq' command not supported by this chip!"},
    {227, "'readoutputs' command not supported by this chip!"},
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
    {230, "'disconnect' command not supported by this chip!"},
    {231, "'reconnect' command not supported by this chip!"},
    {232, "'calibfreq' command not supported by this chip!"},
};

constexpr auto kRefused = join_refusals(kPortC, kSensors, kOutputs, kSerialAndSystem);

// setint or and setint not: the part's one message for every setint form.
constexpr const char *kNoInterrupt = "Interrupt command not supported by this chip!";
constexpr Refusal kChanged[] = {{45, kNoInterrupt}, {46, kNoInterrupt}};

LegacyActionTable q31_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  t.rule[99] = leg::input_first;
  t.rule[116] = leg::output_first;
  t.rule[195] = q31_pwm;
  t.rule[203] = leg::reverse_first;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q31_actions = q31_table();

constinit const leg::LegacyRefusals q31_refusals = refusal_messages_changed(
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted), kChanged);
