// The rule actions and refusals of the Q38 build: the master's, with the
// port C statements, the pwm outputs and servopos refused, calibadc and
// calibadc10 compiled, and a firmware note before every read statement. The
// part's notes, setint, one-wire and setfreq values are profile data read by
// the master's actions (chips/legacy/q38.h).
#include "chips/legacy/legacy_refusals.h"
#include "chips/legacy/q38.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/node.h"
#include "frontend/refusals.h"
#include "legacy/data.h"
#include "legacy/notes.h"
#include "legacy/registers.h"

namespace {

using leg::LegacyActionTable;

// calibadc and calibadc10: token 7 with this function, then the resolution
// bit (0 for 8 bits, 1 for 10) and the variable.
constexpr int kCalibadcFunction = 13;
constexpr int kEightBits = 0, kTenBits = 1;

constexpr char kReadNote[] = "\n#FIRM 3B read command not supported in firmware v3.A ";

// The master's refusals of forms that this part compiles.
constexpr int kLifted[] = {121, 122};

// The forms that this part refuses and the master compiles, each before
// anything of the statement is written (the port C forms as soon as port C
// is read).
constexpr Refusal kServopos[] = {
    {165, "'Servopos' command not supported in Q38 mode!"},
};

constexpr auto kRefused =
    join_refusals(legacy_refusals::kPortC, kServopos, legacy_refusals::kPwmout, legacy_refusals::kHpwm);

void calibadc_command(node **v, int resolution) {
  node *keyword = v[0], *var = v[1];
  stmt::sim_start(keyword, "\tcalibadc");
  stmt::sim_var(var);
  leg::selected_command(keyword, kCalibadcFunction);
  emit_bits(resolution, 1);
  emit_var(var);
}

node *calibadc(node **v) {
  calibadc_command(v, kEightBits);
  return nullptr;
}

node *calibadc10(node **v) {
  calibadc_command(v, kTenBits);
  return nullptr;
}

// read A, V ... and read A, word V ...: the note at the address, then the
// master's command.
node *read_first(node **v) {
  leg::firmware_note_at(kReadNote, v[1]);
  return leg::read_first(v);
}

node *read_word_first(node **v) {
  leg::firmware_note_at(kReadNote, v[1]);
  return leg::read_word_first(v);
}

LegacyActionTable q38_table() {
  LegacyActionTable t = leg::legacy_master_actions;
  t.rule[121] = calibadc;
  t.rule[122] = calibadc10;
  t.rule[197] = read_first;
  t.rule[199] = read_word_first;
  return t;
}

}  // namespace

// The master's table is constant-initialised, so it is complete before this
// copy is made.
const leg::LegacyActionTable q38_actions = q38_table();

constinit const leg::LegacyRefusals q38_refusals =
    refusal_table<leg::kLegacyRuleCount>(leg::master_refusal_list, kRefused, kLifted);
