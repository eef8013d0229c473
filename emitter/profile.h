// What the token emitter and the wrap-up take from the chip: the program
// image and its limits, the field widths, the variable codes, the pin
// operand checks and the tables the wrap-up appends. One value per build;
// a chip's values are its master's with its own edits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "emitter/emitter.h"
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

// The five pin operand checks, indexes of EmitterProfile::pin_checks.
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

// A pin named for an analogue input, with the channel its name gives
// (kNoChannel: the pin has none and the name is refused).
constexpr int kNoChannel = -1;
struct AdcPin {
  const char *name;              // the predefined name, as the symbol table holds it
  int pin;                       // its pin number
  int channel;
};

// Pin operands of a build whose pins are numbered in one run (ports B, C, A
// and D), and the analogue channels of its named pins
// (emit_convar_pin_numbered, ass_convar_fix_adc_numbered).
struct NumberedPins {
  int count;                     // pin numbers 0 .. count-1
  const char *range_refusal;     // a constant pin beyond them
  const AdcPin *adc_pins;        // every name of every pin, with or without a channel
  size_t adc_pin_count;
  int last_channel;              // channels first_channel .. last_channel
  const char *channel_refusal;   // a channel beyond them
  // Pin numbers from first_absent to count-1 that the part does not have,
  // refused with absent_refusal (nullptr: every pin number exists).
  int first_absent = 0;
  const char *absent_refusal = nullptr;
  // The first channel, and the refusal of a channel below it.
  int first_channel = 0;
  const char *channel_below_refusal = nullptr;
};

// The task start table and the gosub limit of a program that runs tasks.
struct TaskTable {
  bool always_all;          // entries for tasks 1-7 whatever tasks are used
  int gosub_limit;          // gosub commands a multi-task program may hold
  // A part that runs tasks 0-3 only: entries for tasks 1-3, and a start
  // label of task 4-7 refused with this text ("%d": the task); nullptr: none.
  const char *upper_task_refusal = nullptr;
  // A part without parallel tasks: any symbol named start1-start7 is refused
  // with this text ("%d": the task), and the program has no task flags byte;
  // nullptr: the program's tasks are its start labels.
  const char *parallel_task_refusal = nullptr;
};

struct EmitterProfile {
  // Program image and bit stream; limits in stream bytes (bit address / 8).
  int word_bits;                 // bits per program word
  int program_last_byte;         // last stream byte of program bits
  int tables_last_byte;          // last stream byte of the end tables
  int hard_stop_byte;            // a bit beyond this byte ends the run
  // Flat byte images (emit_bit_bytes): the last program byte while table
  // data exists, the table page then taking the bytes after it (0: none).
  int program_last_byte_with_table = 0;
  // A program byte that no token occupies (-1: none): the cursor steps over
  // it, a field crossing it is split around it, and a bit address found by
  // stepping back or ahead over written bits skips it.
  int reserved_byte = -1;
  int tail_first_bit;            // program tail: mirrored into MEM2 from here on (0: none)
  int tail_mirror_base;          // MEM2 byte that holds the last tail byte
  // The tail's copy is the part's data bytes: a tail byte and a data
  // statement's byte cannot share an address, and a tail bit forces the data
  // download on (false: the copy only marks disable_data_force_off).
  bool tail_in_data = false;
  // The wrap-up records the program's end for the memory report.
  bool records_program_end = true;
  int program_start_bit;         // the cursor's start, right after the program header
  // The automatic end is a jump to itself (false: the end command).
  bool end_jumps_to_itself = false;
  // Header byte 0 holds a check byte of the program's length with its end
  // tables (false: the revision byte).
  bool header_check_byte = false;
  int length_field_bit;          // header field that takes the program's length in bits
  int length_field_bits;
  int object_bytes;              // program image bytes written to the object file
  int eeprom_bytes;              // data image bytes written to the eeprom file
  // The data statements' bytes share the program's image of plain bytes
  // (emit_bit_shared_image): data address a is image byte
  // program_last_byte - a, and program and data each refuse a byte the other
  // has claimed (false: the data have a memory of their own).
  bool data_in_image = false;
  // The chip address that the reused-bit message of emit_bit_shared_image
  // gives for image byte b: this address minus b, for an image stored from
  // its top address down (-1: b itself, an image in address order).
  int reused_bit_top_address = 255;
  // Puts the finished image into the form the side files and the link take,
  // after the wrap-up's checks (nullptr: the word image's high bytes are
  // moved into place).
  void (*finish_image)() = nullptr;
  // Single-bit writers under every field; nullptr: the word-image writers.
  void (*bit_writer)(int value) = nullptr;
  void (*tables_bit_writer)(int value) = nullptr;
  void (*any_bit_writer)(int value) = nullptr;

  // Token fields.
  int token_bits;                // command token
  // A constant beyond the constant field's largest value (unpositioned).
  const char *word_overflow_refusal = "Numbers greater than 65535 are not supported!";
  int var_bits;                  // variable code
  int operator_bits;             // operator code of the let command
  int label_bits;                // label field
  int gosub_index_bits;          // gosub index after the gosub token
  int last_gosub_index;          // gosub commands a program may hold
  const char *gosub_limit_refusal; // a gosub beyond them
  int bracket_first_code;        // variable code of bracket level 1 (level n: + 2(n-1))
  int bracket_levels;
  // The computed jump (branch, on ... goto/gosub): the escape token 26 and a
  // zero sub-code of these bits; 0: token 26 is the branch command itself.
  int branch_subcode_bits = 4;

  // Variable codes: names in the simulation file, word variables.
  const char *const *var_names;
  int var_name_count;            // codes 0 .. count-1 have a name
  const char *unnamed_var_text = nullptr;  // ass_notovar of a code without a name (nullptr: nothing)
  const WordVar *word_vars;
  size_t word_var_count;
  // Variable codes the part does not have: a variable operand of one of them
  // is refused with this text ("%s": the variable's name).
  std::span<const int> absent_var_codes = {};
  const char *absent_var_refusal = nullptr;

  // Pin operands.
  int pin_var_count;             // variable codes below this are pin variables
  const char *pin_var_refusal;   // a pin variable where a pin number is wanted
  // The same refusal naming the pin variable's number ("%d" twice), for
  // emit_convar_pin_unranged.
  const char *pin_var_format = nullptr;
  const PinCheck *pin_checks;    // PIN_USES checks
  // Replaces the table-driven pin operand check; nullptr: the tables.
  void (*pin_operand)(node *n, int use) = nullptr;
  NumberedPins numbered_pins{};
  // The analogue operand in the simulation file; nullptr: by numbered_pins.
  void (*adc_operand_sim)(node *n) = nullptr;

  // The assignment hooks: check_need_fix marks a destination, do_need_fix
  // may append fields after the assignment (nullptr: no mark, nothing).
  void (*check_need_fix)(node *n) = nullptr;
  void (*do_need_fix)() = nullptr;

  // Tasks and the tables the wrap-up appends.
  int last_task;                 // tasks 0 .. last_task
  TaskTable task_table;
  int table_image_bytes;         // bytes of the table image
  int table_copy_base;           // object byte of table byte 0 (copied to every other byte)

  // Simulation file: the header's version line and the source line, before
  // the version and the source name.
  const char *sim_version_label = "Compiler Version ";
  const char *sim_source_prefix = "\n#REM\tFrom source: ";
  // Texts and extents that differ between generations.
  const char *memory_full_format = "Memory full - %d bytes over.Reduce program length by %d bytes.";
  int listed_bits = LINE_ENTRIES;  // bit addresses the line number lookup file lists
  // Operator names of the simulation file by operator code (nullptr: the
  // multitasking generation's names).
  const char *const *math_names = nullptr;
  int math_name_count = 0;
};

// The profile of the running program, set before anything else.
extern const EmitterProfile *emit_chip;
