// The Q41 builds: the legacy generation's master build for the Q41 and Q42
// parts, written as the Q33 profile with the parts' edits, in two builds:
// q41 with the new-firmware option and q41b without it. The parts have a
// 2048-byte program memory taken in pages of 256 bytes, a data memory of
// their own (128 bytes downloaded), 14-bit label fields and eight pins on
// each of the ports B and C.
#pragma once
#include <cstdint>

#include "chips/legacy/q33.h"
#include "chips/legacy/q41_assign.h"
#include "chips/legacy/q41_blocks.h"
#include "chips/legacy/q41_pins.h"
#include "chips/legacy/q41_serial.h"
#include "chips/legacy/q41_sound.h"
#include "chips/legacy/q41_symbols.h"
#include "chips/legacy/q41_timing.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q41_defined_names[] = {"Q41", "Q42", "_Q41", "_Q42"};
inline constexpr auto q41_symbols = lay_out_symbols(q41_sym_init);
inline constinit PredefinedEntries<q41_symbols> q41_symbol_entries = q41_symbols.entries(&q41_symbol_entries);

// Program memory: 2048 bytes in eight pages of 256, addressed by 14-bit
// label fields; the data image of 256 bytes, of which the part takes 128.
constexpr int kQ41ImageBytes = 2048;
constexpr int kQ41LabelBits = 14;
constexpr int kQ41Pages = 8;
constexpr int kQ41PageBytes = 256;
constexpr int kQ41DataFileBytes = 256;
constexpr int kQ41DataBytesSent = 128;

// The program header: the check byte, the program's whole bytes in 11 bits
// and the bits beyond them in 3. The new-firmware option adds six fields
// holding 1 before the first command.
constexpr int kQ41LengthBytesBits = 11;
constexpr int kQ41FirstCommandBit = 22;
constexpr leg::HeaderField q41_new_firmware_fields[] = {
    {22, 5, 1}, {27, 1, 1}, {28, 3, 1}, {31, 5, 1}, {36, 1, 1}, {37, 3, 1},
};
constexpr int kQ41NewFirmwareFirstCommandBit = 40;

// Image byte 0 holds the marker in the download (the object file keeps the
// check byte).
inline constexpr int q41_marker_bytes[] = {0};
constexpr uint8_t kQ41Marker = 0x82;

// After the firmware window check: the command byte and the page count,
// back to back.
constexpr HandshakeByte q41_handshake_bytes[] = {{HandshakeByte::Command, 0}, {HandshakeByte::PageCount, 0}};

// The rule actions and refusals of the two builds (chips/legacy/q41_statements.cpp):
// the statement forms these parts compile otherwise than the master end the
// run by name.
extern const leg::LegacyActionTable q41_actions;
extern const leg::LegacyRefusals q41_refusals;

// korvelq41b: firmware 7.0 to 7.9, 16 gosub indexes of 4 bits.
inline constexpr LegacyChip q41b = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q41 Compiler\n";
  c.front.defined_names = q41_defined_names;
  c.front.symbols = q41_symbols.table(q41_symbol_entries);
  c.front.memory_total = kQ41ImageBytes;
  c.front.writes_data_file = true;
  c.front.freq_m16 = true;
  c.front.no_data_honoured = true;

  EmitterProfile &e = c.emitter;
  e.program_last_byte = kQ41ImageBytes - 1;
  e.tables_last_byte = kQ41ImageBytes - 1;
  e.program_start_bit = kQ41FirstCommandBit;
  e.object_bytes = kQ41ImageBytes;
  e.eeprom_bytes = kQ41DataFileBytes;
  e.data_in_image = false;
  e.reused_bit_top_address = -1;
  e.label_bits = kQ41LabelBits;
  e.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  e.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  s.setint_refused = {};
  s.header.length_bytes_bits = kQ41LengthBytesBits;
  s.header.length_rest_bit = s.header.length_bytes_bit + kQ41LengthBytesBits;
  s.actions = &q41_actions;
  s.refusals = &q41_refusals;
  q41_timing_values(s);
  q41_assign_values(s);
  q41_pins_values(s);
  q41_serial_values(s);
  q41_block_values(s);
  q41_sound_values(s);
  // The data memory of its own: addresses 0 to 127, all of them downloaded.
  send_own_data(c, kQ41DataBytesSent);
  s.own_data_last_start = kQ41DataBytesSent - 1;
  s.own_data_start_refusal = "Valid EEPROM start address is 0-127";

  LinkProfile &l = c.link;
  l.memory_with_tables = kQ41ImageBytes;
  l.header_name = "KORVEL-Q41";
  l.firmware_low = 0x70;
  l.firmware_high = 0x79;
  l.page_bytes = kQ41PageBytes;
  l.page_count = kQ41Pages;
  l.marker_bytes = q41_marker_bytes;
  l.marker = kQ41Marker;
  l.handshake_bytes = q41_handshake_bytes;
  l.correct_array = correct_array_paged;
  l.download_steps = download_steps_paged;
  return c;
}();

// korvelq41: firmware 7.4 to 7.9 (7.0 to 7.3 refused as old), the six
// header fields, 256 gosub indexes of 8 bits.
inline constexpr LegacyChip q41 = [] {
  LegacyChip c = q41b;
  c.emitter.program_start_bit = kQ41NewFirmwareFirstCommandBit;
  c.emitter.gosub_index_bits = 8;
  c.emitter.last_gosub_index = 255;
  c.emitter.gosub_limit_refusal = "Only 256 gosub commands allowed!";
  c.statements.header.fixed = q41_new_firmware_fields;
  c.link.firmware_low = 0x74;
  c.link.other_firmware = {0x70, 0x73, "Old firmware not supported by this compiler - %s v%01X.%01X\n"};
  return c;
}();
