// The Q32 build: the legacy generation for the 8-pin Q32 part, written as
// the Q33 profile with the part's edits. It keeps the master's memory model
// (256 bytes shared by program and data, gosub indexes from 1 after the
// interrupt vector) and its link, #freq m8 included; its pins go through the
// Q31 part's output and input pin checks and an analogue pin check of its
// own, and it compiles input, output, reverse and pwm as sub-codes of the
// escape command.
#pragma once

#include "chips/legacy/q31.h"
#include "chips/legacy/q32_pins.h"
#include "chips/legacy/q32_symbols.h"
#include "chips/legacy/q33.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/pins.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q32_defined_names[] = {"Q32", "_Q32"};
inline constexpr auto q32_symbols = lay_out_symbols(q32_sym_init);
inline constinit PredefinedEntries<q32_symbols> q32_symbol_entries = q32_symbols.entries(&q32_symbol_entries);

// The rule actions and refusals of the build (chips/legacy/q32_statements.cpp).
extern const leg::LegacyActionTable q32_actions;
extern const leg::LegacyRefusals q32_refusals;

// None of the master part's firmware caveats: the part's firmware has
// neither the button, pulsout, count, serin and serout issues nor the
// bit-variable and readtemp12 ones.
constexpr void q32_without_master_notes(leg::StatementProfile &s) {
  s.notes.button = nullptr;
  s.notes.count_period = nullptr;
  s.notes.pulsout = nullptr;
  s.notes.serin_4800 = nullptr;
  s.notes.serin_one_variable = nullptr;
  s.notes.serout_variables = nullptr;
  s.readtemp12_note = false;
  s.condition_bit_note = false;
  s.let_bit_value_note = false;
}

inline constexpr LegacyChip q32 = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q32 Compiler\n";
  c.front.defined_names = q32_defined_names;
  c.front.symbols = q32_symbols.table(q32_symbol_entries);

  EmitterProfile &e = c.emitter;
  e.pin_var_format = q31.emitter.pin_var_format;
  e.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  s.setint_refused = {};
  q32_without_master_notes(s);
  s.output_pin = leg::emit_convar_q31;
  s.input_pin = leg::emit_convar_q31in;
  s.servo_pin = leg::emit_convar_q31;
  s.adc_pin = q32_pins::emit_convar_adcq31;
  s.one_wire_pin = q32_pins::emit_convar_adcq31;
  s.play_spells_tunes = false;
  s.notes.disablebod = "\n#FIRM 92 disablebod ";
  s.notes.enablebod = "\n#FIRM 92 enablebod ";
  s.actions = &q32_actions;
  s.refusals = &q32_refusals;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q32";
  l.firmware_low = 0x90;
  l.firmware_high = 0x99;
  return c;
}();
