// Steps of the wrap-up that every generation takes alike.
#include "emitter/wrapup_steps.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"

namespace {

// Closes a side file whose writes went through its stream; a write error
// on the way or a failed close (a full disk) is reported with the system
// error, never passed over.
void close_checked(FILE *&file, bool written, const char *failure) {
  written = !ferror(file) && written;
  written = fclose(file) == 0 && written;
  file = nullptr;
  if (!written) {
    err("%s", failure);
    die(1);
  }
}

void write_image(FILE *&file, const uint8_t *image, size_t size, const char *failure) {
  if (!file) fatal("%s", failure);
  close_checked(file, fwrite(image, 1, size, file) == size, failure);
}

// A number as "%05d" writes it: zeros between the sign and the digits up to
// five characters.
void append_padded(std::string &out, int32_t value) {
  constexpr ptrdiff_t kWidth = 5;
  char digits[16];
  char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const char *first = digits;
  if (value < 0) out += *first++;
  out.append(static_cast<size_t>(std::max<ptrdiff_t>(0, kWidth - (end - digits))), '0');
  out.append(first, static_cast<size_t>(end - first));
}

// Every bit address with a line record, in address order, and its line: one
// "%05d %05d" line each. The walk ends at the last record, so a small
// program's file costs what it writes.
void write_lst() {
  if (!lst) fatal("Can't write to list file !");
  std::string text;
  int end = std::min(emit_chip->listed_bits, line_records_end);
  for (int p = 0; p < end; p++) {
    if (LINE[p] == 0) continue;
    append_padded(text, p);
    text += ' ';
    append_padded(text, LINE[p]);
    text += '\n';
  }
  close_checked(lst, fwrite(text.data(), 1, text.size(), lst) == text.size(), "Can't write to list file !");
}

}  // namespace

namespace wrapup {

void error_at(int64_t line, int column, const char *format, ...) {
  node at{};
  at.line = line;
  at.col = static_cast<uint8_t>(column);
  char message[256];
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  nerr(&at, "%s", message);
}

void error_at_record(const lab_fix_entry &record, const char *message) {
  error_at(record.line, record.col, "%s", message);
}

int label_address(const char *name) {
  sym *s = sym_lookup(name);
  if (!s || (s->flags & F_UNDEF) || s->kind != leaf::T_LABEL) return 0;
  return static_cast<int>(s->value);
}

bool label_defined(const char *name) { return sym_find(name) == 1; }

void check_interrupt_label() {
  if (use_interrupt && !label_defined("interrupt"))
    error_at_record(lab_fix_int[next_fix_int - 1], "Label not found - 'interrupt:' (required for setint)");
}

void write_interrupt_vector() { emit_bits(label_address("interrupt"), emit_chip->label_bits); }

void write_gosub_returns() {
  for (int i = 1; i < next_gosub; i++) emit_bits_gosub(Gosubs[i], emit_chip->label_bits);
}

void fix_labels() {
  for (int i = 0; i < next_fix; i++) {
    const lab_fix_entry &record = lab_fix[static_cast<size_t>(i)];
    if (!label_defined(record.name)) error_at(record.line, record.col, "Label not defined - %s\n", record.name);
    insert_bits(record.bitpos, static_cast<int>(sym_lookup(record.name)->value), emit_chip->label_bits);
  }
}

void check_open_blocks() {
  if (loop_idx > 0) nerr(loop_stack[3], "For without Next");
  if (endif_idx > 0) {
    const endif_entry &block = endif_array[static_cast<size_t>(endif_idx)];
    error_at(block.line, block.col, "%s", block.block_kind == 0 ? "If without Endif" : "Select without EndSelect");
  }
  if (do_idx > 0) {
    const exit_entry &loop = exit_array[static_cast<size_t>(exit_idx)];
    error_at(loop.line, loop.col, "Do without Loop");
  }
}

void check_memory() {
  if (!memory_full_flag) return;
  int limit = memory_full_flag == emit_chip->tables_last_byte ? emit_chip->tables_last_byte
                                                                : emit_chip->program_last_byte;
  int over = next / 8 - limit;
  nerr(nullptr, emit_chip->memory_full_format, over, over);
}

void finish_simulation_file() {
  ass_wrapup();
  if (use_ofp_file && ofp) close_checked(ofp, true, "Can't write to simulation file !");
}

void write_files() {
  if (use_obj_file) {
    write_image(obj, MEM, static_cast<size_t>(emit_chip->object_bytes), "Can't write to object file !");
    if (emit_chip->eeprom_bytes > 0)
      write_image(eee, MEM2, static_cast<size_t>(emit_chip->eeprom_bytes), "Can't write to eeprom file !");
  }
  if (use_lst_file) write_lst();
}

}  // namespace wrapup
