// What the statement actions and the wrap-up of the legacy generation take
// from the chip: the pins setint refuses, the program header, the end token,
// and the action and refusal tables through which the grammar reaches every
// rule. A chip's profile is the master's (chips/legacy/q33.h) with its own edits.
#pragma once
#include <cstdint>
#include <span>

#include "frontend/refusals.h"
#include "legacy/actions.h"
#include "legacy/registers.h"

namespace leg {

using LegacyRefusals = RefusalTable<kLegacyRuleCount>;

// The statement forms the master refuses outright, by the number of the rule
// whose action would have begun the statement (a mid-rule action where the
// refusal comes as soon as the words before it are read).
inline constexpr Refusal master_refusal_list[] = {
    {45, "'setint or' command not supported by this chip!"},
    {46, "'setint not' command not supported by this chip!"},
    {60, "'Forward' command not supported by this chip!"},
    {61, "'Backward' command not supported by this chip!"},
    {62, "'Halt' command not supported by this chip!"},
    {63, "'Forward' command not supported by this chip!"},
    {64, "'Backward' command not supported by this chip!"},
    {65, "'Halt' command not supported by this chip!"},
    {75, "'elseif porta' command not supported by this chip!"},
    {77, "'else if porta' command not supported by this chip!"},
    {97, "'if porta' command not supported by this chip!"},
    {99, "'Input' command not supported by this chip!"},
    {116, "'Output' command not supported by this chip!"},
    {120, "'Pot' command not supported by this chip!"},
    {121, "'calibadc' command not supported by this chip!"},
    {122, "'calibadc10' command not supported by this chip!"},
    {123, "'resume' command not supported by this chip!"},
    {124, "'restart' command not supported by this chip!"},
    {125, "'suspend' command not supported by this chip!"},
    {126, "'run' command not supported by this chip!"},
    {127, "'rfout' command not supported by this chip, use KVB655 instead"},
    {129, "'rfin' command not supported by this chip, use KVB655 instead"},
    {130, "'readdac10' command not supported by this chip!"},
    {131, "'readdac' command not supported by this chip!"},
    {132, "'adcconfig' command not supported by this chip!"},
    {133, "'fvrsetup' command not supported by this chip!"},
    {134, "'fvrsetup' command not supported by this chip!"},
    {135, "'enabletime' command not supported by this chip!"},
    {136, "'disabletime' command not supported by this chip!"},
    {137, "'daclevel' command not supported by this chip!"},
    {138, "'dacsetup' command not supported by this chip!"},
    {139, "'dacsetup' command not supported by this chip!"},
    {140, "'touch' command not supported by this chip!"},
    {141, "'touch16' command not supported by this chip!"},
    {144, "'infrain' command not supported by this chip!"},
    {147, "'keyin' command not supported by this chip!"},
    {148, "'keyled' command not supported by this chip!"},
    {149, "'readi2c' command not supported by this chip!"},
    {153, "'writei2c' command not supported by this chip!"},
    {155, "'writei2c' command not supported by this chip!"},
    {157, "'i2cslave' command not supported by this chip!"},
    {158, "'hi2csetup' command not supported by this chip!"},
    {159, "i2c 'slave mode' is not supported by this chip!"},
    {160, "'resetowclk' command not supported by this chip!"},
    {161, "'readowclk' command not supported by this chip!"},
    {177, "'pwmduty' command not supported by this chip, use pwmout!"},
    {182, "'pwmdiv64' command not supported by this chip!"},
    {187, "'pwmdiv64' command not supported by this chip!"},
    {195, "'PWM' command not supported by this chip!"},
    {201, "'Readmem' command not supported by this chip!"},
    {203, "'Reverse' command not supported by this chip!"},
    {244, "'Writemem' command not supported by this chip!"},
};

inline constexpr LegacyRefusals master_refusals = refusal_table<kLegacyRuleCount>(master_refusal_list);

// A bit of setint's input state (a constant) that the chip refuses.
struct SetintPin {
  int bit;
  const char *message;
};

// A header field the wrap-up fills with a fixed value.
struct HeaderField {
  int bit;
  int bits;
  int value;
};

// The program header before the first command. L is the bit cursor after
// the end token: its whole bytes and the bits beyond them are written in
// two fields, and the check byte is the inverted whole bytes of L and the
// interrupt vector and gosub return table (one label field per gosub index).
struct ProgramHeader {
  int check_bit;
  int check_bits;
  int length_bytes_bit;
  int length_bytes_bits;
  int length_rest_bit;
  int length_rest_bits;
  std::span<const HeaderField> fixed;  // further fields, written after the check byte
};

// No pin refused (StatementProfile::one_wire_refused_pin).
constexpr int kNoRefusedPin = -1;

// The sub-codes of token 7 (the escape command) of the statements whose
// sub-code differs between parts: the master's by default.
struct EscapeCodes {
  int port_c_registers = kPortCRegisters;  // portc, dirsc, trisc = X
  int sertxd = kSertxdFunction;
  int infrain2 = kInfrain2Function;
  int setfreq = kSetfreqFunction;
  // The command code that setfreq's sub-code follows (the escape command's
  // by default).
  int setfreq_command = kSelectedCode;
};

// Firmware notes of the pin and serial statements (text nullptr: none), each
// followed by the position of the statement or of the item that calls for
// it: the master part's by default.
struct PinSerialNotes {
  // button: at the keyword, before its lines.
  const char *button = "\n#FIRM 9F button does not function in this firmware version ";
  // count with a variable period: at the period.
  const char *count_period = "\n#FIRM 9F count period must be a constant in this firmware version ";
  // pulsout on a constant pin 3 to 5: a format of the pin, at the keyword.
  const char *pulsout = "\n#FIRM 9D pulsout on %d not supported on this firmware version ";
  // serin at a constant mode of 4800 baud: at the mode.
  const char *serin_4800 = "\n#FIRM 9B 4800 not supported in v9.A - use 2400 at setfreq m8 ";
  // serin of more than one variable: at the last.
  const char *serin_one_variable = "\n#FIRM 9B v9.A only supports one serin variable ";
  // serout of values on a constant pin other than 0: at the last value.
  const char *serout_variables = "\n#BUG 9B Firmware issue means serout of variables can only be used on output0 ";
  // infrain2: at the keyword, after its line, before its tokens.
  const char *infrain2 = nullptr;
  // count, whatever its operands: at the keyword, before its line.
  const char *count = nullptr;
  // sertxd: at the keyword, after its line, before its tokens.
  const char *sertxd = nullptr;
  // disablebod and enablebod: at the keyword, after its line, before its tokens.
  const char *disablebod = nullptr;
  const char *enablebod = nullptr;
};

// A run of pin numbers, first to last.
struct PinRange {
  int64_t first;
  int64_t last;
};

struct StatementProfile {
  // setint V, M with a constant V: the bits refused, tested in this order.
  std::span<const SetintPin> setint_refused;
  // The wrap-up: the end token (the low bits of the end keyword's code) and
  // the program header.
  int end_token;
  ProgramHeader header;

  // Checks and firmware notes of the master's part that other parts drop.
  // readtemp, readtemp12 and readowsn refuse this constant pin (kNoRefusedPin:
  // none).
  int one_wire_refused_pin = 3;
  // readtemp12 writes the note on the firmware's sensor issue, this text.
  bool readtemp12_note = true;
  const char *readtemp12_note_text = "\n#FIRM 9D readtemp12 ";
  // read and write end each command with the mem bit 0, after the field
  // that holds its address (false: no mem bit).
  bool read_write_mem_bit = false;
  // readadc writes the resolution bit between the pin and the variable.
  bool readadc_resolution_bit = true;
  // readadc10 writes this sub-code after token 7, before the pin (0: none,
  // the pin follows the token).
  int readadc10_function = 0;
  // let V = X and let V = - X write the note on a bit variable X.
  bool let_bit_value_note = true;
  // high portc P, low portc P: a constant 0 to 2 is refused with the name of
  // the plain command's pin.
  bool port_c_low_pins_refused = true;
  PinSerialNotes notes = {};
  EscapeCodes escape = {};
  // if, elseif, do, loop and select write the note on a bit variable that
  // their condition or select tests.
  bool condition_bit_note = true;
  // The sub-code of token 7 that names port C in if portc and elseif portc.
  int port_c_test = kPortCTest;
  // play 2 and play 3 are written out note by note (false: every play is the
  // chip's own tune by its number).
  bool play_spells_tunes = true;
  // The pins that pwmout drives: a constant pin outside them is refused (a
  // variable pin cannot be tested).
  PinRange pwmout_pins = {2, 2};

  // Gosub numbering and the data memory that shares the program image. The
  // first gosub index (1: index 0 is the interrupt vector, which the
  // wrap-up writes when a gosub or setint was compiled; 0: there is no
  // interrupt vector and every index names a gosub), and the image byte of
  // data address 0 (data address a is image byte (first_data_byte - a)
  // mod 256). The image bytes above it are not the part's memory and are
  // never downloaded: a data byte there is refused.
  int first_gosub_index = 1;
  int first_data_byte = 255;
  // A data memory of its own (the eeprom directive's own-memory routines):
  // the last address the download sends, beyond which a data byte is
  // refused, and the last start address accepted, with the refusal of one
  // beyond it.
  int own_data_last_address = 255;
  int own_data_last_start = 255;
  const char *own_data_start_refusal = "Valid EEPROM start address is 0-255";
  // The caveat notes on the master part's firmware ("#FIRM 9x", "#BUG 9B")
  // are written (false: none of them; the simulator settings stay).
  bool firmware_caveats = true;

  // Pin operands by use (nullptr: emit_convar_pin, the chip's one writer).
  // An output pin: high, low, toggle, switch on and off, pulsout, serout,
  // sound, pwm and every pin of a list but an input list (high and low
  // portb, output and reverse included).
  void (*output_pin)(node *pin) = nullptr;
  // An input pin: every pin of an input list.
  void (*input_pin)(node *pin) = nullptr;
  // readadc's pin (nullptr: the master's pin writer).
  void (*adc_pin)(node *pin) = nullptr;
  // servo's pin (nullptr: emit_convar_pin).
  void (*servo_pin)(node *pin) = nullptr;
  // The one-wire sensors' pin: readowsn, readtemp and readtemp12 (nullptr:
  // readowsn's is a plain operand field, the readtemps' through
  // emit_convar_pin).
  void (*one_wire_pin)(node *pin) = nullptr;
  // Statements refused after their simulation-file line (nullptr: compiled):
  // every setint form but or and not, and sertxd.
  const char *setint_refusal = nullptr;
  const char *sertxd_refusal = nullptr;

  // The rule actions and the statement forms refused, by rule number.
  const LegacyActionTable *actions;
  const LegacyRefusals *refusals;
};

// The profile of the running program, set before anything else.
extern const StatementProfile *chip;

}  // namespace leg
