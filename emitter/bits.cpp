// Program memory and bit writers: the images, the bit cursor, the placement of
// a stream bit in the 14-bit word image or in a flat byte image, the limits,
// the mirror of the program tail into the data image and the line records.
#include <cstring>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "frontend/diag.h"
#include "frontend/globals.h"

const EmitterProfile *emit_chip = nullptr;

int next = 0;  // set to the profile's program start at start-up
uint8_t MEM[8192];
uint8_t MEM2[512];
uint8_t MEMT[512];
uint8_t MEMD[8192];
uint8_t MEMBIN[256];
int32_t LINE[LINE_ENTRIES];
int line_records_end = 0;
int memory_full_flag = 0;
int current_line = 0;
int disable_data_force_off = 0;

namespace {

// One bit of an image: its byte and mask.
struct BitPlace {
  uint8_t *byte;
  uint8_t mask;
};

// Bit p of the stream in the word image: bits 0-7 of word p / 14 in its even
// byte, bits 8-13 in the high six bits of its odd byte.
BitPlace word_place(int p) {
  int word = p / emit_chip->word_bits;
  int k = p % emit_chip->word_bits;
  if (k < 8) return {&MEM[2 * word], static_cast<uint8_t>(0x80 >> k)};
  return {&MEM[2 * word + 1], static_cast<uint8_t>(0x80 >> (k - 8))};
}

// Bit p of the program tail in its plain-byte copy in MEM2 (the last tail
// byte first).
BitPlace mirror_place(int p) {
  int m = emit_chip->program_last_byte - (p >> 3);
  return {&MEM2[emit_chip->tail_mirror_base + m], static_cast<uint8_t>(0x80 >> (p & 7))};
}

bool in_tail(int p) {
  return emit_chip->tail_first_bit > 0 && p >= emit_chip->tail_first_bit && (p >> 3) <= emit_chip->program_last_byte;
}

// The bit cursor as a stream byte; a negative cursor is a fault of the caller.
int stream_byte() {
  if (next < 0) fatal("internal: bit cursor %d is negative", next);
  return next >> 3;
}

void hard_stop(int b) {
  if (b > emit_chip->hard_stop_byte) fatal("Memory full - program far too long!");
}

void set_bit(BitPlace at, int value) {
  if (value & 1) *at.byte |= at.mask;
}

// The cursor's bit of the word image, which must not have been set before.
void set_word_bit(int value) {
  BitPlace at = word_place(next);
  if (*at.byte & at.mask) fatal("Memory location already used!");
  set_bit(at, value);
}

void write_bit(BitPlace at, int value) {
  if (value & 1)
    *at.byte |= at.mask;
  else
    *at.byte &= static_cast<uint8_t>(~at.mask);
}

// A tail byte in the part's data bytes (tail byte n is data byte n): a byte
// that a data statement stored there, whatever its value, is refused; the
// program claims the byte against later data statements and forces the data
// download on, so that the chip receives its tail.
void claim_data_byte(int tail_byte) {
  int d = emit_chip->tail_mirror_base + tail_byte;
  if (d < 0 || d >= kDataImageBytes) fatal("internal: program tail byte %d lies outside the data bytes", d);
  if (data_taken[d]) fatal("Memory location already used! (Byte %d) ", tail_byte);
  data_taken_by_program[d] = true;
  disable_data = 0;
}

// Bit p of a flat byte image: byte p / 8, the most significant bit first.
BitPlace byte_place(int p) { return {&MEM[p >> 3], static_cast<uint8_t>(0x80 >> (p & 7))}; }

constexpr int kByteBits = 8;

// The first bit of the reserved byte, or -1.
int reserved_bit() { return emit_chip->reserved_byte < 0 ? -1 : emit_chip->reserved_byte * kByteBits; }

// The cursor moves on one bit, over the reserved byte when it reaches it.
void step_cursor() {
  next++;
  if (next == reserved_bit()) next += kByteBits;
}

}  // namespace

int bits_before(int count) {
  int at = next - count;
  int r = reserved_bit();
  if (r >= 0 && next >= r + kByteBits && at < r + kByteBits) at -= kByteBits;
  return at;
}

int bits_after_from(int from, int count) {
  int at = from + count;
  int r = reserved_bit();
  if (r >= 0 && from < r && at >= r) at += kByteBits;
  return at;
}

int bits_after(int count) { return bits_after_from(next, count); }

void emit_bit_words(int value) {
  int b = stream_byte();
  hard_stop(b);
  if (b > emit_chip->program_last_byte) memory_full_flag = emit_chip->program_last_byte;
  if (b <= emit_chip->program_last_byte) {
    if (in_tail(next)) {
      int tail_byte = emit_chip->program_last_byte - b;
      if (emit_chip->tail_in_data)
        claim_data_byte(tail_byte);
      else
        disable_data_force_off = 1;
      BitPlace copy = mirror_place(next);
      if (*copy.byte & copy.mask) fatal("Memory location already used! (Byte %d) ", tail_byte);
      set_bit(copy, value);
    }
    set_word_bit(value);
  }
  next++;
}

void emit_bit_gosub_words(int value) {
  int b = stream_byte();
  if (b > emit_chip->tables_last_byte) memory_full_flag = emit_chip->tables_last_byte;
  if (b <= emit_chip->tables_last_byte) {
    if (emit_chip->tail_first_bit > 0 && next >= emit_chip->tail_first_bit) disable_data_force_off = 1;
    if (in_tail(next)) set_bit(mirror_place(next), value);
    set_word_bit(value);
  }
  next++;
}

void emit_any_bit_words(int value) {
  int b = stream_byte();
  hard_stop(b);
  if (b <= emit_chip->program_last_byte) {
    if (in_tail(next)) write_bit(mirror_place(next), value);
    write_bit(word_place(next), value);
  }
  next++;
}

// The program memory ends after program_last_byte, or after
// program_last_byte_with_table once table data exists (the table page takes
// the rest). A bit past the end only sets the full flag, which the wrap-up
// reports; nothing is stored beyond program memory.
void emit_bit_bytes(int value) {
  int b = stream_byte();
  hard_stop(b);
  if (b > emit_chip->program_last_byte) memory_full_flag = emit_chip->program_last_byte;
  int with_table = emit_chip->program_last_byte_with_table;
  if (with_table > 0 && table_used > 0 && b > with_table) memory_full_flag = with_table;
  if (b <= emit_chip->program_last_byte) {
    BitPlace at = byte_place(next);
    if (*at.byte & at.mask) {
      if (b == emit_chip->reserved_byte) fatal("compiler error - byte %d!", b);
      fatal("Memory location already used!");
    }
    set_bit(at, value);
  }
  step_cursor();
}

// Overwrites the bit, anywhere up to the hard stop.
void emit_any_bit_bytes(int value) {
  int b = stream_byte();
  hard_stop(b);
  if (b < static_cast<int>(sizeof MEM)) write_bit(byte_place(next), value);
  step_cursor();
}

void emit_bit(int value) {
  (emit_chip->bit_writer ? emit_chip->bit_writer : emit_bit_words)(value);
}

void emit_bit_gosub(int value) {
  (emit_chip->tables_bit_writer ? emit_chip->tables_bit_writer : emit_bit_gosub_words)(value);
}

void emit_any_bit(int value) {
  (emit_chip->any_bit_writer ? emit_chip->any_bit_writer : emit_any_bit_words)(value);
}

namespace {

// Bit i of value, most significant first; bits beyond the 32 of value are 0.
int bit_of(int value, int i) {
  return i < 32 ? static_cast<int>((static_cast<uint32_t>(value) >> i) & 1u) : 0;
}

}  // namespace

void emit_bits(int value, int count) {
  for (int i = count - 1; i >= 0; i--) emit_bit(bit_of(value, i));
}

void emit_bits_gosub(int value, int count) {
  for (int i = count - 1; i >= 0; i--) emit_bit_gosub(bit_of(value, i));
}

void emit_any_bits(int value, int count) {
  for (int i = count - 1; i >= 0; i--) emit_any_bit(bit_of(value, i));
}

void inc_next(int count) {
  if (count > 0) next = bits_after(count);
}

void insert_bits(int position, int value, int count) {
  int saved = next;
  next = position;
  emit_bits(value, count);
  next = saved;
}

// A record beyond the table belongs to a program far past the end of
// program memory, which the wrap-up refuses; it is dropped. The records'
// end bounds the line number lookup file's walk over the table.
void emit_line(int64_t line) {
  if (next < 0 || next >= LINE_ENTRIES) return;
  LINE[next] = static_cast<int32_t>(line + shift_line_numbers);
  if (next >= line_records_end) line_records_end = next + 1;
}
