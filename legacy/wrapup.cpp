// The legacy wrap-up: completes the image after the parse (end token,
// program header, interrupt vector, gosub return table, fix-ups, checks) and
// writes the simulation file's trailer, the object file and the line number
// lookup file.
#include "legacy/wrapup.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "emitter/wrapup_steps.h"
#include "frontend/globals.h"
#include "legacy/profile.h"

namespace leg {

namespace {

constexpr int kByteBits = 8;
constexpr int kByteMask = 0xFF;

// The header's fields, from L, the bit cursor after the end token. Whole
// bytes of L that do not fit their field would make the program read as a
// short one: such a program is too long by at least one byte.
void write_header() {
  const ProgramHeader &h = chip->header;
  int length = next;
  int bytes = length / kByteBits;
  insert_bits(h.length_bytes_bit, bytes, h.length_bytes_bits);
  insert_bits(h.length_rest_bit, length % kByteBits, h.length_rest_bits);
  if (bytes >> h.length_bytes_bits) memory_full_flag = emit_chip->program_last_byte;
  int tables = emit_chip->label_bits * next_gosub;
  insert_bits(h.check_bit, ~((length + tables) / kByteBits) & kByteMask, h.check_bits);
  for (const HeaderField &field : h.fixed) insert_bits(field.bit, field.value, field.bits);
}

// The interrupt vector (when a gosub or setint was compiled, on a part whose
// gosub index 0 is the vector) and the return address of every gosub index.
void write_tables() {
  int label_bits = emit_chip->label_bits;
  int first = chip->first_gosub_index;
  if (first > 0 && (next_gosub > first || use_interrupt))
    emit_bits(wrapup::label_address("interrupt"), label_bits);
  for (int i = first; i < next_gosub; i++) emit_bits(Gosubs[i], label_bits);
}

}  // namespace

void wrap_up() {
  using namespace wrapup;
  if (!disable_auto_end) emit_bits(chip->end_token, emit_chip->token_bits);
  write_header();
  write_tables();
  fix_labels();
  check_interrupt_label();
  check_open_blocks();
  check_memory();
  finish_simulation_file();
  write_files();
}

}  // namespace leg
