// Sound, PWM and servo commands: servo, servopos, pwmout, pwmduty, pwm,
// sound, tune and play; hpwm, hpwmduty, pwmout portc and the servo preload
// are refused.
#pragma once
#include <cstddef>
#include <cstdint>

#include "emitter/lists.h"

struct node;

namespace mt {

void c_servo(node *keyword, node *pin, node *value);
void c_servo_off(node *keyword, node *pin);
void c_servo_preload(node *keyword);
void c_servopos(node *keyword, node *pin, node *value);
void c_servopos_off(node *keyword, node *pin);

// The divider code that closes a pwmout command.
enum PwmDivider : int { PWM_DIV_NONE = 4, PWM_DIV_4 = 5, PWM_DIV_16 = 6, PWM_DIV_64 = 7 };
void c_pwmout(node *keyword, node *pin, node *period, node *duty, int divider);
void c_pwmout_off(node *keyword, node *pin);
void c_pwmout_portc(node *keyword);
void c_pwmduty(node *keyword, node *pin, node *duty);
void c_pwm(node *keyword, node *pin, node *period, node *duty);
// hpwm a, b, c, d, e (after an optional divider) and hpwm off; hpwmduty duty.
void c_hpwm(node *keyword, node *a, node *b, node *c, node *d, node *e, int divider);
void c_hpwm_off(node *keyword, node *off);
void c_hpwmduty(node *keyword, node *duty);

struct PwmDutyChannel;
// The nine commands that set a PWM output's duty (pwmduty, hpwmduty): the
// simulation line of the channel, then the control register read, its bits
// outside `keep_mask` cleared and the duty's two low bits put in bits 5-4,
// duty / 4 into the duty register, the control register written back, all
// under _sticky_task. The keyword and the duty are consumed.
void pwm_duty_sequence(node *keyword, const PwmDutyChannel &channel, int keep_mask, node *duty);

// sound pin, (note, length, ...): head, each pair, the bit between pairs, end.
void sound_head(node *keyword, node *pin);
using stmt::sound_note;  // a pair: the length first in the image, then the note
using stmt::sound_next_note;
using stmt::sound_end;

// tune pin, speed, [third,] (notes): the head (third is null in the short
// form) and the end; the notes are the data list's items.
void tune_head(node *keyword, node *pin, node *speed, node *third);
void tune_end();

// play pin, number [, third]: a tune command with a built-in note list.
void c_play(node *keyword, node *pin, node *number, node *third);

// The forms with a third operand, under actions of their own so that a
// chip can refuse them alone: the routines above.
void tune_value_head(node *keyword, node *pin, node *speed, node *value);
void c_play_value(node *keyword, node *pin, node *number, node *value);

// The built-in tunes of play: selected by number 1 to 3, any other is tune 0.
struct BuiltInTune {
  int speed;
  const uint8_t *notes;
  size_t count;
};
const BuiltInTune &built_in_tune(int64_t number);

// Pieces of the tune command that chips writing it with other operands share.
// The simulation line of tune and play: mnemonic, first and second operand,
// the third or 0.
void tune_line(node *keyword, const char *mnemonic, node *first, node *second, node *third);
// The built-in tune that play's number selects (the node consumed); a
// variable number is refused.
const BuiltInTune &play_tune(node *number);
// A built-in tune's notes: the first as an operand field, each further one
// after a 1 bit, then a closing 0 bit.
void emit_tune_notes(const BuiltInTune &tune);

}  // namespace mt
