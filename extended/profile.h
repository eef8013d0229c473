// What the statement routines of the extended generation take from the chip:
// the action and refusal tables through which the grammar reaches every
// statement, and the chip's values that the statements read (pins that
// statements check themselves, the PWM outputs, the built-in tunes, the
// firmware notes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "emitter/statements.h"
#include "extended/action_table.h"
#include "extended/pointers.h"

struct node;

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
  // pwmout pwmdiv4, P: the pin is looked up once its line has begun with the
  // mnemonic (false: before anything is written, as in every other form).
  bool div4_pin_after_mnemonic = false;
  // pwmout pwmdiv16, P: the same.
  bool div16_pin_after_mnemonic = false;
  // The register that the line of pwmout pwmdivN, P names (-1: the pin's
  // divider register, the one written).
  int divider_sim_register = -1;
};

// The register access commands. A read: the read command's token, the
// register as a constant operand field, then the target's variable code. A
// write: the write command's token, the register, then the value's operand
// field. The master's single command tells them apart by a direction bit
// after the register (0 read, 1 write); a chip with two commands may close
// each with a 0 bit instead.
struct RegisterAccess {
  int read_code;
  int write_code;
  bool direction_bit;
  bool closing_bit;
};
constexpr RegisterAccess kRegisterCommand = {stmt::command_code(28), stmt::command_code(28), true, false};

// ultra's scaling of the echo time: var = echo max limit * multiplier / divisor.
struct UltraScale {
  int limit;
  int multiplier;
  int divisor;
};

// A firmware note written for a variable of one code.
struct VarNote {
  int code;
  Note note;
};

// A tune that play writes out as a tune command: its number, tempo and notes.
struct BuiltInTune {
  int64_t number;
  int tempo;
  const uint8_t *notes;
  size_t count;
};

// The stages of a statement at which a chip tests a constant operand: before
// anything is written, once its simulation-file line is written (before its
// command token), and once its command token is written.
enum class Stage : uint8_t { Before, AfterLine, AfterToken };

// A constant operand that one statement refuses at one stage: a value from
// `low` to `high`, or one with any of `bits` set, the value taken as its low
// 32 bits without sign. An operand held in a variable is never refused.
struct OperandRefusal {
  Act action;
  Stage stage;
  uint32_t low, high;  // low > high: no range
  uint32_t bits;       // 0: no bits
  const char *message;
};

constexpr OperandRefusal refuse_values(Act action, Stage stage, uint32_t low, uint32_t high, const char *message) {
  return {action, stage, low, high, 0, message};
}
constexpr OperandRefusal refuse_value(Act action, Stage stage, uint32_t value, const char *message) {
  return refuse_values(action, stage, value, value, message);
}
constexpr OperandRefusal refuse_bits(Act action, Stage stage, uint32_t bits, const char *message) {
  return {action, stage, 1, 0, bits, message};
}

// The two registers of srlatch X, Y (srlatch off clears the first), and
// whether the second write records the statement's line of its own.
struct SrLatch {
  int first_register;
  int second_register;
  bool second_recorded;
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
  Note peek_high, poke_high;   // peek, poke of a constant address above 255
  Note popram;
  Note atan;                   // an assignment with ATAN: at its first word
  Note shift_idle_high;        // shiftin, shiftout in an idle-high mode
  // serrxd without a timeout: after its line, or, when a value or variable
  // is its first qualifier, after that qualifier's line.
  Note serrxd_untimed = {};
  // The target of lookup and lookdown, by its code: after its simulation line.
  std::span<const VarNote> look_dest = {};
};

// The sub-codes of reconnect, disconnect, disablebod and enablebod after the
// system command, in a field of `bits` bits (0: a constant operand field).
struct SystemSubcodes {
  int bits = 0;
  int reconnect = 2, disconnect = 3, disablebod = 4, enablebod = 5;
};

struct StatementProfile {
  // The statement routines and the statement forms refused, by routine.
  const Actions *actions;
  const Refusals *refusals;
  // The pin that sertxd sends on (a serout with a fixed pin and mode).
  int sertxd_pin;
  // owin and owout: a 0 bit between the mode operand and the list.
  bool one_wire_mode_gap = true;
  // input and reverse: their first pin, as a constant.
  PinRefusal input_first;
  // servo and servopos: the last pin a constant pin may name (no test when
  // the refusal is nullptr).
  int servo_last_pin;
  const char *servo_pin_refusal;
  PwmPins pwm;
  const BuiltInTune *tunes;
  size_t tune_count;
  FirmwareNotes notes;
  // Constant operands that statements refuse, each at its stage, in order.
  std::span<const OperandRefusal> operand_refusals;
  // setint on the ports of these bits (1 << SetintPort) is refused once its
  // simulation-file line is written (0: none).
  unsigned setint_ports_refused;
  const char *setint_port_refusal;
  // hsersetup: the statement refused after the note of a pin-disable bit of
  // its mode (nullptr: compiled).
  const char *hserout_disable_refusal;
  const char *hserin_disable_refusal;
  SrLatch srlatch;
  // get and put: the last address, after which a constant address that a
  // list or word advances goes on at 0.
  int store_last_address;
  // poke: the constant addresses that its byte form and each further byte of
  // its list may not write, with the message (none: every address).
  std::span<const int64_t> poke_refused_addresses = {};
  const char *poke_refusal = nullptr;
  // setint: the port operand closes the command (false: the command ends
  // with its setint bit).
  bool setint_port_operand = true;
  // The register accesses that the PWM statements and calibfreq write.
  RegisterAccess registers = kRegisterCommand;
  UltraScale ultra = {2958, 5, 58};
  // The pointer accesses that statements refuse where a variable must keep
  // its place.
  std::span<const PointerVar> pointer_vars = master_pointer_vars;
  // calibadc and calibadc10: the analogue channel they read.
  int calib_channel = 15;
  // calibfreq: the calibration register it writes.
  int calib_register = 155;
  SystemSubcodes system_subcodes = {};
  // lett marks its destination for the fix-up after it (check_need_fix), as
  // the other assignments do (false: the fix-up acts on the mark that an
  // earlier statement left).
  bool lett_marks_destination = false;
};

// Ends the run with the message of the first of the chip's refusals of the
// operand at this stage of the statement, when there is one.
void refuse_operand(Act action, Stage stage, const node *operand);

// The profile of the running program, set before anything else.
extern const StatementProfile *chip;

}  // namespace ext

// The routine that a grammar action calls: the form refused by the build's
// refusal table ends the run there, else the build's routine is called.
#define EXT_ACT(name) \
  (refuse_if(::ext::chip->refusals->message[::ext::key(::ext::Act::name)]), ::ext::chip->actions->name)
