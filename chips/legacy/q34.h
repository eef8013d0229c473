// The Q34 build: the legacy generation for the 18-pin Q34 part, written as
// the Q31 profile with the part's edits. It shares the Q31 part's memory
// model (128 bytes for program and data, gosub indexes from 0, no interrupt
// vector), its link at 4800 baud only and its refusals of most statements,
// but writes every pin through the one writer that tests no pin number and
// compiles the motor statements.
#pragma once

#include "chips/legacy/q31.h"
#include "chips/legacy/q34_symbols.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q34_defined_names[] = {"Q34", "_Q34"};
inline constexpr auto q34_symbols = lay_out_symbols(q34_sym_init);
inline constinit PredefinedEntries<q34_symbols> q34_symbol_entries = q34_symbols.entries(&q34_symbol_entries);

// The rule actions and refusals of the build (chips/legacy/q34_statements.cpp).
extern const leg::LegacyActionTable q34_actions;
extern const leg::LegacyRefusals q34_refusals;

inline constexpr LegacyChip q34 = [] {
  LegacyChip c = q31;
  c.front.banner = "\nKORVEL-Q34 Compiler\n";
  c.front.defined_names = q34_defined_names;
  c.front.symbols = q34_symbols.table(q34_symbol_entries);

  // Every pin operand, readadc's too, through the chip's one pin writer.
  leg::StatementProfile &s = c.statements;
  s.output_pin = nullptr;
  s.input_pin = nullptr;
  s.adc_pin = nullptr;
  s.actions = &q34_actions;
  s.refusals = &q34_refusals;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q34";
  l.firmware_low = 0x20;
  l.firmware_high = 0x29;
  return c;
}();
