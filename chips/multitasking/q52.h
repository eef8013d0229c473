// The Q52 build: the multitasking master build for the Q52 part, the reduced
// part of the generation: one 256-byte memory for program and data, no
// parallel tasks, slot 0 only and an 11-bit label field. It is the Q54 profile
// with the Q52 part's edits: the Q51 build's pin checks, variable names and
// end tables, the Q53 build's driver, firmware notes and reset handshake,
// and the image of the legacy generation, whose program and data share one
// block of plain bytes that the chip takes whole.
#pragma once
#include <array>
#include <iterator>

#include "chips/multitasking/q51.h"
#include "chips/multitasking/q51_statements.h"
#include "chips/multitasking/q52_statements.h"
#include "chips/multitasking/q52_symbols.h"
#include "chips/multitasking/q53.h"
#include "chips/multitasking/q54.h"
#include "emitter/emitter.h"
#include "link/link.h"

constexpr const char *q52_defined_names[] = {"Q52", "_Q52"};

// ---- Program and data memory ----

// One image of 256 plain bytes: the program's bit stream from its first
// byte (chip address 255) on, headed by its 11-bit end address, and the data
// bytes from its last byte (chip address 0) back. Every label and jump field
// has the 11 bits that cover its 2048 bit addresses.
constexpr int kQ52ImageBytes = 256;
constexpr int kQ52AddressBits = 11;
constexpr void q52_shared_image(EmitterProfile &emitter) {
  emitter.word_bits = 8;  // plain bytes
  emitter.program_last_byte = kQ52ImageBytes - 1;
  emitter.bit_writer = emit_bit_shared_image;
  emitter.any_bit_writer = emit_any_bit_bytes;
  emitter.data_in_image = true;
  emitter.finish_image = finish_shared_image;
  emitter.records_program_end = false;
  emitter.program_start_bit = kQ52AddressBits;
  emitter.length_field_bit = 0;
  emitter.length_field_bits = kQ52AddressBits;
  emitter.label_bits = kQ52AddressBits;
}

// BPTR, @BPTR, @BPTRINC and @BPTRDEC are named but the part has no byte pointer.
constexpr int q52_absent_var_codes[] = {119, 121, 123, 125};

// ---- Download ----

// The master's header but for byte 66, and no page count (byte 82): the
// image is not sent in pages.
inline constexpr auto q52_header_bytes = [] {
  std::array<HeaderByte, std::size(q54_header_bytes)> bytes{};
  for (size_t i = 0; i < bytes.size(); i++) {
    bytes[i] = q54_header_bytes[i];
    if (bytes[i].offset == 66) bytes[i].value = 1;
    if (bytes[i].offset == 82) bytes[i].value = 0;
  }
  return bytes;
}();

// After the firmware window check the command byte alone, then 1 ms before
// the image follows.
constexpr HandshakeByte q52_handshake_bytes[] = {{HandshakeByte::Command, 0}, {HandshakeByte::Pause, 1}};

// The whole memory, program and data, as one block of 256 bytes and the
// final byte, whatever #no_data says.
constexpr void q52_single_block(LinkProfile &link) {
  link.memory_with_tables = kQ52ImageBytes;
  link.header_bytes = q52_header_bytes.data();
  link.header_byte_count = q52_header_bytes.size();
  link.page_bytes = kQ52ImageBytes;
  link.page_count = 1;
  link.data_always_sent = true;
  link.handshake_bytes = q52_handshake_bytes;
  link.correct_array = correct_array_claimed_bytes;
  link.download_steps = download_steps_shared_image;
}

// ---- The Q52 part ----

inline constexpr MultitaskChip q52 = [] {
  MultitaskChip c = q54;
  c.front.banner = "\nKORVEL-Q52 Compiler\n";
  c.front.defined_names = q52_defined_names;
  c.front.symbols = q52_symbols.table(q52_symbol_entries);
  c.front.slot_range_message = "#slot - Q52 only has slot 0!\n";
  c.front.last_slot = 0;
  c.front.memory_total = kQ52ImageBytes;
  q53_driver(c.front);

  q53_bit_writers(c.emitter);
  q52_shared_image(c.emitter);
  q51_end_tables(c.emitter);
  c.emitter.var_names = q51_var_names.data();
  c.emitter.pin_checks = q51_pin_checks;
  c.emitter.absent_var_codes = q52_absent_var_codes;
  c.emitter.absent_var_refusal = "Variable %s is not available on Q52, use Q51 instead";
  c.emitter.task_table.parallel_task_refusal = "Start%d error - KORVEL-Q52 does not support parallel tasks";

  mt::StatementProfile &s = c.statements;
  q53_firmware_notes(s);
  q53_end_and_sleep(s);
  s.sticky_task_bracket = false;
  q51_statement_values(s);
  s.actions = &q52_actions;
  s.refusals = &q52_refusal_table;

  c.link.header_name = "KORVEL-Q52";
  q53_reset_handshake(c.link, 0x1A, 0x1F);
  q53_download(c.link);
  q52_single_block(c.link);
  return c;
}();
