// The Q38 build: the legacy master build (chips/legacy/q33.h) for the Q38 part,
// whose program and data share one memory of 256 bytes like the master's.
// The part has eight pins on each of the ports B and C with their direction
// bits, takes pin operands without a range check, interrupts on inputs 1 to
// 5, reads its one-wire sensors on every pin but 6, and has no port C
// commands, pwm outputs or servopos of its own.
#pragma once
#include "chips/legacy/q33.h"
#include "chips/legacy/q38_symbols.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/profile.h"

constexpr const char *q38_defined_names[] = {"Q38", "_Q38"};
inline constexpr auto q38_symbols = lay_out_symbols(q38_sym_init);
inline constinit PredefinedEntries<q38_symbols> q38_symbol_entries = q38_symbols.entries(&q38_symbol_entries);

// setint with a constant input state: the pins the part cannot interrupt
// on, in the order they are tested.
constexpr leg::SetintPin q38_setint_refused[] = {
    {0, "Pin 0 cannot be used as an interrupt pin!"},
    {7, "Pin 7 cannot be used as an interrupt pin!"},
    {6, "Pin 6 cannot be used as an interrupt pin!"},
};

// The one-wire sensors cannot be read on this pin.
constexpr int kQ38OneWireRefusedPin = 6;

// setfreq's sub-code of token 7.
constexpr int kQ38SetfreqFunction = 129;

// The rule actions and refusals of the build (chips/legacy/q38_statements.cpp).
extern const leg::LegacyActionTable q38_actions;
extern const leg::LegacyRefusals q38_refusals;

inline constexpr LegacyChip q38 = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q38 Compiler\n";
  c.front.defined_names = q38_defined_names;
  c.front.symbols = q38_symbols.table(q38_symbol_entries);

  c.emitter.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  c.emitter.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  s.setint_refused = q38_setint_refused;
  s.one_wire_refused_pin = kQ38OneWireRefusedPin;
  s.readtemp12_note = false;
  s.let_bit_value_note = false;
  s.condition_bit_note = false;
  s.notes.button = "\n#FIRM 3C button does not function in this firmware version ";
  s.notes.count_period = "\n#FIRM 3C count period must be a constant in this firmware version ";
  s.notes.pulsout = nullptr;
  s.notes.serin_4800 = nullptr;
  s.notes.serin_one_variable = nullptr;
  s.notes.serout_variables = nullptr;
  s.escape.setfreq = kQ38SetfreqFunction;
  s.actions = &q38_actions;
  s.refusals = &q38_refusals;

  c.link.header_name = "KORVEL-Q38";
  c.link.firmware_low = 0x3A;
  c.link.firmware_high = 0x3F;
  return c;
}();
