// What the statement routines of the extended generation take from the chip:
// the action and refusal tables through which the grammar reaches every
// statement, and the chip's values that the statements read (pins that
// statements check themselves, the PWM outputs, the built-in tunes, the
// firmware notes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "extended/action_table.h"

namespace ext {

// A constant pin that a statement refuses, with its message (pin -1: none).
struct PinRefusal {
  int pin;
  const char *message;
};

// A firmware note: its text, and a second text written after it (nullptr:
// none); each is followed by a position text. No note when text is nullptr.
struct Note {
  const char *text = nullptr;
  const char *second = nullptr;
};

// A note written for one constant value of an operand.
struct ValueNote {
  int64_t value;
  Note note;
};

// One PWM output pin of pwmout and pwmduty, by its constant pin number.
struct PwmPin {
  int pin;
  int written;                 // the pin number written in its place
  int divider_register;        // the clock divider of the pwmdivN forms
  int duty_control_register;   // pwmduty: bits 5-4 take the duty's two low bits
  int duty_register;           // pwmduty: takes the duty / 4
  const char *duty_text;       // pwmduty's simulation-file text
  Note pwmout_note;            // pwmout with period and duty, pwmout pwmdiv4, P
  Note div16_note;             // pwmout pwmdiv16, P
  Note pwmduty_note;           // pwmduty
};

struct PwmPins {
  const PwmPin *pins;
  size_t count;
  const char *refusal;           // any other constant pin
  int variable_divider_register; // the divider of a pin held in a variable
  int hpwm_divider_register;     // hpwm pwmdivN
  int hpwm_control_register;     // hpwmduty
  int hpwm_duty_register;
};

// A tune that play writes out as a tune command: its number, tempo and notes.
struct BuiltInTune {
  int64_t number;
  int tempo;
  const uint8_t *notes;
  size_t count;
};

// The firmware notes of the statements (text nullptr: none).
struct FirmwareNotes {
  Note sleep_zero;             // sleep 0
  const ValueNote *setfreq;    // setfreq with these constants
  size_t setfreq_count;
  Note calibadc, calibadc10, readdac, readdac10, touch, touch16;
  Note adcconfig, fvrsetup, daclevel, dacsetup;
  Note srlatch;                // srlatch X, Y: at the second operand
  Note srlatch_off;
  Note srset, srreset;
  Note hserout_disable;        // hsersetup, mode bit 3: at the mode
  Note hserin_disable;         // hsersetup, mode bit 4: at the mode
};

struct StatementProfile {
  // The statement routines and the statement forms refused, by routine.
  const Actions *actions;
  const Refusals *refusals;
  // The pin that sertxd sends on (a serout with a fixed pin and mode).
  int sertxd_pin;
  // input and reverse: their first pin, as a constant.
  PinRefusal input_first;
  // servo and servopos: the last pin a constant pin may name.
  int servo_last_pin;
  const char *servo_pin_refusal;
  PwmPins pwm;
  const BuiltInTune *tunes;
  size_t tune_count;
  FirmwareNotes notes;
};

// The profile of the running program, set before anything else.
extern const StatementProfile *chip;

}  // namespace ext

// The routine that a grammar action calls: the form refused by the build's
// refusal table ends the run there, else the build's routine is called.
#define EXT_ACT(name) \
  (refuse_if(::ext::chip->refusals->message[::ext::key(::ext::Act::name)]), ::ext::chip->actions->name)
