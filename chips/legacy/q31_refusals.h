// The refusal lists of the Q31 build, which the Q34 build edits: the
// master's refusals it lifts, the forms it refuses as soon as they are read
// (before anything is written), and the messages it changes.
#pragma once
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "chips/legacy/q41_timing.h"
#include "frontend/refusals.h"

namespace q31_refusal_lists {

// The master's refusals of forms that the part compiles: input, output, pwm
// and reverse.
inline constexpr int kLifted[] = {99, 116, 195, 203};

// The forms the part refuses as soon as they are read (before anything is
// written): port C, the sensors, infrared, servo, peek and poke (byte and
// word forms alike) and count; pwm and sound; serrxd, the clock,
// readoutputs, brown-out and connection statements (the last as on the Q41
// parts).
inline constexpr Refusal kServoPeekPoke[] = {
    {163, "'Servo' command not supported by this chip!"},
    {164, "'Servo' command not supported by this chip!"},
    {165, "'Servopos' command not supported by this chip!"},
    {166, "'Servopos' command not supported by this chip!"},
    {167, "'Peek' command not supported by this chip!"},
    {169, "'Peek' command not supported by this chip!"},
    {171, "'Poke' command not supported by this chip!"},
    {173, "'Poke' command not supported by this chip!"},
};

inline constexpr Refusal kReadoutputs[] = {
    {227, "'readoutputs' command not supported by this chip!"},
};

inline constexpr auto kRefused = join_refusals(
    legacy_refusals::kPortC, legacy_refusals::kReadadc10, legacy_refusals::kReadowsnAndCount,
    legacy_refusals::kReadtempAndInfrain2, kServoPeekPoke, legacy_refusals::kPwmout, q41_sound_refusals,
    q41_serial_refusals, q41_timing_refusals, kReadoutputs);

// setint or and setint not: the part's one message for every setint form.
inline constexpr const char *kNoInterrupt = "Interrupt command not supported by this chip!";
inline constexpr Refusal kChanged[] = {{45, kNoInterrupt}, {46, kNoInterrupt}};

}  // namespace q31_refusal_lists
