// The Q41 parts' sound and PWM statements: the master's, but pwmout drives
// pins 1 and 2, and the parts have neither hpwm with operands nor the tunes
// of play and tune. servo, servopos and sound are the master's, their pins
// written by the profile's pin operand writer.
#pragma once
#include "frontend/refusals.h"
#include "legacy/profile.h"

// By rule number: hpwm with its five operands, with pwmdiv4 and with
// pwmdiv16, and play, once the statement has been read; tune at its opening
// bracket, before its list.
inline constexpr Refusal q41_sound_refusals[] = {
    {184, "'hpwm' command not supported by this chip!"},   // hpwm A, B, C, D, E
    {185, "'hpwm' command not supported by this chip!"},   // hpwm pwmdiv4, A, B, C, D, E
    {186, "'hpwm' command not supported by this chip!"},   // hpwm pwmdiv16, A, B, C, D, E
    {191, "'Play' command not supported by this chip!"},   // play P, T
    {192, "'tune' command not supported by this chip!"},   // tune P, T, (
};

// The end of tune's list, which the refusal at its opening bracket keeps
// from being reached.
constexpr int kQ41TuneEndRule = 193;

constexpr void q41_sound_values(leg::StatementProfile &s) { s.pwmout_pins = {1, 2}; }
