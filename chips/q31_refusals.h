// The refusal lists of the Q31 build, which the Q34 build edits: the
// master's refusals it lifts, the forms it refuses as soon as they are read
// (before anything is written), and the messages it changes.
#pragma once
#include "frontend/refusals.h"

namespace q31_refusal_lists {

// The master's refusals of forms that the part compiles: input, output, pwm
// and reverse.
inline constexpr int kLifted[] = {99, 116, 195, 203};

// The forms the part refuses as soon as they are read (before anything is
// written).
inline constexpr Refusal kPortC[] = {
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

inline constexpr Refusal kSensors[] = {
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

inline constexpr Refusal kOutputs[] = {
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

inline constexpr Refusal kSerialAndSystem[] = {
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

inline constexpr auto kRefused = join_refusals(kPortC, kSensors, kOutputs, kSerialAndSystem);

// setint or and setint not: the part's one message for every setint form.
inline constexpr const char *kNoInterrupt = "Interrupt command not supported by this chip!";
inline constexpr Refusal kChanged[] = {{45, kNoInterrupt}, {46, kNoInterrupt}};

}  // namespace q31_refusal_lists
