// The rule actions and refusals of the Q36 build: the master's, with the
// refusals lifted of the motor and keypad statements, which the part
// compiles as the Q41 parts do, and the part's own refusals of the port C,
// hpwm and brown-out statements. Notes, sub-codes, the readadc layout,
// setfreq's command, the pwmout pin and the unchecked pins are profile data
// that the master's actions read (chips/q36.h).
#include "chips/q36.h"
#include "chips/q41_pins.h"
#include "chips/q41_serial.h"
#include "frontend/refusals.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// keyin and keyled.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 147, 148};

// The forms the part refuses and the master compiles: the port C forms
// (high portc and low portc after their first pin, the conditions before
// them), hpwm with operands and the brown-out statements.
constexpr Refusal kRefused[] = {
    {54, "'high portc' command not supported by this chip!"},
    {79, "'elseif portc' command not supported by this chip!"},
    {81, "'else if portc' command not supported by this chip!"},
    {95, "'if portc' command not supported by this chip!"},
    {111, "'low portc' command not supported by this chip!"},
    {184, "'hpwm' command not supported by this chip!"},
    {185, "'hpwm' command not supported by this chip!"},
    {186, "'hpwm' command not supported by this chip!"},
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
    {275, "'let portc' command not supported by this chip!"},
    {276, "'let portc' command not supported by this chip!"},
    {277, "'let dirsc' command not supported by this chip (use dirs?)"},
    {278, "'let dirsc' command not supported by this chip (use dirs?)"},
    {279, "'let trisc' command not supported by this chip!"},
    {280, "'let trisc' command not supported by this chip!"},
};

// The ends of the port C forms refused at their mid-rule actions, never
// reached.
constexpr int kAfterRefusal[] = {55, 80, 82, 96, 112};

// Motors and the keypad as on the Q41 parts (the same pins and sub-codes).
void motors_and_keypad(LegacyActionTable &t) {
  t.rule[60] = q41_forward_a;
  t.rule[61] = q41_backward_a;
  t.rule[62] = q41_halt_a;
  t.rule[63] = q41_forward_b;
  t.rule[64] = q41_backward_b;
  t.rule[65] = q41_halt_b;
  t.rule[147] = q41_keyin;
  t.rule[148] = q41_keyled;
}

LegacyActionTable q36_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  motors_and_keypad(t);
  for (const Refusal &r : kRefused) t.rule[r.key] = leg::refused;
  for (int rule : kAfterRefusal) t.rule[rule] = leg::after_refusal;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q36_actions = q36_table();

constinit const leg::LegacyRefusals q36_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
