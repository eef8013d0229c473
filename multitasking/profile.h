// What the statement actions of the multitasking generation take from the
// chip: fixed pins and registers, address ranges, the pin checks that
// statements make themselves, the firmware-note policy, and the action and
// refusal tables through which the grammar reaches every statement.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "multitasking/action_table.h"


namespace mt {

// One PWM output that pwmduty can set: its pin, the control register whose
// bits 5-4 take the duty's two low bits, the register that takes the rest,
// and the channel text of the simulation file.
struct PwmDutyChannel {
  int pin;
  int control_register;
  int duty_register;
  const char *sim_text;
};

// The registers that pullup on and pullup off write, in order, and the
// values pullup on writes; the simulation file names `on_text` for it.
constexpr int kMaxPullupRegisters = 3;
struct PullupRegisters {
  int count;
  int registers[kMaxPullupRegisters];
  int on_values[kMaxPullupRegisters];
  int on_text;
};

// A pin that a statement refuses as a constant operand, with its message.
struct PinRefusal {
  int pin;
  const char *message;
};

// A bit of a constant mask that a statement refuses, with its message.
struct MaskBitRefusal {
  int64_t bit;
  const char *message;
};

// The tasks that #simtask and resume, suspend and restart may name.
struct TaskNumbers {
  int last;                      // tasks 0 .. last
  const char *simtask_refusal;   // #simtask with a later task
};

// Pins that statements check themselves, beyond the operand checks.
struct StatementPins {
  int64_t setint_mask_refused;   // setint (and, or) mask bits refused (0: none)
  const char *setint_mask_refusal;
  std::span<const PinRefusal> input_first;    // input: its first pin, as a constant, in order
  std::span<const PinRefusal> reverse_first;  // reverse: the same, once the simulation line is begun
  const PinRefusal *sensor;      // ultra's echo pin and readtemp's pin, as constants
  size_t sensor_count;
  const PinRefusal *one_wire;    // readowsn's pin, as a constant or as the input operand writes it
  size_t one_wire_count;
  int motor_a_pin;               // forward/backward/halt A: pins n and n+1
  int motor_b_pin;               // the same for motor B
  bool servo_port_b_only;        // servo, servopos: a constant pin beyond port B is refused
};

struct StatementProfile {
  // Firmware notes and the upgraded part.
  bool q55_notes;                // writes the Q54/Q55 firmware notes (2C, DA, 2B) and counts the upgrade commands
  bool end_clears_timer;         // end writes register 24 = 0 before the end command
  bool sleep_frames_register;    // nap and sleep write register 49 = 0 before and 1 after
  TaskNumbers tasks;
  // swap, touch, calibfreq with a negative value and pwmduty keep other
  // tasks out with _sticky_task on before and off after (false: a part
  // without parallel tasks writes the statement alone).
  bool sticky_task_bracket = true;
  // Memory access statements: the last address of each memory, after which
  // an address that a list or word advances goes on at 0.
  int data_last_address;         // read, write
  int ram_last_address;          // peek, poke
  int table_last_address;        // readtable
  int sfr_last_address;          // peeksfr byte lists, pokesfr word lists
  bool (*sfr_address_refused)(int64_t address);  // constant address of peeksfr, pokesfr
  // pwmduty: the PWM outputs and the refusal of any other pin.
  const PwmDutyChannel *pwmduty_channels;
  size_t pwmduty_channel_count;
  const char *pwmduty_pin_refusal;
  const PinRefusal *pwmduty_absent_pins;  // refused before the outputs are looked at
  size_t pwmduty_absent_pin_count;
  bool pwmout_hpwm_flag;         // pwmout writes a 0 before its last operand (hpwm a 1)
  // Pins that statements without a pin operand write (pin numbers).
  int serial_in_pin;             // serrxd: the download serial input
  int serrxd_mode;               // serrxd: the mode operand written after the pin
  int serial_out_pin;            // sertxd: the download serial output
  int serial_out_mode;           // sertxd: the mode operand written after the pin
  int infrain2_pin;              // infrain2
  int infraout_pin;              // infraout
  int pauseus_pin;               // pauseus: the pulsout pin it writes
  // Registers and fields that differ.
  PullupRegisters pullup;        // pullup on, pullup off; pullup mask writes the first register
  std::span<const MaskBitRefusal> pullup_mask_refused;  // pullup mask: constant mask bits, tested in order
  int adcconfig_address;         // adcconfig: the location it writes
  int i2c_setup_gap_bits;        // hi2csetup i2cmaster, i2cslave: 0 bits after the address
  StatementPins pins;

  // The statement actions and the statement forms refused, by action.
  const Actions *actions;
  const Refusals *refusals;
};

// The profile of the running program, set before anything else.
extern const StatementProfile *chip;

}  // namespace mt
