// The rule actions and refusals of the Q40 build: the master's, with the
// refusals lifted of the forms the part compiles, the part's own refusals,
// and the part's own actions where its tokens differ.
#include <cstdint>

#include "chips/q40.h"
#include "chips/q41_pins.h"
#include "chips/q41_serial.h"
#include "frontend/node.h"
#include "frontend/refusals.h"
#include "legacy/data.h"
#include "legacy/notes.h"
#include "legacy/serial.h"

namespace {

using leg::LegacyActionTable;

// The master's refusals of forms the part compiles: the motor statements,
// infrain, readmem and writemem.
constexpr int kLifted[] = {60, 61, 62, 63, 64, 65, 144, 201, 244};

// The forms the part refuses and the master compiles: the port C forms, the
// 10-bit analogue input, infrared output, the one-wire serial number, count,
// pwm, sound, serrxd, the clock, brown-out and connection statements.
constexpr Refusal kRefused[] = {
    {54, "'high portc' command not supported by this chip!"},
    {79, "'elseif portc' command not supported by this chip!"},
    {81, "'else if portc' command not supported by this chip!"},
    {95, "'if portc' command not supported by this chip!"},
    {111, "'low portc' command not supported by this chip!"},
    {143, "'readadc10' command not supported by this chip!"},
    {146, "'infraout' command not supported by this chip!"},
    {162, "'readowsn' command not supported by this chip!"},
    {176, "'Count' command not supported by this chip!"},
    {178, "'pwmout' command not supported by this chip!"},
    {179, "'pwmout' command not supported by this chip!"},
    {180, "'pwmout' command not supported by this chip!"},
    {181, "'pwmout' command not supported by this chip!"},
    {183, "'pwmout' command not supported by this chip!"},
    {184, "'hpwm' command not supported by this chip!"},
    {185, "'hpwm' command not supported by this chip!"},
    {186, "'hpwm' command not supported by this chip!"},
    {191, "'Play' command not supported by this chip!"},
    {192, "'tune' command not supported by this chip!"},
    {213, "'serrxd' command not supported by this chip!"},
    {215, "'serrxd' command not supported by this chip!"},
    {218, "'serrxd' command not supported by this chip!"},
    {225, "'setfreq' command not supported by this chip!"},
    {226, "'calibfreq' command not supported by this chip!"},
    {228, "'disablebod' command not supported by this chip!"},
    {229, "'enablebod' command not supported by this chip!"},
    {230, "'disconnect' command not supported by this chip!"},
    {231, "'reconnect' command not supported by this chip!"},
    {232, "'calibfreq' command not supported by this chip!"},
    {275, "'let portc' command not supported by this chip!"},
    {276, "'let portc' command not supported by this chip!"},
    {277, "'let dirsc' command not supported by this chip (use dirs?)"},
    {278, "'let dirsc' command not supported by this chip (use dirs?)"},
    {279, "'let trisc' command not supported by this chip!"},
    {280, "'let trisc' command not supported by this chip!"},
};

// sertxd: the master's head, then the part's note at the keyword, before
// the items' lines.
node *q40_sertxd_head(node **v) {
  int64_t line = v[0]->line;
  int col = v[0]->col;
  leg::sertxd_head(v);
  leg::firmware_note("\n#FIRM 64 sertxd ", line, col);
  return nullptr;
}

// Motors and infrain as on the Q41 parts (the same pins and sub-code), and
// sertxd.
void pins_and_serial(LegacyActionTable &t) {
  t.rule[60] = q41_forward_a;
  t.rule[61] = q41_backward_a;
  t.rule[62] = q41_halt_a;
  t.rule[63] = q41_forward_b;
  t.rule[64] = q41_backward_b;
  t.rule[65] = q41_halt_b;
  t.rule[144] = q41_infrain;
  t.rule[223] = q40_sertxd_head;
}

// The data memory of its own and the program memory's readmem and writemem;
// read and write take their mem bit from the profile.
void memory(LegacyActionTable &t) {
  t.rule[34] = leg::eeprom_start_own_memory;
  t.rule[440] = leg::eeprom_byte_own_memory;
  t.rule[441] = leg::eeprom_string_own_memory;
  t.rule[201] = leg::readmem;
  t.rule[244] = leg::writemem;
}

LegacyActionTable q40_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  pins_and_serial(t);
  memory(t);
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q40_actions = q40_table();

constinit const leg::LegacyRefusals q40_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
