// The Q37 builds: the legacy generation for the Q37 part, written as the
// Q41 builds with the part's edits, in two builds: q37 with the
// new-firmware option and q37b without it. Like the Q41 parts, the part has
// a 2048-byte program memory taken in pages of 256 bytes and 14-bit label
// fields; its data memory of 256 bytes is downloaded whole. It has pins 0 to
// 7 on port B and 0 to 2, 6 and 7 on port C.
#pragma once

#include "chips/legacy/q37_serial.h"
#include "chips/legacy/q37_symbols.h"
#include "chips/legacy/q41.h"

constexpr const char *q37_defined_names[] = {"Q37", "_Q37"};

constexpr int kQ37DataBytesSent = 256;

// pwmout drives pin 3 alone.
constexpr leg::PinRange kQ37PwmoutPins = {3, 3};

// The rule actions and refusals of the two builds (chips/legacy/q37_statements.cpp).
extern const leg::LegacyActionTable q37_actions;
extern const leg::LegacyRefusals q37_refusals;

// korvelq37b: firmware 8.0 to 8.9, 16 gosub indexes of 4 bits.
inline constexpr LegacyChip q37b = [] {
  LegacyChip c = q41b;
  c.front.banner = "\nKORVEL-Q37 Compiler\n";
  c.front.defined_names = q37_defined_names;
  c.front.symbols = q37_symbols.table(q37_symbol_entries);
  c.front.freq_m16 = false;  // m16 leaves the link at 4800 baud

  leg::StatementProfile &s = c.statements;
  s.actions = &q37_actions;
  s.refusals = &q37_refusals;
  q37_serial_values(s);
  s.pwmout_pins = kQ37PwmoutPins;
  // The data memory of its own takes all 256 addresses, all of them
  // downloaded.
  send_own_data(c, kQ37DataBytesSent);
  s.own_data_last_start = kQ37DataBytesSent - 1;
  s.own_data_start_refusal = "Valid EEPROM start address is 0-255";

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q37";
  l.firmware_low = 0x80;
  l.firmware_high = 0x89;
  return c;
}();

// korvelq37: firmware 8.2 to 8.9 (8.0 and 8.1 refused as old), the six
// header fields, 256 gosub indexes of 8 bits: the Q41 builds' new-firmware
// option.
inline constexpr LegacyChip q37 = [] {
  LegacyChip c = q37b;
  c.emitter.program_start_bit = q41.emitter.program_start_bit;
  c.emitter.gosub_index_bits = q41.emitter.gosub_index_bits;
  c.emitter.last_gosub_index = q41.emitter.last_gosub_index;
  c.emitter.gosub_limit_refusal = q41.emitter.gosub_limit_refusal;
  c.statements.header.fixed = q41.statements.header.fixed;
  c.link.firmware_low = 0x82;
  c.link.other_firmware = {0x80, 0x81, q41.link.other_firmware.message};
  return c;
}();
