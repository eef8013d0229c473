// The Q41 builds' sound and PWM statements: pwmout drives pins 1 and 2, and
// the parts have neither hpwm with operands nor the tunes of play and tune.
// servo, servopos and sound are the master's, their pins written by the
// profile's pin operand writer.
#pragma once
#include "frontend/refusals.h"
#include "legacy/profile.h"

namespace q41_sound {

inline constexpr leg::PinRange pwmout_pins = {1, 2};

// By rule number: hpwm with its five operands, with pwmdiv4 and with
// pwmdiv16 once the statement has been read, play likewise, and tune at its
// opening bracket, before its list.
inline constexpr Refusal refusals[] = {
    {184, "'hpwm' command not supported by this chip!"},
    {185, "'hpwm' command not supported by this chip!"},
    {186, "'hpwm' command not supported by this chip!"},
    {191, "'Play' command not supported by this chip!"},
    {192, "'tune' command not supported by this chip!"},
};

// The end of tune's list, which the refusal at its opening bracket keeps
// from being reached.
constexpr int kTuneEndRule = 193;

}  // namespace q41_sound
