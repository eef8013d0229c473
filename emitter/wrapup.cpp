// The wrap-up: completes the program image after the parse (end token,
// header, task and gosub tables, label fix-ups, checks) and writes the
// object, eeprom and line number lookup files.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "emitter/wrapup.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "frontend/scanner.h"

namespace wrapup_steps {

// The end token: the end command and its 3-bit sub-code.
constexpr int kEndCommand = 13;
constexpr int kEndSubcode = 7;
constexpr int kEndSubcodeBits = 3;
// Task flags: bit 0 any task, bit n task n; tasks 4-7 in the high nibble.
constexpr uint8_t kAnyTask = 1;
constexpr uint8_t kUpperTasks = 0xF0;
constexpr int kLowerTasks = 3;

[[noreturn, gnu::format(printf, 3, 4)]] void error_at(int64_t line, int column, const char *format, ...) {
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

[[noreturn]] void error_at_record(const lab_fix_entry &record, const char *message) {
  error_at(record.line, record.col, "%s", message);
}

// The bit address of a defined label, or 0.
int label_address(const char *name) {
  sym *s = sym_lookup(name);
  if (!s || (s->flags & F_UNDEF) || s->kind != leaf::T_LABEL) return 0;
  return static_cast<int>(s->value);
}

bool label_defined(const char *name) { return sym_find(name) == 1; }

std::string start_label(int task) { return "start" + std::to_string(task); }

void check_required_labels() {
  if (use_interrupt && !label_defined("interrupt"))
    error_at_record(lab_fix_int[next_fix_int - 1], "Label not found - 'interrupt:' (required for setint)");
  for (int task = 1; task <= emit_chip->last_task; task++) {
    if (!use_start[task] || label_defined(start_label(task).c_str())) continue;
    std::string message = "Label not found - '" + start_label(task) + "': (required for task " +
                          std::to_string(task) + ")";
    error_at_record(lab_fix_start[task][next_fix_start[task] - 1], message.c_str());
  }
}

uint8_t task_flags() {
  uint8_t flags = 0;
  for (int task = 1; task <= emit_chip->last_task; task++)
    if (label_defined(start_label(task).c_str())) flags |= static_cast<uint8_t>(1 << task);
  if (flags) flags |= kAnyTask;
  return flags;
}

void multitask_checks() {
  if (label_defined("start0") && label_address("start0") != emit_chip->program_start_bit)
    error_at(0, 0, "Start0 label must be at start of program!");
  const TaskTable &table = emit_chip->task_table;
  int last = table.always_all || (revision & kUpperTasks) ? emit_chip->last_task : kLowerTasks;
  for (int task = 1; task <= last; task++)
    emit_bits_gosub(label_address(start_label(task).c_str()), emit_chip->label_bits);
  if (use_setfreq != kUnusedLine) error_at(use_setfreq, 5, "setfreq not allowed in multi task program");
  if (use_disabletime != kUnusedLine) error_at(use_disabletime, 5, "disabletime not allowed in multi task program");
  if (next_gosub > table.gosub_limit + 1) {
    std::string message = "Only " + std::to_string(table.gosub_limit) + " gosub commands allowed in multi task program";
    yyerror(message.c_str());
  }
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

void copy_table() {
  if (table_used <= 0) return;
  // Table byte a goes to the low byte of word a above the copy base; the
  // second half is copied only when the table reaches into it.
  int half = emit_chip->table_image_bytes / 2;
  int end = table_used > half - 1 ? emit_chip->table_image_bytes : half;
  for (int a = 0; a < end; a++) MEM[emit_chip->table_copy_base + 2 * a] = MEMT[a];
}

void check_memory() {
  if (!memory_full_flag) return;
  int limit = memory_full_flag == emit_chip->tables_last_byte ? emit_chip->tables_last_byte : emit_chip->program_last_byte;
  int over = next / 8 - limit;
  nerr(nullptr, emit_chip->memory_full_format, over, over);
}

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

void write_lst() {
  if (!lst) fatal("Can't write to list file !");
  for (int p = 0; p < emit_chip->listed_bits; p++)
    if (LINE[p] != 0) emit_lst("%05d %05d\n", p, LINE[p]);
  close_checked(lst, true, "Can't write to list file !");
}

void close_simulation_file() {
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

}  // namespace wrapup_steps

using namespace wrapup_steps;

void emit_lst(const char *format, ...) {
  if (!lst) fatal("NULL lst!");
  va_list args;
  va_start(args, format);
  vfprintf(lst, format, args);
  va_end(args);
}

void wrap_up() {
  if (!disable_auto_end) {
    emit_bits(kEndCommand, emit_chip->token_bits);
    emit_bits(kEndSubcode, kEndSubcodeBits);
  }
  insert_bits(emit_chip->length_field_bit, next, emit_chip->length_field_bits);
  // A program whose end does not fit the length field would read as empty.
  if (next >> emit_chip->length_field_bits) memory_full_flag = emit_chip->program_last_byte;
  check_required_labels();
  revision = task_flags();
  MEM[0] = revision;
  end_of_program = next / 8;
  if (next_gosub > 1 || use_interrupt || revision) emit_bits(label_address("interrupt"), emit_chip->label_bits);
  if (revision == 0 && use_start[0])
    error_at_record(lab_fix_start[0][next_fix_start[0] - 1],
                    "Task commands (suspend/resume/restart) cannot be used in single task mode!");
  if (revision) multitask_checks();
  if (use_servocmd != kUnusedLine && use_disabletime != kUnusedLine)
    error_at(use_disabletime, 5, "disabletime and servo not allowed together in program");
  for (int i = 1; i < next_gosub; i++) emit_bits_gosub(Gosubs[i], emit_chip->label_bits);
  fix_labels();
  check_open_blocks();
  copy_table();
  check_memory();
  ass_wrapup();
  close_simulation_file();
  // The high byte of each word holds its six bits at the bottom, as the chip
  // reads them. No bit is written beyond the cursor's word, and a zero byte
  // stays zero.
  int words_used = next / emit_chip->word_bits + 1;
  int high_bytes_end = std::min(emit_chip->object_bytes, 2 * words_used);
  for (int i = 1; i < high_bytes_end; i += 2) MEM[i] = static_cast<uint8_t>((MEM[i] >> 2) & 0x3F);
  write_files();
}
