// The Q35 build: the Q40 build's memory model (256 bytes of program memory
// and a data memory of its own, filled upward from address 0) with the Q35
// part's names, symbols, firmware window and statements. The part takes its
// program image in the opposite byte order to the master's (the check byte
// first), then all 256 data bytes.
#pragma once

#include "chips/legacy/q35_symbols.h"
#include "chips/legacy/q40.h"
#include "emitter/statements.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q35_defined_names[] = {"Q35", "_Q35"};

// The part takes its whole data memory in the download.
constexpr int kQ35DataBytesSent = 256;

// setfreq: the output command's code, then the sub-code.
constexpr int kQ35SetfreqCommand = stmt::command_code(3);
constexpr int kQ35SetfreqFunction = 143;

// The rule actions and refusals of the build (chips/legacy/q35_statements.cpp).
extern const leg::LegacyActionTable q35_actions;
extern const leg::LegacyRefusals q35_refusals;

inline constexpr LegacyChip q35 = [] {
  LegacyChip c = q40;
  c.front.banner = "\nKORVEL-Q35 Compiler\n";
  c.front.defined_names = q35_defined_names;
  c.front.symbols = q35_symbols.table(q35_symbol_entries);

  leg::StatementProfile &s = c.statements;
  s.readtemp12_note_text = "\n#FIRM 54 readtemp12 ";
  s.notes.infrain2 = "\n#FIRM 54 infrain2 ";
  s.notes.count_period = nullptr;
  s.notes.count = "\n#FIRM 54 count ";
  s.notes.sertxd = "\n#FIRM 54 sertxd ";
  s.escape.setfreq = kQ35SetfreqFunction;
  s.escape.setfreq_command = kQ35SetfreqCommand;
  s.read_write_mem_bit = false;
  s.actions = &q35_actions;
  s.refusals = &q35_refusals;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q35";
  l.firmware_low = 0x50;
  l.firmware_high = 0x5F;
  l.correct_array = correct_array_reversed;
  send_own_data(c, kQ35DataBytesSent);
  return c;
}();
