// Servo, PWM and sound statements of the legacy generation.
#include "legacy/sound.h"

#include <cstdint>
#include <span>
#include <string>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/pin_commands.h"
#include "legacy/pins.h"
#include "legacy/profile.h"
#include "legacy/registers.h"

namespace leg {

namespace {

using leaf::T_CONST;
using leaf::T_VAR;
using stmt::sim_operands;
using stmt::sim_start;

constexpr int kServoCode = stmt::command_code(5);
constexpr int kSoundCode = stmt::command_code(18);

// Registers: servo n's position, the PWM period of hpwm and the PWM divider.
constexpr int kServoRegisterBase = 160;
constexpr int64_t kLastServo = 7;
constexpr int kHpwmPeriodRegister = 22;
constexpr int kDividerRegister = 18;
constexpr int kDivider4 = 5, kDivider16 = 6;
constexpr int kNoDivider = 0;

// The pin hpwm off turns off.
constexpr int64_t kPwmoutPin = 2;
constexpr int64_t kLargestConstant = 65535;

// The tunes play spells out note by note: tempo and note bytes.
struct Tune {
  int64_t number;
  int tempo;
  std::span<const uint8_t> notes;
};

constexpr uint8_t kTune2Notes[] = {199, 73, 7,   132, 199, 73, 7,   132, 210, 18, 139, 208, 16, 135, 201, 9,
                                   208, 75, 9,   199, 73,  7,  132, 201, 9,   208, 75, 9,   199, 73, 7,   132,
                                   210, 18, 21,  18,  11,  144, 148, 16, 7,   4,   7,  5,   2,   128, 128};
constexpr uint8_t kTune3Notes[] = {71, 9,   71, 4,  16,  9,  199, 71, 73, 71, 73,  7,  16, 139, 69, 7,  69, 2, 11,
                                   9,  199, 71, 73, 71,  73, 7,   9,  132, 71, 9,  71, 4,  16,  9,  199, 71, 73, 71,
                                   73, 7,   16, 139, 69, 7,  69,  2,  11,  9,  199, 71, 73, 71,  73, 7,  18, 144};
constexpr Tune kTunes[] = {{2, 6, kTune2Notes}, {3, 5, kTune3Notes}};

// A further command of the statement, recording current_line.
void divider_write(int divider) {
  if (divider == kNoDivider) return;
  stmt::command_at(current_line, kRegisterWriteCode);
  stmt::emit_constant_operand(kDividerRegister);
  stmt::emit_constant_operand(divider);
}

// A constant pin that pwmout does not drive is refused before anything is
// written; a variable pin cannot be checked.
void check_pwmout_pin(const node *pin) {
  if (pin->tok != T_CONST) return;
  const PinRange &pins = chip->pwmout_pins;
  if (pin->value < pins.first || pin->value > pins.last) yyerror("Invalid pwmout pin!");
}

// tok 7 · 1 · const 132 · cv P · cv X · cv Y.
void pwmout_command(node *keyword, node *pin, node *period, node *duty) {
  sim_operands(keyword, "\tpwmout\t", {pin, period, duty});
  selected_operands(keyword, kPwmoutFunction, {pin, period, duty});
}

// pwmout with a divider word: P, X, Y after it, then the divider's write.
node *pwmout_divided(node **v, int divider) {
  node *pin = v[3];
  check_pwmout_pin(pin);
  stmt::release_tokens({v[1], v[2], v[4], v[6]});
  current_line = static_cast<int>(v[0]->line);
  pwmout_command(v[0], pin, v[5], v[7]);
  divider_write(divider);
  return nullptr;
}

// hpwm's period written into register 22 before the command, by the
// statement itself: the operand stays for the command.
void hpwm_period_operand(const node *c) {
  if (c->tok == T_CONST) {
    if (static_cast<uint64_t>(c->value) > kLargestConstant) yyerror("Values greater than 65535 are not supported!");
    stmt::emit_constant_operand(c->value);
    return;
  }
  if (c->tok != T_VAR) return;
  if (c->sp && (c->sp->flags & F_UNDEF)) {
    std::string message = std::string("Unknown symbol - ") + c->sp->name;
    yyerror(message.c_str());
  }
  emit_bit(0);
  stmt::emit_var_code(static_cast<int>(c->value));
}

// hpwm A, B, C, D, E at v[0] (the keyword) and `first` (A; the others follow
// it two places apart, past their commas).
node *hpwm_command(node **v, int first, int divider) {
  node *keyword = v[0];
  node *a = v[first], *b = v[first + 2], *c = v[first + 4], *d = v[first + 6], *e = v[first + 8];
  for (int i = first + 1; i < first + 8; i += 2) free_node(v[i]);
  current_line = static_cast<int>(keyword->line);
  sim_operands(keyword, "\thpwm\t", {a, b, c, d, e});
  stmt::command_at(current_line, kRegisterWriteCode);
  stmt::emit_constant_operand(kHpwmPeriodRegister);
  hpwm_period_operand(c);
  selected_operands(keyword, kHpwmFunction, {a, b, c, d, e});
  divider_write(divider);
  return nullptr;
}

const Tune *spelled_tune(const node *number) {
  if (number->tok != T_CONST) return nullptr;
  for (const Tune &t : kTunes)
    if (t.number == number->value) return &t;
  return nullptr;
}

// A tune written out: tok 7 · 1 · const 145 · cv P · cv tempo, the notes as
// a list and its end.
void spell_tune(node *keyword, node *pin, const Tune &tune) {
  selected_command(keyword, kTuneFunction);
  emit_convar(pin);
  stmt::emit_constant_operand(tune.tempo);
  bool first = true;
  for (uint8_t note : tune.notes) {
    if (!first) emit_bit(1);
    first = false;
    stmt::emit_constant_operand(note);
  }
  emit_bit(0);
}

}  // namespace

// ---- Servos ----

node *servo(node **v) {
  node *keyword = v[0], *pin = v[1], *value = v[3];
  free_node(v[2]);
  sim_operands(keyword, "\tservo\t", {pin, value});
  stmt::emit_token_as(keyword, kServoCode);
  emit_servo_pin(pin);
  emit_convar(value);
  return nullptr;
}

// The servo's pin goes low, as `low P` writes it.
node *servo_off(node **v) {
  stmt::release_tokens({v[2], v[3]});
  low_command(v[0], v[1]);
  return nullptr;
}

// Servo N's position register takes the value; N is checked after the token.
node *servopos(node **v) {
  node *keyword = v[0], *number = v[1], *value = v[3];
  free_node(v[2]);
  sim_operands(keyword, "\tservo\t", {number, value});
  stmt::emit_token_as(keyword, kRegisterWriteCode);
  if (static_cast<uint64_t>(number->value) > kLastServo) yyerror("'servopos' pin must be 0-7!");
  stmt::emit_constant_operand(kServoRegisterBase + number->value);
  free_node(number);
  emit_convar(value);
  return nullptr;
}

// ---- PWM ----

node *pwmout_off(node **v) {
  node *keyword = v[0], *pin = v[1];
  check_pwmout_pin(pin);
  stmt::release_tokens({v[2], v[3]});
  sim_start(keyword, "\tpwmout\t");
  ass_convar(pin);
  ass_text("\t0\t0");
  selected_command(keyword, kPwmoutFunction);
  emit_convar(pin);
  stmt::emit_constant_operand(0);
  stmt::emit_constant_operand(0);
  return nullptr;
}

node *pwmout(node **v) {
  check_pwmout_pin(v[1]);
  stmt::release_tokens({v[2], v[4]});
  pwmout_command(v[0], v[1], v[3], v[5]);
  return nullptr;
}

node *pwmout_div4(node **v) { return pwmout_divided(v, kDivider4); }
node *pwmout_div16(node **v) { return pwmout_divided(v, kDivider16); }

node *pwmout_portc(node **v) {
  stmt::release_tokens({v[1], v[3], v[5]});
  pwmout_command(v[0], v[2], v[4], v[6]);
  return nullptr;
}

node *hpwm(node **v) { return hpwm_command(v, 1, kNoDivider); }

node *hpwm_div4(node **v) {
  stmt::release_tokens({v[1], v[2]});
  return hpwm_command(v, 3, kDivider4);
}

node *hpwm_div16(node **v) {
  stmt::release_tokens({v[1], v[2]});
  return hpwm_command(v, 3, kDivider16);
}

// The pwmout command for pin 2 with period and duty 0.
node *hpwm_off(node **v) {
  free_node(v[1]);
  sim_start(v[0], "\thpwm\t0\t0\t0\t0\t0");
  selected_command(v[0], kPwmoutFunction);
  stmt::emit_constant_operand(kPwmoutPin);
  stmt::emit_constant_operand(0);
  stmt::emit_constant_operand(0);
  return nullptr;
}

// ---- Tunes ----

// Tunes 2 and 3 are written out, where the chip has them spelled; any other
// the chip plays by its number.
node *play(node **v) {
  node *keyword = v[0], *pin = v[1], *number = v[3];
  free_node(v[2]);
  sim_operands(keyword, "\tplay\t", {pin, number});
  const Tune *tune = chip->play_spells_tunes ? spelled_tune(number) : nullptr;
  if (tune) {
    free_node(number);
    spell_tune(keyword, pin, *tune);
    return nullptr;
  }
  selected_operands(keyword, kPlayFunction, {pin, number});
  return nullptr;
}

node *tune_head(node **v) {
  node *keyword = v[0], *pin = v[1], *tempo = v[3];
  stmt::release_tokens({v[2], v[4], v[5]});
  sim_operands(keyword, "\ttune\t", {pin, tempo});
  ass_text("\t");
  selected_operands(keyword, kTuneFunction, {pin, tempo});
  return nullptr;
}

node *tune_end(node **v) {
  free_node(v[8]);
  emit_bit(0);
  return nullptr;
}

node *i2c_separator(node **) {
  stmt::i2c_separator();
  return nullptr;
}

node *i2c_item(node **v) {
  stmt::i2c_item(v[0]);
  return nullptr;
}

// ---- sound ----

node *sound_head(node **v) {
  node *keyword = v[0], *pin = v[1];
  stmt::release_tokens({v[2], v[3]});
  sim_start(keyword, "\tsound\t");
  ass_convar(pin);
  ass_text("\t");
  stmt::emit_token_as(keyword, kSoundCode);
  emit_output_pin(pin);
  return nullptr;
}

node *sound_separator(node **v) {
  free_node(v[1]);
  stmt::sound_next_note();
  return nullptr;
}

// The pair's second value is written first.
node *sound_note(node **v) {
  free_node(v[1]);
  stmt::sound_note(v[0], v[2]);
  return nullptr;
}

node *sound_end(node **v) {
  free_node(v[6]);
  stmt::sound_end();
  return nullptr;
}

}  // namespace leg
