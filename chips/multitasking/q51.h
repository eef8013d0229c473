// The Q51 build: the multitasking master build for the Q51 part, written as
// the Q54 profile with the Q51 part's edits. It downloads with the Q53
// build's download and reset handshake. The edits and routines that the
// reduced part's build takes unchanged are named.
#pragma once
#include <array>

#include "chips/multitasking/q51_statements.h"
#include "chips/multitasking/q51_symbols.h"
#include "chips/multitasking/q53.h"
#include "chips/multitasking/q54.h"
#include "emitter/emitter.h"

// ---- Edits that later chips share ----

// The end-of-program tables (interrupt vector, task start table, gosub
// return table) go through the program's own checked bit writer: they share
// its limit, its full flag and its copy of the program tail.
constexpr void q51_end_tables(EmitterProfile &emitter) {
  emitter.tables_bit_writer = emit_bit;
  emitter.tables_last_byte = emitter.program_last_byte;
}

// The page ordering of a part with four program pages: the four pages and
// the block after them (the words of the program tail, which travel as data
// bytes) are reordered, only the four count as pages, and the table area
// after them is cleared.
constexpr void q51_page_ordering(LinkProfile &link) {
  link.page_count = 5;
  link.counted_pages = 4;
  link.image_cleared_from = 2560;
}

// Simulation-file names of the variable codes: the master's, with code 117
// (the master's third bracket word) named after the analogue set-up that
// takes it on this part.
constexpr int kQ51AdcsetupCode = 117;
inline constexpr std::array<const char *, kQ54VarNames> q51_var_names = [] {
  std::array<const char *, kQ54VarNames> names{};
  for (int code = 0; code < kQ54VarNames; code++) names[code] = q54_var_names[code];
  names[kQ51AdcsetupCode] = "ADCSETUP";
  return names;
}();

// The five pin operand checks of the Q51 pins.
extern const PinCheck q51_pin_checks[PIN_USES];

// ---- The Q51 part ----

constexpr const char *q51_defined_names[] = {"Q51", "_Q51"};

// The program tail (stream bytes 1792-2047) is also stored in the data
// bytes, 255 down to 0, and reaches the chip as its data download.
constexpr void q51_bit_writers(EmitterProfile &emitter) {
  emitter.tail_mirror_base = 0;
  emitter.tail_in_data = true;
}

// Tasks 0-3: three task start entries; a start label of a later task is refused.
inline constexpr TaskTable q51_task_table = {
    .always_all = false,
    .gosub_limit = 252,
    .upper_task_refusal = "Start%d error - only tasks 0-3 are supported!",
};

inline constexpr MultitaskChip q51 = [] {
  MultitaskChip c = q54;
  c.front.banner = "\nKORVEL-Q51 Compiler\n";
  c.front.defined_names = q51_defined_names;
  c.front.symbols = q51_symbols.table(q51_symbol_entries);
  c.front.slot_range_message = "#slot - Q51 only has slot 0!\n";
  c.front.last_slot = 0;
  q53_driver(c.front);

  q51_bit_writers(c.emitter);
  q51_end_tables(c.emitter);
  c.emitter.records_program_end = false;
  c.emitter.var_names = q51_var_names.data();
  c.emitter.pin_checks = q51_pin_checks;
  c.emitter.task_table = q51_task_table;

  mt::StatementProfile &s = c.statements;
  q53_firmware_notes(s);
  q53_end_and_sleep(s);
  q51_statement_values(s);
  s.actions = &q51_actions;
  s.refusals = &q51_refusal_table;

  c.link.header_name = "KORVEL-Q51";
  q53_reset_handshake(c.link, 0x4A, 0x4F);
  q53_download(c.link);
  q51_page_ordering(c.link);
  return c;
}();
