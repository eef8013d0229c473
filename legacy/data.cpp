// Data and memory statements of the legacy generation.
#include "legacy/data.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/memory.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "legacy/registers.h"
#include "legacy/state.h"

namespace leg {

namespace {

using leaf::T_STRING;
using leaf::T_VAR;
using stmt::MemCommand;

// ---- Data bytes ----

// The last data address (the start addresses accepted, and the last address
// of peek, poke, read and write).
constexpr int64_t kLastDataAddress = 255;
constexpr int kByteMask = 0xFF;

void refuse_in_if_block() {
  if (if_idx > 0) yyerror("EEPROM cannot be used within If blocks");
}

// A data byte at next_ee, which then moves to the next address. Beyond the
// part's last address (below image byte 0, or above the image byte of
// address 0 where the part's memory is smaller than the image) there is no
// data memory the download fills; a byte that program bits have reached
// (zeros included) or an earlier data byte holds is taken.
void store_data_byte(int byte) {
  if (next_ee < 0 || next_ee > chip->first_data_byte) yyerror("Invalid EEPROM location!");
  if (MEM[next_ee] != 0 || MEMCOPY[next_ee] || program_bits_reach_byte(next_ee))
    yyerror("EEPROM location already used by program!");
  MEM[next_ee] = static_cast<uint8_t>(byte);
  MEMCOPY[next_ee] = 1;
  next_ee--;
}

// ---- Data bytes in a data memory of its own ----

// A data byte at next_ee2, which then moves up. Beyond the last address the
// download sends the byte would never reach the part; an address an earlier
// data byte was stored at is taken, a stored 0 too, so that a later
// statement cannot silently overwrite it.
void store_own_data_byte(int byte) {
  if (next_ee2 > chip->own_data_last_address) yyerror("Invalid EEPROM location!");
  if (data_taken[next_ee2]) yyerror("EEPROM location already used!");
  MEM2[next_ee2] = static_cast<uint8_t>(byte);
  data_taken[next_ee2] = true;
  next_ee2++;
}

// ---- Memory commands ----

constexpr int kReadCode = stmt::command_code(11);
constexpr int kWriteCode = stmt::command_code(12);

// Word variables w0 to w6 and their byte halves: wk is b(2k) and b(2k+1).
constexpr int kFirstWord = 50, kLastWord = 62;
constexpr int kFirstByte = 34;

// A constant address steps from 255 to 0.
int last_address() { return static_cast<int>(kLastDataAddress); }

// The word must not be the address variable or hold it, and must be a word.
stmt::WordHalves word_halves(node *word, int address_var) {
  int code = static_cast<int>(word->value);
  bool is_word = word->tok == T_VAR && code >= kFirstWord && code <= kLastWord && code % 2 == 0;
  int low = kFirstByte + (code - kFirstWord), high = low + 1;
  if (address_var >= 0 && (address_var == code || (is_word && (address_var == low || address_var == high))))
    yyerror("Address and word variable are the same!");
  if (!is_word) yyerror("'word' must be used with a word variable!");
  return {low, high};
}

// The head line of a word form, and every further command's, names the
// address operand's line.
constexpr stmt::MemoryRules kRules = {
    .word_line_on_address = true, .item_merge_lines = false, .word_halves = word_halves};

// read and write reserve a field of the label field's width after the token
// for the address of the command that follows.
constexpr bool kNextAddressField = true;

constexpr MemCommand kPeek = stmt::memory_read(kRegisterReadCode, "\tpeek\t", "", "", last_address);
constexpr MemCommand kRead =
    stmt::memory_read(kReadCode, "\tread\t", "", "", last_address, nullptr, kNextAddressField);
constexpr MemCommand kPoke = stmt::memory_write(kRegisterWriteCode, "\tpoke\t", "", "", last_address);
constexpr MemCommand kWrite =
    stmt::memory_write(kWriteCode, "\twrite\t", "", "", last_address, nullptr, kNextAddressField);

// Where the part has a data memory of its own, read and write end with the
// mem bit after their next-command field: 0 for the data memory, 1 for the
// program memory (readmem and writemem).
constexpr MemCommand with_mem_bit(MemCommand c, const char *mnemonic, const char *bit) {
  c.mnemonic = mnemonic;
  c.after_next_field = bit;
  return c;
}
constexpr char kDataMemory[] = "0", kProgramMemory[] = "1";
constexpr MemCommand kReadData = with_mem_bit(kRead, "\tread\t", kDataMemory);
constexpr MemCommand kWriteData = with_mem_bit(kWrite, "\twrite\t", kDataMemory);
constexpr MemCommand kReadmem = with_mem_bit(kRead, "\treadmem\t", kProgramMemory);
constexpr MemCommand kWritemem = with_mem_bit(kWrite, "\twritemem\t", kProgramMemory);

const MemCommand &read_command() { return chip->read_write_mem_bit ? kReadData : kRead; }
const MemCommand &write_command() { return chip->read_write_mem_bit ? kWriteData : kWrite; }

// keyword A ',' item: the byte form.
node *byte_form(const MemCommand &c, node **v) {
  free_node(v[2]);
  stmt::memory_head(kRules, c, v[0], v[1], false, v[3]);
  return nullptr;
}

// keyword A ',' word W: the word form.
node *word_form(const MemCommand &c, node **v) {
  stmt::release_tokens({v[2], v[3]});
  stmt::memory_head(kRules, c, v[0], v[1], true, v[4]);
  return nullptr;
}

}  // namespace

// ---- eeprom ----

node *eeprom_start(node **v) {
  node *start = v[1];
  refuse_in_if_block();
  if (static_cast<uint64_t>(start->value) > kLastDataAddress) yyerror("Valid EEPROM start address is 0-255");
  next_ee = static_cast<int>((chip->first_data_byte - start->value) & kByteMask);
  stmt::release_tokens({v[0], start, v[2], v[3]});
  return nullptr;
}

node *eeprom_end(node **v) {
  refuse_in_if_block();
  stmt::release_tokens({v[0], v[1], v[3]});
  return nullptr;
}

node *data_byte(node **v, DataByteStore store) {
  store(static_cast<int>(v[0]->value & kByteMask));
  free_node(v[0]);
  return nullptr;
}

node *data_string(node **v, DataByteStore store) {
  for (char c : stmt::string_bytes(v[0])) store(static_cast<unsigned char>(c));
  free_node(v[0]);
  return nullptr;
}

node *eeprom_byte(node **v) { return data_byte(v, store_data_byte); }
node *eeprom_string(node **v) { return data_string(v, store_data_byte); }

// ---- eeprom into a data memory of its own ----

node *eeprom_start_own_memory(node **v) {
  node *start = v[1];
  refuse_in_if_block();
  if (static_cast<uint64_t>(start->value) > static_cast<uint64_t>(chip->own_data_last_start))
    yyerror(chip->own_data_start_refusal);
  next_ee2 = static_cast<int>(start->value);
  stmt::release_tokens({v[0], start, v[2], v[3]});
  return nullptr;
}

node *eeprom_byte_own_memory(node **v) { return data_byte(v, store_own_data_byte); }
node *eeprom_string_own_memory(node **v) { return data_string(v, store_own_data_byte); }

void use_own_data_memory(LegacyActionTable &t) {
  t.rule[34] = eeprom_start_own_memory;
  t.rule[440] = eeprom_byte_own_memory;
  t.rule[441] = eeprom_string_own_memory;
}

// ---- peek, read, poke and write ----

node *peek_first(node **v) { return byte_form(kPeek, v); }
node *peek_word_first(node **v) { return word_form(kPeek, v); }
node *read_first(node **v) { return byte_form(read_command(), v); }
node *read_word_first(node **v) { return word_form(read_command(), v); }
node *poke_first(node **v) { return byte_form(kPoke, v); }
node *poke_word_first(node **v) { return word_form(kPoke, v); }
node *write_first(node **v) { return byte_form(write_command(), v); }
node *write_word_first(node **v) { return word_form(write_command(), v); }
node *readmem(node **v) { return byte_form(kReadmem, v); }
node *writemem(node **v) { return byte_form(kWritemem, v); }

node *read_item(node **v) {
  free_node(v[0]);
  stmt::memory_byte_item(v[1]);
  return nullptr;
}

node *read_word_item(node **v) {
  stmt::release_tokens({v[0], v[1]});
  stmt::memory_word_item(v[2]);
  return nullptr;
}

node *write_item(node **v) { return read_item(v); }
node *write_word_item(node **v) { return read_word_item(v); }

node *memory_item_end(node **) {
  stmt::memory_list_end();
  return nullptr;
}

node *memory_word_end(node **) {
  stmt::memory_list_end();
  return nullptr;
}

}  // namespace leg
