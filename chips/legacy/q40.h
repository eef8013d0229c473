// The Q40 build: the legacy master build for the Q40 part, written as the
// Q33 profile with the part's edits. The part has 256 bytes of program
// memory and a data memory of its own, filled upward from address 0; its pin
// operands are written without a pin range test.
#pragma once

#include "chips/legacy/q33.h"
#include "chips/legacy/q40_symbols.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q40_defined_names[] = {"Q40", "_Q40"};

// The data image written to the eeprom file, and the bytes of it the part
// takes in the download, from address 0 up.
constexpr int kQ40DataFileBytes = 256;
constexpr int kQ40DataBytesSent = 128;

// infrain2's sub-code of token 7.
constexpr int kQ40Infrain2Function = 133;

// The rule actions and refusals of the build (chips/legacy/q40_statements.cpp).
extern const leg::LegacyActionTable q40_actions;
extern const leg::LegacyRefusals q40_refusals;

inline constexpr LegacyChip q40 = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q40 Compiler\n";
  c.front.defined_names = q40_defined_names;
  c.front.symbols = q40_symbols.table(q40_symbol_entries);
  c.front.writes_data_file = true;
  c.front.no_data_honoured = true;

  EmitterProfile &e = c.emitter;
  e.eeprom_bytes = kQ40DataFileBytes;
  e.data_in_image = false;
  e.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  e.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  s.setint_refused = {};
  s.one_wire_refused_pin = leg::kNoRefusedPin;
  s.let_bit_value_note = false;
  s.condition_bit_note = false;
  s.readtemp12_note_text = "\n#FIRM 64 readtemp12 ";
  s.notes.button = nullptr;
  s.notes.pulsout = nullptr;
  s.notes.serin_4800 = nullptr;
  s.notes.serin_one_variable = nullptr;
  s.notes.serout_variables = nullptr;
  s.notes.infrain2 = "\n#FIRM 64 infrain2 ";
  s.escape.infrain2 = kQ40Infrain2Function;
  s.read_write_mem_bit = true;
  s.readadc_resolution_bit = false;
  s.actions = &q40_actions;
  s.refusals = &q40_refusals;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q40";
  l.firmware_low = 0x60;
  l.firmware_high = 0x69;
  l.download_steps = download_steps_program_then_data;
  // Start addresses 0 to 255; the data bytes beyond the block the part
  // takes are refused.
  send_own_data(c, kQ40DataBytesSent);
  return c;
}();
