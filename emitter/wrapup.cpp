// The wrap-up: completes the program image after the parse (end token,
// header, task and gosub tables, label fix-ups, checks) and writes the
// object, eeprom and line number lookup files.
#include <algorithm>
#include <string>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "emitter/wrapup_steps.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "frontend/scanner.h"

using namespace wrapup;

namespace {

// The end token: the end command and its 3-bit sub-code.
constexpr int kEndCommand = 13;
constexpr int kEndSubcode = 7;
constexpr int kEndSubcodeBits = 3;
// Task flags: bit 0 any task, bit n task n; tasks 4-7 in the high nibble.
constexpr uint8_t kAnyTask = 1;
constexpr uint8_t kUpperTasks = 0xF0;
constexpr int kLowerTasks = 3;
constexpr int kLastTask = 7;  // the names start1 ... start7

std::string start_label(int task) { return "start" + std::to_string(task); }

void check_required_labels() {
  check_interrupt_label();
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
  if (table.upper_task_refusal) last = kLowerTasks;
  for (int task = 1; task <= last; task++)
    emit_bits_gosub(label_address(start_label(task).c_str()), emit_chip->label_bits);
  if (table.upper_task_refusal)
    for (int task = kLowerTasks + 1; task <= emit_chip->last_task; task++)
      if (label_defined(start_label(task).c_str())) error_at(0, 0, table.upper_task_refusal, task);
  if (use_setfreq != kUnusedLine) error_at(use_setfreq, 5, "setfreq not allowed in multi task program");
  if (use_disabletime != kUnusedLine) error_at(use_disabletime, 5, "disabletime not allowed in multi task program");
  if (next_gosub > table.gosub_limit + 1) {
    std::string message = "Only " + std::to_string(table.gosub_limit) + " gosub commands allowed in multi task program";
    yyerror(message.c_str());
  }
}

// A part without parallel tasks refuses every symbol named as a task's
// start label, whatever its kind.
void refuse_task_labels() {
  const char *refusal = emit_chip->task_table.parallel_task_refusal;
  for (int task = 1; task <= kLastTask; task++)
    if (label_defined(start_label(task).c_str())) nerr(nullptr, refusal, task);
}

// The high byte of each word holds its six bits at the bottom, as the chip
// reads them. No bit is written beyond the cursor's word, and a zero byte
// stays zero.
void move_high_bytes() {
  int words_used = next / emit_chip->word_bits + 1;
  int high_bytes_end = std::min(emit_chip->object_bytes, 2 * words_used);
  for (int i = 1; i < high_bytes_end; i += 2) MEM[i] = static_cast<uint8_t>((MEM[i] >> 2) & 0x3F);
}

void copy_table() {
  if (table_used <= 0) return;
  // Table byte a goes to the low byte of word a above the copy base; the
  // second half is copied only when the table reaches into it.
  int half = emit_chip->table_image_bytes / 2;
  int end = table_used > half - 1 ? emit_chip->table_image_bytes : half;
  for (int a = 0; a < end; a++) MEM[emit_chip->table_copy_base + 2 * a] = MEMT[a];
}

}  // namespace

void wrap_up() {
  if (!disable_auto_end) {
    emit_bits(kEndCommand, emit_chip->token_bits);
    emit_bits(kEndSubcode, kEndSubcodeBits);
  }
  insert_bits(emit_chip->length_field_bit, next, emit_chip->length_field_bits);
  // A program whose end does not fit the length field would read as empty.
  if (next >> emit_chip->length_field_bits) memory_full_flag = emit_chip->program_last_byte;
  check_required_labels();
  if (emit_chip->task_table.parallel_task_refusal) {
    refuse_task_labels();
  } else {
    revision = task_flags();
    MEM[0] = revision;
  }
  if (emit_chip->records_program_end) end_of_program = next / 8;
  if (next_gosub > 1 || use_interrupt || revision) write_interrupt_vector();
  if (revision == 0 && use_start[0])
    error_at_record(lab_fix_start[0][next_fix_start[0] - 1],
                    "Task commands (suspend/resume/restart) cannot be used in single task mode!");
  if (revision) multitask_checks();
  if (use_servocmd != kUnusedLine && use_disabletime != kUnusedLine)
    error_at(use_disabletime, 5, "disabletime and servo not allowed together in program");
  write_gosub_returns();
  fix_labels();
  check_open_blocks();
  copy_table();
  check_memory();
  finish_simulation_file();
  if (emit_chip->finish_image)
    emit_chip->finish_image();
  else
    move_high_bytes();
  write_files();
}
