// Sound, PWM and servo commands. servopos off and pwmduty have no command of
// their own and are compiled into fixed runs of memory commands and
// expression chains; play is a tune command with a built-in note list.
#include "multitasking/sound.h"

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

using leaf::T_CONST;
using leaf::T_VAR;

namespace mt {

namespace {

constexpr int kServoSubCode = 4;  // after the escape token
constexpr int kPwmSubCode = 4;    // after the pin of command token 4
constexpr int kPwmSubCodeBits = 3;

constexpr int kLastPortBPin = 7;        // B.0-B.7 are the pins 0-7
constexpr int kServoPinsAddress = 9;    // _peek/_poke byte of the servo outputs
constexpr int kControlKeepMask = 15;    // control register bits that pwmduty keeps
constexpr int kDutyLowBits = 3;         // the duty's two low bits ...
constexpr int kDutyLowShift = 16;       // ... go to bits 5-4 of the control register
constexpr int kDutyHighDivisor = 4;     // the rest goes to the duty register

// The servo statements of a chip whose servo outputs are port B's.
void refuse_port_c(const node *pin, const char *message) {
  if (chip->pins.servo_port_b_only && pin->tok == T_CONST && pin->value > kLastPortBPin) yyerror(message);
}

// The operand field of the constant 0.
void emit_zero() { emit_constant_operand(0); }

// The flag bit in front of pwmout's last operand, on chips whose pwmout
// command also serves hpwm (0: pwmout).
void pwmout_flag() {
  if (chip->pwmout_hpwm_flag) emit_bit(0);
}

// The third operand of tune and play, or the constant 0 in the short forms.
void emit_third(node *third) {
  if (third)
    emit_convar(third);
  else
    emit_zero();
}

void sim_third(node *third) {
  if (third)
    ass_convar(third);
  else
    ass_text("0");
}

// servo pin, value and servopos pin, value: the same command, told apart by
// its last bit.
void servo_command(node *keyword, node *pin, node *value, int last_bit) {
  write_escape(keyword, kServoSubCode);
  emit_convar_pin_out(pin);
  emit_convar(value);
  emit_bits(last_bit, 1);
}

void servo_line(node *keyword, node *pin, node *value) {
  sim_start(keyword, "\tservo\t");
  ass_convar(pin);
  sim_operand(value);
}

// The duty of pwmduty as it stands, unchecked: its variable code, or its
// constant (one beyond 0-65535 ends the run when it is written).
Operand duty_operand(const node *duty) {
  if (duty->tok == T_VAR) return code_operand(static_cast<int>(duty->value));
  return value_operand(duty->value);
}

const PwmDutyChannel *pwmduty_channel(int64_t pin) {
  for (size_t i = 0; i < chip->pwmduty_channel_count; i++)
    if (chip->pwmduty_channels[i].pin == pin) return &chip->pwmduty_channels[i];
  return nullptr;
}

}  // namespace

void c_servo(node *keyword, node *pin, node *value) {
  note_2c(keyword);
  servo_line(keyword, pin, value);
  use_servocmd = static_cast<int>(keyword->line);
  refuse_port_c(pin, "Only portB pins can be used with servo!");
  servo_command(keyword, pin, value, 0);
}

void c_servopos(node *keyword, node *pin, node *value) {
  note_2c(keyword);
  servo_line(keyword, pin, value);
  refuse_port_c(pin, "Only portB pins can be used with servopos!");
  servo_command(keyword, pin, value, 1);
}

// servo pin, off: the low command.
void c_servo_off(node *keyword, node *pin) {
  sim_start(keyword, "\tlow\t");
  ass_convar(pin);
  refuse_port_c(pin, "Only portB pins can be used with servo!");
  emit_token_as(keyword, kLowCode);
  emit_convar_pin_out(pin);
}

// servopos pin, off: clears the pin's bit in the servo outputs byte, read
// into H_W0, masked and written back.
void c_servopos_off(node *keyword, node *pin) {
  refuse_port_c(pin, "Only portB pins can be used with servo!");
  sim_start(keyword, "\tservo\t");
  ass_convar(pin);
  ass_text("\t0");
  if (pin->tok == T_VAR) yyerror("Variables cannot be used with servopos pin, off!");
  int mask = 255 - (1 << pin->value);
  int64_t line = keyword->line;
  int h_w0 = h_w0_code();
  peek_read(line, kServoPinsAddress, h_w0);
  chain_start(line, value_operand(mask), h_w0, kOpAnd);
  chain_end();
  poke_write(line, kServoPinsAddress, code_operand(h_w0));
  release_tokens({keyword, pin});
}

void c_servo_preload(node *) { missing_action("c_servo_preload"); }

void c_pwmout(node *keyword, node *pin, node *period, node *duty, int divider) {
  sim_start(keyword, "\tpwmout\t");
  ass_convar(pin);
  sim_operand(period);
  sim_operand(duty);
  emit_token(keyword);
  emit_convar_pin_pwmout(pin);
  emit_convar(period);
  emit_convar(duty);
  pwmout_flag();
  emit_constant_operand(divider);
}

void c_pwmout_off(node *keyword, node *pin) {
  sim_start(keyword, "\tpwmout\t");
  ass_convar(pin);
  ass_text("\t0\t0");
  emit_token(keyword);
  emit_convar_pin_pwmout(pin);
  emit_zero();
  emit_zero();
  pwmout_flag();
  emit_zero();
}

void c_pwmout_portc(node *) { missing_action("c_pwmout_portc"); }

// The duty sequence: the duty's two low bits go to bits 5-4 of the control
// register (the bits of `keep_mask` kept), duty / 4 to the duty register;
// H_W0 and H_W1 carry the values, under _sticky_task on so no other task
// runs between the commands.
void pwm_duty_sequence(node *keyword, const PwmDutyChannel &channel, int keep_mask, node *duty) {
  int64_t line = keyword->line;
  int h_w0 = h_w0_code(), h_w1 = h_w1_code();
  sticky_task(line, 1);
  sim_start(keyword, channel.sim_text);
  ass_convar(duty);
  register_read(line, channel.control_register, h_w0);
  chain_start(line, value_operand(keep_mask), h_w0, kOpAnd);
  chain_end();
  chain_start(line, duty_operand(duty), h_w1, kOpLoad);
  chain_next(value_operand(kDutyLowBits), kOpAnd);
  chain_next(value_operand(kDutyLowShift), kOpMul);
  chain_end();
  chain_start(line, code_operand(h_w1), h_w0, kOpOr);
  chain_end();
  check_var(duty);
  chain_start(line, duty_operand(duty), h_w1, kOpLoad);
  chain_next(value_operand(kDutyHighDivisor), kOpDiv);
  chain_end();
  register_write(line, channel.duty_register, code_operand(h_w1));
  register_write(line, channel.control_register, code_operand(h_w0));
  sticky_task(line, 0);
  release_tokens({keyword, duty});
}

// pwmduty pin, duty: the duty sequence of the pin's PWM output, which keeps
// the control register's low four bits.
void c_pwmduty(node *keyword, node *pin, node *duty) {
  for (size_t i = 0; i < chip->pwmduty_absent_pin_count; i++)
    if (pin->value == chip->pwmduty_absent_pins[i].pin) yyerror(chip->pwmduty_absent_pins[i].message);
  const PwmDutyChannel *channel = pwmduty_channel(pin->value);
  if (!channel) yyerror(chip->pwmduty_pin_refusal);
  free_node(pin);
  pwm_duty_sequence(keyword, *channel, kControlKeepMask, duty);
}

// pwm pin, a, b (Q55 only): command token 4 with its sub-code 4.
void c_pwm(node *keyword, node *pin, node *period, node *duty) {
  note_q55(keyword, "pwm");
  sim_start(keyword, "\tpwm\t");
  emit_token_as(keyword, kCommand4Code);
  emit_convar_pin_in(pin);
  sim_operand(period);
  sim_operand(duty);
  emit_bits(kPwmSubCode, kPwmSubCodeBits);
  emit_convar(period);
  emit_convar(duty);
}

void c_hpwm(node *, node *, node *, node *, node *, node *, int) { missing_action("c_hpwm"); }

void c_hpwm_off(node *, node *) { missing_action("c_hpwm_off"); }

void c_hpwmduty(node *, node *) { missing_action("c_hpwmduty"); }

void sound_head(node *keyword, node *pin) {
  sim_start(keyword, "\tsound\t");
  ass_convar(pin);
  ass_text("\t");
  emit_token(keyword);
  emit_convar_pin_out(pin);
}

void tune_line(node *keyword, const char *mnemonic, node *first, node *second, node *third) {
  sim_start(keyword, mnemonic);
  ass_convar(first);
  sim_operand(second);
  ass_text("\t");
  sim_third(third);
}

void tune_head(node *keyword, node *pin, node *speed, node *third) {
  tune_line(keyword, "\ttune\t", pin, speed, third);
  ass_text("\t");
  emit_token_as(keyword, kTuneCode);
  emit_convar_pin_out(pin);
  emit_convar(speed);
  emit_third(third);
}

void tune_value_head(node *keyword, node *pin, node *speed, node *value) { tune_head(keyword, pin, speed, value); }

void tune_end() { emit_bits(0, 1); }

const BuiltInTune &play_tune(node *number) {
  if (number->tok == T_VAR) yyerror("use song number 0 - 3 only");
  const BuiltInTune &tune = built_in_tune(number->value);
  free_node(number);
  return tune;
}

void emit_tune_notes(const BuiltInTune &tune) {
  for (size_t i = 0; i < tune.count; i++) {
    if (i > 0) emit_bits(1, 1);
    emit_constant_operand(tune.notes[i]);
  }
  emit_bits(0, 1);
}

// The tune command with the note list of a built-in tune.
void c_play(node *keyword, node *pin, node *number, node *third) {
  tune_line(keyword, "\tplay\t", pin, number, third);
  emit_token_as(keyword, kTuneCode);
  emit_convar_pin_out(pin);
  const BuiltInTune &tune = play_tune(number);
  emit_constant_operand(tune.speed);
  emit_third(third);
  emit_tune_notes(tune);
}

void c_play_value(node *keyword, node *pin, node *number, node *value) { c_play(keyword, pin, number, value); }

// ---- Built-in tunes ----
// A note number: bits 7-6 the length code, bits 5-4 the octave group,
// bits 3-0 the pitch step (0-11) within the group.

namespace {

constexpr uint8_t kTune0[] = {39,  39,  233, 231, 192, 171, 39, 39,  233, 231, 192, 169, 39,
                              39,  235, 233, 231, 229, 164, 162, 37, 37, 164, 194, 128};
constexpr uint8_t kTune1[] = {4, 4, 196, 4, 4, 196, 4, 7,   0, 2, 196, 5, 5, 133, 5, 4, 4, 132, 4, 2, 2, 4, 130,
                              135, 4, 4, 196, 4, 4, 196, 4, 7, 0, 2, 196, 5, 5, 5, 4, 4, 7, 7, 5, 2, 128};
constexpr uint8_t kTune2[] = {199, 73, 7,   132, 199, 73, 7,   132, 75,  9,   11, 9,   135, 18, 16, 139,
                              75,  9,  11,  9,   135, 7,  5,   132, 199, 73,  7,  132, 199, 73, 7,  132,
                              135, 9,  11,  16,  146, 16, 75,  7,   5,   4,   2,  0,   132, 128, 128};
constexpr uint8_t kTune3[] = {71, 9,  71, 4,  16,  9,  199, 71, 9, 71, 4,  2,  132, 7,  7,  9,  75, 16, 11,
                              9,  71, 7,  135, 5,  71, 9,   71, 4, 16, 9,  199, 71, 9,   71, 4,  2,  132,
                              7,  7,  9,  75, 16,  18, 20,  144, 11, 9, 7,  5,  4,  2,   4,  66, 16, 18, 144};

constexpr BuiltInTune kTunes[] = {
    {3, kTune0, sizeof kTune0},
    {3, kTune1, sizeof kTune1},
    {6, kTune2, sizeof kTune2},
    {5, kTune3, sizeof kTune3},
};

}  // namespace

const BuiltInTune &built_in_tune(int64_t number) {
  if (number >= 1 && number <= 3) return kTunes[number];
  return kTunes[0];
}

}  // namespace mt
