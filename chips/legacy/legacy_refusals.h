// Refusal lists that several legacy chips share, by rule number, each with
// the message the chips give. A chip joins the lists it refuses
// (join_refusals) with its own.
#pragma once
#include "frontend/refusals.h"

namespace legacy_refusals {

// Port C: high and low on it and the conditions on it, refused as soon as
// port C is read (before their lists or conditions), and the assignments to
// its registers.
inline constexpr Refusal kPortC[] = {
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

// The 10-bit analogue input.
inline constexpr Refusal kReadadc10[] = {
    {143, "'readadc10' command not supported by this chip!"},
};

// The one-wire serial number and count.
inline constexpr Refusal kReadowsnAndCount[] = {
    {162, "'readowsn' command not supported by this chip!"},
    {176, "'Count' command not supported by this chip!"},
};

// The one-wire temperature sensors and the second infrared input.
inline constexpr Refusal kReadtempAndInfrain2[] = {
    {145, "'infrain2' command not supported by this chip!"},
    {189, "'Readtemp' command not supported by this chip!"},
    {190, "'Readtemp12' command not supported by this chip!"},
};

// pwmout in each of its forms.
inline constexpr Refusal kPwmout[] = {
    {178, "'pwmout' command not supported by this chip!"},
    {179, "'pwmout' command not supported by this chip!"},
    {180, "'pwmout' command not supported by this chip!"},
    {181, "'pwmout' command not supported by this chip!"},
    {183, "'pwmout' command not supported by this chip!"},
};

// hpwm with its five operands, with pwmdiv4 and with pwmdiv16.
inline constexpr Refusal kHpwm[] = {
    {184, "'hpwm' command not supported by this chip!"},
    {185, "'hpwm' command not supported by this chip!"},
    {186, "'hpwm' command not supported by this chip!"},
};

// serrxd right after its keyword or after its first qualifier.
inline constexpr Refusal kSerrxd[] = {
    {213, "'serrxd' command not supported by this chip!"},
    {215, "'serrxd' command not supported by this chip!"},
    {218, "'serrxd' command not supported by this chip!"},
};

// The brown-out statements.
inline constexpr Refusal kBrownOut[] = {
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
};

// The connection statements.
inline constexpr Refusal kConnection[] = {
    {230, "'disconnect' command not supported by this chip!"},
    {231, "'reconnect' command not supported by this chip!"},
};

}  // namespace legacy_refusals
