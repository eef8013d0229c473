// The Q74 build's values that statements read: the PWM outputs with their
// registers and notes, the built-in tunes of play and the firmware notes.
// The other chips of the generation edit them.
#pragma once
#include <cstdint>
#include <iterator>

#include "extended/action_table.h"
#include "extended/profile.h"
#include "frontend/refusals.h"

namespace q74_statements {

// These texts fill the three note slots of the pwm_pins rows below. B.0 and B.5 carry kPwmoutB3
// twice and then kPwmdutyB3, while D.1 carries kPwmoutB3 first and then kPwmoutB4 and kPwmdutyB4.
// C.1 and C.2 carry none.
constexpr const char *kPwmoutB3 = "\n#FIRM B3 pwmout not supported on this pin in this firmware version ";
constexpr const char *kPwmoutB4 = "\n#FIRM B4 pwmout not supported on this pin in this firmware version ";
constexpr const char *kPwmdutyB3 = "\n#FIRM B3 pwmduty not supported on this pin in this firmware version";
constexpr const char *kPwmdutyB4 = "\n#FIRM B4 pwmduty not supported on this pin in this firmware version";

// C.1, C.2, B.0, B.5, and D.1, which is written as B.0 and uses its registers.
inline constexpr ext::PwmPin pwm_pins[] = {
    {9, 9, 202, 186, 187, "\tpwmouta\t1\t", {}, {}, {}},
    {10, 10, 202, 189, 190, "\tpwmouta\t2\t", {}, {}, {}},
    {0, 0, 74, 87, 88, "\tpwmouta\t2\t", {kPwmoutB3}, {kPwmoutB3}, {kPwmdutyB3}},
    {5, 5, 81, 93, 94, "\tpwmouta\t2\t", {kPwmoutB3}, {kPwmoutB3}, {kPwmdutyB3}},
    {25, 0, 74, 87, 88, "\tpwmouta\t2\t", {kPwmoutB3}, {kPwmoutB4}, {kPwmdutyB4}},
};

// The count comes from std::size, so a row added to pwm_pins is counted without another edit. The
// divider register 202 is the third value of the C.1 and C.2 rows. The hpwm control and duty
// registers 189 and 190 are the fourth and fifth values of the C.2 row.
inline constexpr ext::PwmPins pwm = {
    .pins = pwm_pins,
    .count = std::size(pwm_pins),
    .refusal = "Invalid pwmout pin (use C.1, C.2, B.0, B.5)!",
    .variable_divider_register = 202,
    .hpwm_divider_register = 202,
    .hpwm_control_register = 189,
    .hpwm_duty_register = 190,
};

// A note byte: the duration in its top two bits, the pitch in the low six.
inline constexpr uint8_t tune2[] = {
    199, 73, 7,   132, 199, 73,  7,  132, 210, 18, 139, 208, 16, 135, 201, 9,
    208, 75, 9,   199, 73,  7,   132, 201, 9,   208, 75, 9,   199, 73,  7,   132,
    210, 18, 21,  18,  11,  144, 148, 16,  7,   4,  7,   5,   2,  128, 128};
// Read by the rule above tune2. 199 is 11000111 in binary, a duration of 3 and a pitch of 7; 71 is
// 01000111, a duration of 1 and a pitch of 7; 9 has a duration of 0 and a pitch of 9.
inline constexpr uint8_t tune3[] = {
    71, 9,  71,  4,  16, 9,  199, 71, 73, 71, 73, 7,   16, 139, 69, 7,  69, 2,  11,
    9,  199, 71, 73, 71, 73, 7,   9,  132, 71, 9,  71,  4,  16,  9,  199, 71, 73, 71,
    73, 7,  16,  139, 69, 7, 69,  2,  11,  9,  199, 71, 73, 71,  73, 7,  18, 144};

// The tunes rows take their lengths from std::size, so this check catches a byte added to or
// dropped from either array at compile time. The build fails unless tune2 holds 47 bytes and tune3
// holds 56.
static_assert(std::size(tune2) == 47 && std::size(tune3) == 56);

// Each row pairs a number with a note array and its length, and the numbers 2 and 3 match the
// arrays' names. q74.h sets tune_count to std::size(tunes), so a row added here is counted there
// without another edit.
inline constexpr ext::BuiltInTune tunes[] = {
    {2, 6, tune2, std::size(tune2)},
    {3, 5, tune3, std::size(tune3)},
};

// setfreq em64 (96) and k31 (2).
inline constexpr ext::ValueNote setfreq_notes[] = {
    {96, {"\n#FIRM B3 Setfreq em64 not supported by this firmware version "}},
    {2,
     {"\n#FIRM B1 On this firmware version use pokesfr $D3,2 instead of setfreq k31 ",
      "\n#BUG BA On this firmware version use pokesfr $D3,2 instead of setfreq k31 "}},
};

// Each entry holds one text or two. Where there are two, the first is the #FIRM B1 form and the
// second the #BUG BA form of the same message. setfreq is the one entry given as a list, keyed by
// the setfreq value: 96 for em64 with one text, and 2 for k31 with two. setfreq_count follows
// std::size(setfreq_notes), so a row added there is counted.
inline constexpr ext::FirmwareNotes notes = {
    .sleep_zero = {"\n#FIRM B1 Permanent sleep (sleep 0) not supported by this firmware version ",
                   "\n#BUG BA Permanent sleep (sleep 0) not supported by this firmware version "},
    .setfreq = setfreq_notes,
    .setfreq_count = std::size(setfreq_notes),
    .calibadc = {"\n#FIRM B3 calibadc not supported on this firmware version "},
    .calibadc10 = {"\n#FIRM B3 calibadc10 not supported on this firmware version "},
    .readdac = {"\n#FIRM B3 readdac not supported by this firmware version. "},
    .readdac10 = {"\n#FIRM B3 readdac10 not supported by this firmware version. "},
    .touch = {"\n#FIRM B3 touch not supported by this firmware version. "},
    .touch16 = {"\n#FIRM B3 touch16 not supported by this firmware version. "},
    .adcconfig = {"\n#FIRM B3 adcconfig not supported by this firmware version. "},
    .fvrsetup = {"\n#FIRM B3 fvrsetup not supported by this firmware version. "},
    .daclevel = {"\n#FIRM B3 daclevel not supported by this firmware version. "},
    .dacsetup = {"\n#FIRM B3 dacsetup not supported by this firmware version. "},
    .srlatch = {"\n#FIRM B3 srlatch not supported by this firmware version "},
    .srlatch_off = {"\n#FIRM B3 srlatch not supported by this firmware version. "},
    .srset = {"\n#FIRM B3 srset not supported on this firmware version "},
    .srreset = {"\n#FIRM B3 srreset not supported on this firmware version "},
    .hserout_disable = {"\n#FIRM B2 Disable hserout pin (bit3 = 1) not supported by this firmware version!"},
    .hserin_disable = {"\n#FIRM B2 Disable hserin pin (bit4 = 1) not supported by this firmware version!"},
    .peek_high = {"\n#FIRM B1 Peek address values > 255 not supported by this firmware version, use x=@ptr ",
                  "\n#BUG BA Peek address values > 255 not supported by this firmware version, use x=@ptr "},
    .poke_high = {"\n#FIRM B1 Poke address values > 255 not supported by this firmware version, use @ptr=x ",
                  "\n#BUG BA Poke address values > 255 not supported by this firmware version, use @ptr=x "},
    .popram = {"\n#FIRM B1 popram not supported on firmware B.0 ", "\n#BUG BA popram not supported on firmware B.0 "},
    .atan = {"\n#FIRM B1 ATAN not supported by this firmware version ",
             "\n#BUG BA ATAN not supported by this firmware version "},
    .shift_idle_high = {"\n#FIRM B4 'idle high' modes not supported by this firmware version "},
};

// The statements of the master's DAC, voltage reference, ADC set-up and
// touch peripherals, which the parts without them refuse once the statement
// has been read.
inline constexpr Refusal no_analogue_refusals[] = {
    {ext::key(ext::Act::c_readdac), "'readdac' command not supported by this chip!"},
    {ext::key(ext::Act::c_readdac10), "'readdac10' command not supported by this chip!"},
    {ext::key(ext::Act::c_adcconfig), "'adcconfig' command not supported by this chip!"},
    {ext::key(ext::Act::c_fvrsetup), "'fvrsetup' command not supported by this chip!"},
    {ext::key(ext::Act::c_fvrsetup_off), "'fvrsetup' command not supported by this chip!"},
    {ext::key(ext::Act::c_daclevel), "'daclevel' command not supported by this chip!"},
    {ext::key(ext::Act::c_dacsetup), "'dacsetup' command not supported by this chip!"},
    {ext::key(ext::Act::c_dacsetup_off), "'dacsetup' command not supported by this chip!"},
    {ext::key(ext::Act::c_touch), "'touch' command not supported by this chip!"},
    {ext::key(ext::Act::c_touch_config), "'touch' command not supported by this chip!"},
    {ext::key(ext::Act::c_touch16), "'touch16' command not supported by this chip!"},
    {ext::key(ext::Act::c_touch16_config), "'touch16' command not supported by this chip!"},
};

}  // namespace q74_statements
