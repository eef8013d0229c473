// Pulses, PWM, sound and simple sensors of the extended generation: pulsin,
// count, pulsout, pwm, readtemp, readtemp12, random; pwmout and hpwm with
// their clock dividers; pwmduty and hpwmduty, ultra, play and tune. The duty
// statements and ultra are written as short runs of commands through the
// first two bracket temporaries; play writes the chip's built-in tunes out
// as tune commands.
#include <cstdint>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/pointers.h"
#include "extended/register_access.h"
#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_VAR;

namespace ext {

namespace {

using stmt::chain_end;
using stmt::chain_first;
using stmt::chain_next;
using stmt::chain_start;
using stmt::code_operand;
using stmt::command_at;
using stmt::command_code;
using stmt::emit_constant_operand;
using stmt::emit_operand;
using stmt::emit_token_as;
using stmt::emit_var_code;
using stmt::h_w0_code;
using stmt::h_w1_code;
using stmt::kLetCode;
using stmt::kOpAnd;
using stmt::kOpDiv;
using stmt::kOpLoad;
using stmt::kOpMax;
using stmt::kOpMul;
using stmt::kOpOr;
using stmt::node_operand;
using stmt::Operand;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::sim_var;
using stmt::value_operand;

constexpr int kHighCode = command_code(0);
constexpr int kPulsoutCode = command_code(8);
constexpr int kPulsinCode = command_code(9);
constexpr int kTempCode = command_code(37);
constexpr int kTuneCode = command_code(53);
constexpr int kPwmoutCode = command_code(54);

// The bit after readtemp's pin: 0 readtemp, 1 readtemp12.
constexpr int kTemp = 0;
constexpr int kTemp12 = 1;
// The bit that ends a pwmout (0) and the one that tells hpwm (1).
constexpr int kPwmoutBit = 0;
constexpr int kHpwmBit = 1;

// The duty sequence: the duty's two low bits go to bits 5-4 of the control
// register, the rest to the duty register.
constexpr int kPwmdutyKeepMask = 15;
constexpr int kHpwmdutyKeepMask = 207;
constexpr int kDutyLowBits = 3;
constexpr int kDutyLowShift = 16;
constexpr int kDutyHighDivisor = 4;

// ultra: a trigger pulse of 2, a pulsin of the high level, and the echo
// time scaled to centimetres by the chip's scale.
constexpr int kTriggerPulse = 2;
constexpr int kEchoLevel = 1;

// The operand field of a node that stays alive, as it stands: a constant, or
// a variable's code without the test of its name.
Operand raw_operand(const node *n) {
  return n->tok == T_VAR ? code_operand(static_cast<int>(n->value)) : value_operand(n->value);
}

// The divider write of the pwmdivN forms: the register write of the
// divider value into the divider register, recorded for `line`.
void divider_write(int64_t line, int reg, int value) { register_write_at(line, reg, value_operand(value)); }

// The divider values: pwmdiv4 5, pwmdiv16 6; pwmdiv64 is refused.
int divider_value(PwmDivider divider) {
  constexpr int kDiv4 = 5;
  constexpr int kDiv16 = 6;
  if (divider == PWM_DIV_64) yyerror("'pwmdiv64' not supported by this chip");
  return divider == PWM_DIV_4 ? kDiv4 : kDiv16;
}

// The chip's PWM output of a constant pin; any other constant is refused.
const PwmPin &pwm_pin(const node *pin) {
  const PwmPins &pwm = chip->pwm;
  for (size_t i = 0; i < pwm.count; i++)
    if (pwm.pins[i].pin == pin->value) return pwm.pins[i];
  yyerror(pwm.refusal);
}

// The PWM pin check of pwmout: a constant pin is the chip's PWM output, the
// note (when `noted`) at its position, and the number written in its place;
// returns the divider register of the pin (a variable's: the chip's).
int pwmout_pin(node *pin, bool noted) {
  if (pin->tok != T_CONST) return chip->pwm.variable_divider_register;
  const PwmPin &row = pwm_pin(pin);
  if (noted) write_note(row.pwmout_note, pin);
  pin->value = row.written;
  return row.divider_register;
}

void pwmout_fields(node *keyword, node *pin, node *period, node *duty) {
  emit_token_as(keyword, kPwmoutCode);
  emit_convar_pin(pin);
  emit_convar(period);
  emit_convar(duty);
  emit_bit(kPwmoutBit);
}

// The duty sequence of pwmduty and hpwmduty, each command recorded for the
// keyword's line: the control register read into H_W0 and masked, the
// duty's two low bits times 16 into H_W1 and or-ed into H_W0, duty / 4 into
// H_W1, then H_W1 written to the duty register and H_W0 to the control
// register.
void duty_sequence(node *keyword, node *duty, int control, int duty_reg, int keep_mask) {
  current_line = static_cast<int>(keyword->line);
  int h_w0 = h_w0_code(), h_w1 = h_w1_code();
  register_read(keyword, control, h_w0);
  chain_start(current_line, value_operand(keep_mask), h_w0, kOpAnd);
  chain_end();
  chain_start(current_line, raw_operand(duty), h_w1, kOpLoad);
  chain_next(value_operand(kDutyLowBits), kOpAnd);
  chain_next(value_operand(kDutyLowShift), kOpMul);
  chain_end();
  chain_start(current_line, code_operand(h_w1), h_w0, kOpOr);
  chain_end();
  chain_start(current_line, node_operand(duty), h_w1, kOpLoad);
  chain_next(value_operand(kDutyHighDivisor), kOpDiv);
  chain_end();
  register_write_at(current_line, duty_reg, code_operand(h_w1));
  register_write_at(current_line, control, code_operand(h_w0));
}

// The trigger of ultra as an operand field written as it stands: a variable
// must be a defined name.
void trigger_operand(const node *pin) {
  if (pin->tok == T_VAR && pin->sp && (pin->sp->flags & F_UNDEF)) yyerror("Unknown symbol\n");
  emit_operand(raw_operand(pin));
}

// ultra after its trigger: a pulsin of the echo pin's high level into H_W0,
// then var = H_W0 max limit * multiplier / divisor through the keyword's let
// command (the master's scale: 2958, 5, 58).
void ultra_measure(node *keyword, node *echo, node *var) {
  sim_var(var);
  command_at(current_line, kPulsinCode);
  emit_convar_pin(echo);
  emit_constant_operand(kEchoLevel);
  emit_var_code(h_w0_code());
  emit_token_as(keyword, kLetCode);
  chain_first(code_operand(h_w0_code()), var, kOpLoad);
  free_node(var);
  const UltraScale &scale = chip->ultra;
  chain_next(value_operand(scale.limit), kOpMax);
  chain_next(value_operand(scale.multiplier), kOpMul);
  chain_next(value_operand(scale.divisor), kOpDiv);
  chain_end();
}

const BuiltInTune *built_in_tune(const node *number) {
  if (number->tok != T_CONST) return nullptr;
  for (size_t i = 0; i < chip->tune_count; i++)
    if (chip->tunes[i].number == number->value) return &chip->tunes[i];
  return nullptr;
}

}  // namespace

// ---- Plain forms ----

void c_pulsin(node *keyword, node *pin, node *state, node *var) {
  sim_start(keyword, "\tpulsin\t");
  ass_convar(pin);
  sim_operand(state);
  sim_var(var);
  emit_token(keyword);
  emit_convar_pin(pin);
  emit_convar(state);
  emit_var(var);
}

void c_count(node *keyword, node *pin, node *time, node *var) {
  sim_start(keyword, "\tcount\t");
  ass_convar(pin);
  sim_operand(time);
  sim_var(var);
  emit_token(keyword);
  emit_convar_pin(pin);
  emit_convar(time);
  emit_var(var);
}

void c_pulsout(node *keyword, node *pin, node *time) {
  refuse_operand(Act::c_pulsout, Stage::Before, pin);
  sim_start(keyword, "\tpulsout\t");
  ass_convar(pin);
  sim_operand(time);
  refuse_operand(Act::c_pulsout, Stage::AfterLine, pin);
  emit_token_as(keyword, kPulsoutCode);
  refuse_operand(Act::c_pulsout, Stage::AfterToken, pin);
  emit_convar_pin(pin);
  emit_convar(time);
}

void c_pwm(node *keyword, node *pin, node *duty, node *cycles) {
  refuse_operand(Act::c_pwm, Stage::Before, pin);
  sim_start(keyword, "\tpwm\t");
  ass_convar(pin);
  sim_operand(duty);
  sim_operand(cycles);
  refuse_operand(Act::c_pwm, Stage::AfterLine, pin);
  emit_token(keyword);
  refuse_operand(Act::c_pwm, Stage::AfterToken, pin);
  emit_convar_pin(pin);
  emit_convar(duty);
  emit_convar(cycles);
}

namespace {

void read_temperature(Act action, node *keyword, node *pin, node *var, const char *mnemonic, int form) {
  refuse_operand(action, Stage::Before, pin);
  sim_start(keyword, mnemonic);
  ass_convar(pin);
  sim_var(var);
  refuse_operand(action, Stage::AfterLine, pin);
  emit_token_as(keyword, kTempCode);
  refuse_operand(action, Stage::AfterToken, pin);
  emit_convar_pin(pin);
  emit_bit(form);
  emit_var(var);
}

}  // namespace

void c_readtemp(node *keyword, node *pin, node *var) {
  read_temperature(Act::c_readtemp, keyword, pin, var, "\treadtemp\t", kTemp);
}

void c_readtemp12(node *keyword, node *pin, node *var) {
  read_temperature(Act::c_readtemp12, keyword, pin, var, "\treadtemp12\t", kTemp12);
}

void c_random(node *keyword, node *var) {
  refuse_pointer(var, "destination", PointerCheck::MOVING);
  sim_start(keyword, "\trandom\t");
  ass_var(var);
  emit_token(keyword);
  emit_var(var);
}

// ---- pwmout and hpwm ----

void c_pwmout_off(node *keyword, node *pin) {
  pwmout_pin(pin, false);
  sim_start(keyword, "\tpwmout\t");
  ass_convar(pin);
  ass_text("\t0\t0");
  emit_token_as(keyword, kPwmoutCode);
  emit_convar_pin(pin);
  emit_constant_operand(0);
  emit_constant_operand(0);
  emit_bit(kPwmoutBit);
}

// With a divider, the divider write of the pin's register follows, recorded
// for the keyword's line.
void c_pwmout(node *keyword, node *pin, node *period, node *duty, PwmDivider divider) {
  int value = divider == PWM_DIV_NONE ? 0 : divider_value(divider);
  int reg = pwmout_pin(pin, true);
  sim_start(keyword, "\tpwmout\t");
  ass_convar(pin);
  sim_operand(period);
  sim_operand(duty);
  int64_t line = keyword->line;
  pwmout_fields(keyword, pin, period, duty);
  if (divider != PWM_DIV_NONE) divider_write(line, reg, value);
}

// The divider write alone; the line names the register and the value, with
// the pin's note between them. The pin is looked up before anything is
// written, or (where the chip says so for the divider) once the mnemonic is.
void c_pwmout_divider(node *keyword, node *pin, PwmDivider divider) {
  int value = divider_value(divider);
  const PwmPins &pwm = chip->pwm;
  bool late = divider == PWM_DIV_4 ? pwm.div4_pin_after_mnemonic : pwm.div16_pin_after_mnemonic;
  const PwmPin *looked_up = late ? nullptr : &pwm_pin(pin);
  sim_start(keyword, "\tpokesfr\t");
  const PwmPin &row = looked_up ? *looked_up : pwm_pin(pin);
  ass_number(pwm.divider_sim_register >= 0 ? pwm.divider_sim_register : row.divider_register);
  ass_text("\t");
  write_note(divider == PWM_DIV_16 ? row.div16_note : row.pwmout_note, pin);
  ass_number(value);
  divider_write(keyword->line, row.divider_register, value);
  release_tokens({keyword, pin});
}

void c_hpwm(node *keyword, node *mode, node *polarity, node *setting, node *period, node *duty,
            PwmDivider divider) {
  int value = divider == PWM_DIV_NONE ? 0 : divider_value(divider);
  sim_start(keyword, "\thpwm\t");
  ass_convar(mode);
  for (node *operand : {polarity, setting, period, duty}) sim_operand(operand);
  int64_t line = keyword->line;
  emit_token_as(keyword, kPwmoutCode);
  emit_convar(mode);
  emit_convar(polarity);
  emit_convar(setting);
  emit_bit(kHpwmBit);
  emit_convar(period);
  emit_convar(duty);
  if (divider != PWM_DIV_NONE) divider_write(line, chip->pwm.hpwm_divider_register, value);
}

void c_hpwm_off(node *keyword) {
  sim_start(keyword, "\thpwm\t0\t0\t0\t0\t0");
  emit_token_as(keyword, kPwmoutCode);
  for (int i = 0; i < 3; i++) emit_constant_operand(0);
  emit_bit(kHpwmBit);
  for (int i = 0; i < 2; i++) emit_constant_operand(0);
}

// ---- Duty statements ----

void c_hpwmduty(node *keyword, node *duty) {
  sim_start(keyword, "\thpwma\t");
  ass_convar(duty);
  const PwmPins &pwm = chip->pwm;
  duty_sequence(keyword, duty, pwm.hpwm_control_register, pwm.hpwm_duty_register, kHpwmdutyKeepMask);
}

void c_pwmduty(node *keyword, node *pin, node *duty) {
  const PwmPin &row = pwm_pin(pin);
  write_note(row.pwmduty_note, pin);
  free_node(pin);
  sim_start(keyword, row.duty_text);
  ass_convar(duty);
  duty_sequence(keyword, duty, row.duty_control_register, row.duty_register, kPwmdutyKeepMask);
}

// ---- ultra ----

// A pulsout of 2 on the trigger pin, then the measure on the echo pin. The
// chip may refuse the echo pin; the line is then begun with the trigger.
void c_ultra(node *keyword, node *trigger, node *echo, node *var) {
  refuse_operand(Act::c_ultra, Stage::Before, echo);
  sim_start(keyword, "\tultra\t");
  ass_convar(trigger);
  refuse_operand(Act::c_ultra, Stage::AfterLine, echo);
  current_line = static_cast<int>(keyword->line);
  command_at(current_line, kPulsoutCode);
  trigger_operand(trigger);
  free_node(trigger);
  emit_constant_operand(kTriggerPulse);
  ultra_measure(keyword, echo, var);
}

// One pin: a high on it, then the measure on it.
void c_ultra_single(node *keyword, node *pin, node *var) {
  refuse_operand(Act::c_ultra_single, Stage::Before, pin);
  sim_start(keyword, "\tultra\t");
  ass_convar(pin);
  refuse_operand(Act::c_ultra_single, Stage::AfterLine, pin);
  current_line = static_cast<int>(keyword->line);
  command_at(current_line, kHighCode);
  trigger_operand(pin);
  ultra_measure(keyword, pin, var);
}

// ---- play and tune ----

// A built-in tune is written out as a tune command; any other number, and
// a variable, stays a play command.
void c_play(node *keyword, node *pin, node *number) {
  sim_start(keyword, "\tplay\t");
  ass_convar(pin);
  sim_operand(number);
  const BuiltInTune *tune = built_in_tune(number);
  if (!tune) {
    emit_token(keyword);
    emit_convar_pin(pin);
    emit_convar(number);
    return;
  }
  free_node(number);
  emit_token_as(keyword, kTuneCode);
  emit_convar_pin(pin);
  emit_constant_operand(tune->tempo);
  for (size_t i = 0; i < tune->count; i++) {
    if (i > 0) emit_bit(1);
    emit_constant_operand(tune->notes[i]);
  }
  emit_bit(0);
}

void tune_head(node *keyword, node *pin, node *tempo) {
  sim_start(keyword, "\ttune\t");
  ass_convar(pin);
  sim_operand(tempo);
  ass_text("\t");
  emit_token(keyword);
  emit_convar_pin(pin);
  emit_convar(tempo);
}

void tune_end() { emit_bit(0); }

}  // namespace ext
