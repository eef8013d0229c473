// The Q73 builds' PWM outputs, built-in tunes and ultra scale: two PWM
// channels named by the pin numbers 1 and 2, whose divider, control and duty
// registers are reached by the parts' peek and poke commands; the built-in
// tune 1 beside the master's tunes 2 and 3.
#pragma once
#include <cstdint>
#include <iterator>

#include "chips/extended/q74_statements.h"
#include "extended/profile.h"

struct node;

namespace q73_statements {

// The timer register that takes the clock divider of both channels.
constexpr int kDividerRegister = 18;
// The register the line of pwmout pwmdivN, P names.
constexpr int kDividerSimRegister = 202;

// Channel 1 and channel 2: divider, duty control and duty registers.
inline constexpr ext::PwmPin pwm_pins[] = {
    {1, 1, kDividerRegister, 29, 27, "\tpwmouta\t1\t", {}, {}, {}},
    {2, 2, kDividerRegister, 23, 21, "\tpwmouta\t2\t", {}, {}, {}},
};

inline constexpr ext::PwmPins pwm = {
    .pins = pwm_pins,
    .count = std::size(pwm_pins),
    .refusal = "Invalid pwmout pin (use 1 or 2)!",
    .variable_divider_register = kDividerRegister,
    .hpwm_divider_register = kDividerRegister,
    .hpwm_control_register = 23,
    .hpwm_duty_register = 21,
    .div4_pin_after_mnemonic = true,
    .div16_pin_after_mnemonic = true,
    .divider_sim_register = kDividerSimRegister,
};

// Register reads by peek and writes by poke, each closed by a 0 bit.
inline constexpr ext::RegisterAccess registers = {stmt::command_code(46), stmt::command_code(47), false, true};

// ultra: the echo time at most 1479, times 10, divided by 58.
inline constexpr ext::UltraScale ultra = {1479, 10, 58};

// Built-in tune 1; a note byte holds the duration in its top two bits and
// the pitch in the low six.
inline constexpr uint8_t tune1[] = {
    135, 7,   9,  11, 140, 12,  11, 9,   135, 71, 4,  7,   9,   137, 7,
    4,   130, 2,  4,  135, 7,   9,  11,  140, 12, 14, 16,  144, 14, 12,
    11,  137, 9,  11, 140, 71,  11, 9,   7,   4,  135, 199, 128, 7,  192};
static_assert(std::size(tune1) == 45);

inline constexpr ext::BuiltInTune tunes[] = {
    {1, 3, tune1, std::size(tune1)},
    q74_statements::tunes[0],
    q74_statements::tunes[1],
};

}  // namespace q73_statements

// pwmout portc P, A, B: compiled as pwmout P, A, B.
void q73_pwmout_portc(node *keyword, node *pin, node *period, node *duty);
