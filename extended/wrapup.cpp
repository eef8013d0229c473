// The extended generation's wrap-up: the end token, the program header, the
// interrupt vector and gosub return table, the label fix-ups and checks, the
// table page, the memory check, then the simulation file and the side files.
#include <cstdint>
#include <cstring>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "emitter/wrapup_steps.h"
#include "extended/generation.h"
#include "frontend/diag.h"
#include "frontend/globals.h"

namespace ext {

namespace {

using namespace wrapup;

// The end token: command token 63, then a 0 bit.
constexpr int kEndToken = 63;
constexpr int kEndBit = 0;
// The goto command token of a jump to itself.
constexpr int kGotoToken = 25;
// The program header: the revision byte (or the check byte), then the
// program's length in bits (its whole bytes in 12 bits and the bits of its
// last byte in 3).
constexpr int kRevisionByte = 0;
constexpr int kByteBits = 8;

// A goto whose label field holds the address of its own command token.
void write_jump_to_itself() {
  emit_bits(kGotoToken, emit_chip->token_bits);
  emit_bits(bits_before(emit_chip->token_bits), emit_chip->label_bits);
}

void write_end_token() {
  if (emit_chip->end_jumps_to_itself) {
    write_jump_to_itself();
    return;
  }
  emit_bits(kEndToken, emit_chip->token_bits);
  emit_bits(kEndBit, 1);
}

// The end tables (the interrupt vector and one return address per gosub
// index, counted whether or not they are written) as the bits they take.
int end_table_bits() { return emit_chip->label_bits * next_gosub; }

// End tables that would cross the reserved byte begin after it: jumps to
// themselves fill the program up to it.
void fill_to_reserved_byte() {
  if (emit_chip->reserved_byte < 0) return;
  int reserved = emit_chip->reserved_byte * kByteBits;
  if (next >= reserved || next + end_table_bits() <= reserved) return;
  while (next < reserved) write_jump_to_itself();
}

// The program's byte length with its end tables, inverted, in 8 bits.
uint8_t check_byte() { return static_cast<uint8_t>(~((next + end_table_bits()) / kByteBits)); }

// A program whose length does not fit the length field would read as a
// shorter one (a whole memory as an empty program): it is memory full, by
// the bytes it takes past the last program byte.
void write_header() {
  insert_bits(emit_chip->length_field_bit, next, emit_chip->length_field_bits);
  MEM[kRevisionByte] = emit_chip->header_check_byte ? check_byte() : revision;
  if (!memory_full_flag && next >> emit_chip->length_field_bits) memory_full_flag = emit_chip->program_last_byte;
}

// Table data takes the table page, so the program must end before it. Bits
// written there before the first table statement did not raise the full
// flag, nor did a program that ends there with no end tables: the program
// is refused all the same, never overwritten by the table.
void guard_table_page() {
  int last = emit_chip->program_last_byte_with_table;
  if (table_used > 0 && next > (last + 1) * kByteBits) memory_full_flag = last;
}

void copy_table() {
  if (next_table <= 0) return;
  memcpy(MEM + emit_chip->table_copy_base, MEMT, static_cast<size_t>(emit_chip->table_image_bytes));
}

void check_memory() {
  if (!memory_full_flag) return;
  int over = next / kByteBits - memory_full_flag;
  if (next_table > 0)
    fatal("Memory full - %d bytes over. Remove the 'table' command to release 256 more bytes or reduce "
          "program length by %d bytes.",
          over, over);
  fatal("Memory full - %d bytes over.Reduce program length by %d bytes.", over, over);
}

}  // namespace

void wrap_up() {
  if (!disable_auto_end) write_end_token();
  fill_to_reserved_byte();
  write_header();
  if (next_gosub > 1 || use_interrupt) {
    write_interrupt_vector();
    write_gosub_returns();
  }
  fix_labels();
  check_interrupt_label();
  check_open_blocks();
  guard_table_page();
  copy_table();
  check_memory();
  finish_simulation_file();
  write_files();
}

}  // namespace ext
