// Steps of the wrap-up that every generation takes alike: the checks and
// fixes of labels and blocks left by the statements, the tables of calls,
// and the side files. A generation's wrap-up runs them in its own order,
// with its own end token, program header and memory check around them.
#pragma once
#include <cstdint>

struct lab_fix_entry;

namespace wrapup {

// Ends the run with the message at a source position (0-based line).
[[noreturn, gnu::format(printf, 3, 4)]] void error_at(int64_t line, int column, const char *format, ...);
// Ends the run with the message at the position of a label record.
[[noreturn]] void error_at_record(const lab_fix_entry &record, const char *message);

// The bit address of a defined label, or 0.
int label_address(const char *name);
bool label_defined(const char *name);

// setint used and no label interrupt: refused where setint last required it.
void check_interrupt_label();
// The interrupt vector: the label interrupt's address, or 0.
void write_interrupt_vector();
// The gosub return table: the return address of each gosub index in turn.
void write_gosub_returns();
// Fills every forward label reference; an undefined label is refused where
// it was first used.
void fix_labels();
// An open for loop, if or select block, or do loop is refused where it began.
void check_open_blocks();

// The memory-full report in the profile's words, when a bit went beyond the
// program's bytes (or the tables' bytes).
void check_memory();
// The simulation file's trailer, then the file closed.
void finish_simulation_file();
// With -o the object and eeprom files, with -l the line number lookup file,
// each written whole (the profile's sizes) and closed; a file that is not
// open or that fails to reach the disk is reported, never passed over.
void write_files();

}  // namespace wrapup
