// The Q39 build: the legacy master build for the Q39 part, written as the
// Q33 profile with the part's edits. Like the Q40 part it has 256 bytes of
// program memory and a data memory of its own, filled upward from address 0,
// and the same predefined names; it takes 64 data bytes in the download.
// It has no interrupt vector (gosub indexes count from 0, every setint is
// refused) and its link runs at 4800 baud only.
#pragma once

#include "chips/legacy/q33.h"
#include "chips/legacy/q40_symbols.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q39_defined_names[] = {"Q39", "_Q39"};

// The data image written to the eeprom file, and the bytes of it the part
// takes in the download, from address 0 up.
constexpr int kQ39DataFileBytes = 256;
constexpr int kQ39DataBytesSent = 64;

// The rule actions and refusals of the build (chips/legacy/q39_statements.cpp).
extern const leg::LegacyActionTable q39_actions;
extern const leg::LegacyRefusals q39_refusals;

inline constexpr LegacyChip q39 = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q39 Compiler\n";
  c.front.defined_names = q39_defined_names;
  c.front.symbols = q40_symbols.table(q40_symbol_entries);
  c.front.writes_data_file = true;
  c.front.no_data_honoured = true;
  c.front.freq_refused = true;

  EmitterProfile &e = c.emitter;
  e.eeprom_bytes = kQ39DataFileBytes;
  e.data_in_image = false;
  e.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  e.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  s.first_gosub_index = 0;
  s.firmware_caveats = false;
  s.read_write_mem_bit = true;
  s.readadc_resolution_bit = false;
  s.setint_refusal = "Interrupt command not supported by this chip!";
  s.sertxd_refusal = "'sertxd' command not supported by this chip!";
  s.actions = &q39_actions;
  s.refusals = &q39_refusals;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q39";
  l.firmware_low = 0x30;
  l.firmware_high = 0x39;
  l.baud_follows_freq = false;
  l.download_steps = download_steps_program_then_data;
  // Start addresses 0 to 255; the data bytes beyond the block the part
  // takes are refused.
  send_own_data(c, kQ39DataBytesSent);
  return c;
}();
