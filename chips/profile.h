// A chip profile: what one chip's build changes in its generation's master
// build. Data with the master's defaults, plus the routines a chip replaces.
// A build that reuses another build's routine points at it; nothing is copied.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frontend/node.h"

// Pin numbers that a pin operand of the multitasking generation can name.
constexpr int kPinNumbers = 16;

// What a pin operand check makes of one pin value: the pin number written
// (after any mapping of a bare number), or the refusal message.
struct PinOutcome {
  int8_t pin;
  const char *refusal;  // nullptr: accepted
};

// One pin operand check, by the operand's value. A named pin (the constant
// refers to a symbol) and a bare number may be taken differently.
struct PinCheck {
  PinOutcome named[kPinNumbers];
  PinOutcome bare[kPinNumbers];
  const char *range_refusal;  // a constant beyond the pin numbers
  bool to_sim;                // also writes the operand into the simulation file
};

// The five pin operand checks, indexes of ChipProfile::pin_checks.
enum PinUse : int { PIN_ANY, PIN_OUT, PIN_IN, PIN_ADC, PIN_PWMOUT, PIN_USES };

// A word variable for the check of two variables in one command.
struct WordVar {
  int code;
  const char *twice;       // refusal when the other variable is the word itself
  int low, high;           // codes of its byte halves, -1 when it has none
  const char *low_clash;   // refusals when the other variable is a byte half
  const char *high_clash;
  int clash_value;         // left in clash_value when the check passes
};

// One PWM output that pwmduty can set: its pin, the control register whose
// bits 5-4 take the duty's two low bits, the register that takes the rest,
// and the channel text of the simulation file.
struct PwmDutyChannel {
  int pin;
  int control_register;
  int duty_register;
  const char *sim_text;
};

struct ChipProfile {
  // Names of the build.
  const char *banner;            // first banner line, e.g. "\nKORVEL-Q54 Compiler\n"
  const char *defined_names[2];  // names defined for #korvel, #ifdef, #ifndef

  // Predefined symbols, loaded into the symbol table at start-up.
  const sym_init_entry *sym_init;
  size_t sym_init_count;

  // Directives.
  bool legacy_directive;         // #legacy is known (the older-part binary file)
  const char *slot_range_message;
  const char *revision_message;

  // Statements.
  bool q55_notes;                // writes the Q54/Q55 firmware notes (2C, DA, 2B) and counts useq55
  bool end_clears_timer;         // end writes register 24 = 0 before the end command
  bool sleep_frames_register;    // nap and sleep write register 49 = 0 before and 1 after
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
  // Pins that statements without a pin operand write (pin numbers).
  int serial_in_pin;             // serrxd: the download serial input
  int serial_out_pin;            // sertxd: the download serial output
  int infrain2_pin;              // infrain2
  int infraout_pin;              // infraout

  // Memory.
  int memory_total;              // bytes reported as "out of"

  // Program image and bit stream; limits in stream bytes (bit address / 8).
  int word_bits;                 // bits per program word
  int program_last_byte;         // last stream byte of program bits
  int tables_last_byte;          // last stream byte of the end tables
  int hard_stop_byte;            // a bit beyond this byte ends the run
  int tail_first_bit;            // program tail: mirrored into MEM2 from here on
  int tail_mirror_base;          // MEM2 byte that holds the last tail byte
  // Single-bit writers under every field; nullptr: the word-image writers.
  void (*bit_writer)(int value) = nullptr;
  void (*tables_bit_writer)(int value) = nullptr;
  void (*any_bit_writer)(int value) = nullptr;

  // Token fields.
  int token_bits;                // command token
  int var_bits;                  // variable code
  int label_bits;                // label field
  int bracket_first_code;        // variable code of bracket level 1 (level n: + 2(n-1))
  int bracket_levels;

  // Variable codes: names in the simulation file, word variables.
  const char *const *var_names;
  int var_name_count;            // codes 0 .. count-1 have a name
  const WordVar *word_vars;
  size_t word_var_count;

  // Pin operands.
  int pin_var_count;             // variable codes below this are pin variables
  const char *pin_var_refusal;   // a pin variable where a pin number is wanted
  const PinCheck *pin_checks;    // PIN_USES checks
  // Replaces the table-driven pin operand check; nullptr: the tables.
  void (*pin_operand)(node *n, int use) = nullptr;

  // Device link: download image header, firmware window, serial protocol.
  int memory_with_tables;        // stream bytes the program and its end tables may fill
  const char *header_name;       // chip name text of the download image header
  uint8_t firmware_low;          // accepted firmware identification bytes
  uint8_t firmware_high;
  const char *older_header_name; // header name for an older part (#legacy), or null
  uint8_t older_firmware_low;    // the older part's firmware window
  uint8_t older_firmware_high;
  uint8_t older_firmware_refused; // refused inside the older window
  int older_max_pages;           // program pages an older part takes
  int baud;                      // download and terminal speed
  int debug_baud;                // debug display speed
  uint8_t command_byte;          // starts a download
  uint8_t command_byte_slot1;    // starts a download into slot 1
  uint8_t command_byte_query1;   // firmware check in slot 1 (-g)
  uint8_t final_byte;            // ends the data download
  int debug_frame_length;        // bytes after the 'Z' of a debug frame
  int debug_frame_low;           // position of b0 in the frame
  int debug_frame_high;          // position of b14 in the frame (-e)

  // Routines a chip replaces. Each returns what its master routine returns.
  int (*correct_array)();                       // page ordering and memory count
  int (*firmware_window_check)(uint8_t firm);   // 0 accepted, -2 refused (reported)
  void (*download_steps)();                     // everything sent after the handshake
};

// The profile of the running program, set by its entry point before anything else.
extern const ChipProfile *chip;
