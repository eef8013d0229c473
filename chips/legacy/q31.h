// The Q31 build: the legacy generation for the 8-pin Q31 part, written as the
// Q33 profile with the part's edits. Program and data share one memory of
// 128 bytes (image byte i holds address 127 - i); gosub indexes count from 0,
// as the part has no interrupt vector; the link runs at 4800 baud only.
#pragma once

#include "chips/legacy/q33.h"
#include "chips/legacy/q31_symbols.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/pins.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q31_defined_names[] = {"Q31", "_Q31"};
inline constexpr auto q31_symbols = lay_out_symbols(q31_sym_init);
inline constinit PredefinedEntries<q31_symbols> q31_symbol_entries = q31_symbols.entries(&q31_symbol_entries);

// The part's memory: 128 bytes, the last image byte holding address 0, where
// the data begin. The object file keeps the master's 256 bytes.
constexpr int kQ31MemoryBytes = 128;
constexpr int kQ31LastByte = kQ31MemoryBytes - 1;

// The rule actions and refusals of the build (chips/legacy/q31_statements.cpp).
extern const leg::LegacyActionTable q31_actions;
extern const leg::LegacyRefusals q31_refusals;

inline constexpr LegacyChip q31 = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q31 Compiler\n";
  c.front.defined_names = q31_defined_names;
  c.front.symbols = q31_symbols.table(q31_symbol_entries);
  c.front.memory_total = kQ31MemoryBytes;
  c.front.freq_refused = true;

  EmitterProfile &e = c.emitter;
  e.program_last_byte = kQ31LastByte;
  e.tables_last_byte = kQ31LastByte;
  e.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  e.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  s.first_gosub_index = 0;
  s.first_data_byte = kQ31LastByte;
  s.firmware_caveats = false;
  s.output_pin = leg::emit_convar_q31;
  s.input_pin = leg::emit_convar_q31in;
  s.adc_pin = leg::emit_convar_adcq31;
  s.readadc_resolution_bit = false;
  s.setint_refusal = "Interrupt command not supported by this chip!";
  s.sertxd_refusal = "'sertxd' command not supported by this chip!";
  s.actions = &q31_actions;
  s.refusals = &q31_refusals;

  LinkProfile &l = c.link;
  l.memory_with_tables = kQ31MemoryBytes;
  l.header_name = "KORVEL-Q31";
  l.firmware_low = 0x40;
  l.firmware_high = 0x49;
  l.page_bytes = kQ31MemoryBytes;
  l.baud_follows_freq = false;
  return c;
}();
