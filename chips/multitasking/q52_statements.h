// The statements of the Q52 build: the Q51 build's values, refusals and
// actions, with the statements that the reduced part does not run refused.
// Most are refused before anything is written; readtemp, readtemp12, hserin
// with a variable and readowsn begin their simulation line first, so each
// has an action of its own that writes that much and then refuses.
#pragma once
#include "chips/multitasking/q51_statements.h"
#include "frontend/refusals.h"
#include "multitasking/action_table.h"

struct node;

// The refusals of statements that the Q51 part runs and this part does not.
constexpr const char *kQ52Refusal = "This command is not supported on this Q52 part, use Q51 instead\n";
constexpr const char *kQ52PwmRefusal = "This command is not supported on this Q52 part, use Q51 instead!";

// ---- Actions ----

// The simulation line begun ("\treadtemp\t", "\treadtemp12\t", "\treadowsn\t",
// or "\thserin_simple\t" and the variable), then the refusal.
void q52_readtemp(node *keyword, node *pin, node *var);
void q52_readtemp12(node *keyword, node *pin, node *var);
void q52_hserin(node *keyword, node *var);
void q52_readowsn(node *keyword, node *pin);

// ---- Refusals ----

namespace q52_refusals {

using mt::Act;
using mt::key;

// Tasks: the part runs one.
constexpr Refusal kTasks[] = {
    {key(Act::c_resume), kQ52Refusal},
    {key(Act::c_suspend), kQ52Refusal},
    {key(Act::c_restart), kQ52Refusal},
};
// pause_int, readinternaltemp (both forms), pwm.
constexpr Refusal kTimingSensors[] = {
    {key(Act::c_pause_int), kQ52Refusal},
    {key(Act::c_readinternaltemp), kQ52Refusal},
    {key(Act::c_pwm), kQ52PwmRefusal},
};
// The hardware serial port: hsersetup, and hserout once its '(' is read.
constexpr Refusal kHardwareSerial[] = {
    {key(Act::c_hsersetup_off), kQ52Refusal},
    {key(Act::c_hsersetup), kQ52Refusal},
    {key(Act::hserout_head), kQ52Refusal},
};
// The i2c bus: reads and writes without a prefix once their '(' is read,
// the set-up in master mode and off, and the slave set-up.
constexpr Refusal kI2c[] = {
    {key(Act::readi2c_head), kQ52Refusal},
    {key(Act::writei2c_head), kQ52Refusal},
    {key(Act::c_hi2csetup_off), kQ52Refusal},
    {key(Act::c_hi2csetup_master), kQ52Refusal},
    {key(Act::c_i2cslave), kQ52Refusal},
};

}  // namespace q52_refusals

inline constexpr auto q52_added_refusals =
    join_refusals(q51_refusals::kRun, q51_refusals::kMotors, q51_refusals::kTuneFormats,
                  q51_refusals::kKeyboardRadio, q51_refusals::kTables, q52_refusals::kTasks,
                  q52_refusals::kTimingSensors, q52_refusals::kHardwareSerial, q52_refusals::kI2c);
inline constexpr mt::Refusals q52_refusal_table =
    refusal_table<mt::kActionCount>(mt::master_refusal_list, q52_added_refusals);

// The Q51 build's actions with the four statements refused once their
// simulation line is begun.
inline constexpr mt::Actions q52_actions = [] {
  mt::Actions a = q51_actions;
  a.c_readtemp = q52_readtemp;
  a.c_readtemp12 = q52_readtemp12;
  a.c_hserin = q52_hserin;
  a.c_readowsn = q52_readowsn;
  return a;
}();
