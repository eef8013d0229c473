// The servo and register statements that the Q73 builds compile otherwise
// than the master. Their registers are read and written with the peek and
// poke commands (the profile's register access shape).
#pragma once
#include "extended/action_table.h"
#include "frontend/refusals.h"

struct node;

// servo pin, value: the firmware note, the master's simulation line, then the
// servo command's token, the pin and the value, with no port test and no
// form bits.
void q73_servo(node *keyword, node *pin, node *value);
// servopos pin, value: a poke of the servo position byte of pin 0-7 (a
// constant pin by its number, a variable by its code), after the firmware
// note; any other pin is refused once the command token is written.
void q73_servopos(node *keyword, node *pin, node *value);
// peeksfr and pokesfr: refused, with another message for the word forms.
void q73_peeksfr_head(node *keyword, node *address, node *target, bool word);
void q73_pokesfr_head(node *keyword, node *address, node *value, bool word);

namespace q73_register_edits {

using ext::Act;
using ext::key;

constexpr const char *kPullup = "'pullup' command not supported by this chip!";

// The servo, register and system statements these parts refuse, each before
// anything of it is written.
inline constexpr Refusal kRefused[] = {
    {key(Act::c_servo_preload), "'servo' Preload not supported!"},
    {key(Act::c_srlatch), "'srlatch' command not supported by this chip!"},
    {key(Act::c_srlatch_off), "'srlatch' command not supported by this chip!"},
    {key(Act::c_pullup), kPullup},
    {key(Act::c_pullup_b), kPullup},
    {key(Act::c_pullup_on), kPullup},
    {key(Act::c_pullup_off), kPullup},
    {key(Act::c_booti2c), "'booti2c' command not supported by this chip!"},
    {key(Act::c_readrevision), "'readrevision' command not supported by this chip!"},
    {key(Act::c_readfirmware), "'readfirmware' command not supported by this chip!"},
    {key(Act::c_readsilicon), "'readsilicon' command not supported by this chip!"},
    {key(Act::c_hintsetup), "'hintsetup' command not supported by this chip!"},
    {key(Act::c_compsetup), "'compsetup' command not supported by this chip!"},
    {key(Act::c_tmr3setup), "'tmr3setup' command not supported by this chip!"},
};

// The master's refusals of the pullup forms on ports A, C and D, with the
// message of every pullup form.
inline constexpr Refusal kMessages[] = {
    {key(Act::c_pullup_a), kPullup},
    {key(Act::c_pullup_c), kPullup},
    {key(Act::c_pullup_d), kPullup},
};

}  // namespace q73_register_edits
