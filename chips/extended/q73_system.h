// The Q73 builds' timing, analogue and system statements that they compile
// otherwise than the master: readoutputs and readportc (register reads), nap
// and hibernate, and setfreq k31 (a register write); and the forms of the
// family these parts refuse.
#pragma once
#include "extended/action_table.h"
#include "extended/profile.h"
#include "frontend/refusals.h"

struct node;

// readoutputs V and readportc V: a read of the output latch (32) or of
// port C (7) into the variable.
void q73_readoutputs(node *keyword, node *var);
void q73_readportc(node *keyword, node *var);
// nap X: command 28, the period and a 0 bit; hibernate X: command 29, the
// value and a 1 bit (sleep with the other form bit).
void q73_nap(node *keyword, node *period);
void q73_hibernate(node *keyword, node *value);
// setfreq 1 (k31) writes the clock register; any other value is the master's
// setfreq command.
void q73_setfreq(node *keyword, node *freq);

namespace q73_system_edits {

using ext::Act;
using ext::key;

// The forms of the family these parts refuse besides the master's analogue
// peripherals (q74_statements::no_analogue_refusals), each once the statement
// has been read (push and pop at their keyword), before anything of it is
// written.
inline constexpr Refusal kRefused[] = {
    {key(Act::c_srset), "'srset' command not supported by this chip!"},
    {key(Act::c_srreset), "'srreset' command not supported by this chip!"},
    {key(Act::push_head), "'push' command not supported by this chip!"},
    {key(Act::pop_head), "'pop' command not supported by this chip!"},
    {key(Act::c_pushram), "'pushram' command not supported by this chip!"},
    {key(Act::c_pushram_clr), "'pushram' command not supported by this chip!"},
    {key(Act::c_pushram_pop), "'pushram' command not supported by this chip!"},
    {key(Act::c_pushram_clr_pop), "'pushram' command not supported by this chip!"},
    {key(Act::c_popram), "'popram' command not supported by this chip!"},
    {key(Act::c_doze), "'Doze' command not supported by this chip!"},
};

// hsersetup: a constant mode that inverts the hserin pin.
constexpr uint32_t kHserinInvert = 4;
inline constexpr ext::OperandRefusal kOperandRefusals[] = {
    ext::refuse_bits(Act::c_hsersetup, ext::Stage::AfterToken, kHserinInvert,
                     "Invert hserin pin (bit2 = 1) not supported by this chip!\n"),
};

// The sub-codes of reconnect, disconnect, disablebod and enablebod: 2 bits.
inline constexpr ext::SystemSubcodes kSystemSubcodes = {
    .bits = 2, .reconnect = 1, .disconnect = 0, .disablebod = 3, .enablebod = 2};
// calibadc and calibadc10 read channel 16; calibfreq writes register 144.
constexpr int kCalibChannel = 16;
constexpr int kCalibRegister = 144;

}  // namespace q73_system_edits
