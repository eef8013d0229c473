// The statement routines of the extended generation as a table a chip's
// build can edit: every routine the grammar calls is reached through the
// table, whose entries are the master's routines unless a chip replaces them,
// and through the refusal table, which refuses a statement form by its
// routine. A chip replaces an entry with its own routine or another chip's
// (never a copy): `ext::Actions a = ext::master_actions; a.c_run = q72_run;`.
#pragma once
#include "extended/actions.h"
#include "frontend/refusals.h"

namespace ext {

// The key of each routine.
enum class Act : int {
#define EXT_ACTION_KEY(name) name,
  EXT_ACTIONS(EXT_ACTION_KEY)
#undef EXT_ACTION_KEY
};
constexpr int kActionCount = 0
#define EXT_ACTION_COUNT(name) +1
    EXT_ACTIONS(EXT_ACTION_COUNT)
#undef EXT_ACTION_COUNT
    ;

// The routines of a build; the master's by default.
struct Actions {
#define EXT_ACTION_ENTRY(name) decltype(&::ext::name) name = &::ext::name;
  EXT_ACTIONS(EXT_ACTION_ENTRY)
#undef EXT_ACTION_ENTRY
};

using Refusals = RefusalTable<kActionCount>;

constexpr int key(Act action) { return static_cast<int>(action); }

// The statement forms the master refuses, with their messages.
inline constexpr Refusal master_refusal_list[] = {
    {key(Act::c_resume), "'resume' command not supported by this chip!"},
    {key(Act::c_restart), "'restart' command not supported by this chip!"},
    {key(Act::c_suspend), "'suspend' command not supported by this chip!"},
    {key(Act::c_kbin_hex), "'kbin with # not supported by this chip!"},
    {key(Act::c_keyin), "'keyin' command not supported - use kbin!"},
    {key(Act::c_infrain), "'infrain' command not supported - use irin!"},
    {key(Act::c_infrain2), "'infrain2' command not supported - use irin!"},
    {key(Act::c_infraout), "'infraout' command not supported - use irout!"},
    {key(Act::c_high_portc), "'high portc' command not supported by this chip!"},
    {key(Act::c_low_portc), "'low portc' command not supported by this chip!"},
    // This chip has no motors c and d.
    {key(Act::c_forward_c), "'forward c' command not supported by this chip!"},
    {key(Act::c_backward_c), "'backward c' command not supported by this chip!"},
    {key(Act::c_halt_c), "'halt c' command not supported by this chip!"},
    {key(Act::c_forward_d), "'forward d' command not supported by this chip!"},
    {key(Act::c_backward_d), "'backward d' command not supported by this chip!"},
    {key(Act::c_halt_d), "'halt d' command not supported by this chip!"},
    {key(Act::c_pot), "'Pot' command not supported by this chip!"},
    {key(Act::c_nap), "'Nap' command not supported by this chip!"},
    {key(Act::c_hibernate), "'hibernate' command not supported by this chip!"},
    {key(Act::c_touch_offset), "'touch' command not supported in this format by this chip!"},
    {key(Act::c_pullup_a), "'pullup' command not supported on portA!"},
    {key(Act::c_pullup_c), "'pullup' command not supported on portC!"},
    {key(Act::c_pullup_d), "'pullup' command not supported on portD!"},
    {key(Act::c_readoutputs), "'readoutputs' command not supported by this chip, use pinsB!"},
    {key(Act::c_readportc), "'readportc' command not supported by this chip, use pinsC!"},
    {key(Act::c_resetowclk), "'resetowclk' command not supported. Use i2c with DS1307 instead!"},
    {key(Act::c_readowclk), "'readowclk' command not supported. Use i2c with DS1307 instead!"},
    {key(Act::c_pwmout_portc), "'portc' command not supported by this chip!"},
    {key(Act::c_tablecopy), "'tablecopy' command not supported by this chip!"},
    {key(Act::c_readmem), "'Readmem' command not supported by this chip!"},
    {key(Act::c_writemem), "'Writemem' command not supported by this chip!"},
    {key(Act::c_readinternaltemp), "'readinternaltemp' command not supported by this chip!"},
    {key(Act::c_inputtype), "'inputtype' command not supported by this chip!"},
    {key(Act::c_portc_assign), "This command not supported by this chip!"},
    {key(Act::c_dirsc_assign), "This command not supported by this chip!"},
    {key(Act::c_trisc_assign), "trisc command not supported by this chip!"},
};

inline constexpr Actions master_actions{};
inline constexpr Refusals master_refusals = refusal_table<kActionCount>(master_refusal_list);

}  // namespace ext
