// The steps of the wrap-up that every generation's wrap-up takes in its own
// order: the label fix-ups and required labels, the open-block and memory
// checks, and the side files.
#pragma once
#include <cstdint>

struct lab_fix_entry;

namespace wrapup_steps {

// Positioned error at a recorded line and column; ends the run.
[[noreturn, gnu::format(printf, 3, 4)]] void error_at(int64_t line, int column, const char *format, ...);
// The bit address of a defined label, or 0.
int label_address(const char *name);
// Fills every forward label reference ("Label not defined - %s\n").
void fix_labels();
// The labels that setint and the task commands require.
void check_required_labels();
// "For without Next", "If without Endif", "Select without EndSelect", "Do without Loop".
void check_open_blocks();
// The memory-full report of the profile, when a bit went beyond the program.
void check_memory();
// The simulation file's trailer is written by ass_wrapup; this closes the file.
void close_simulation_file();
// The object, eeprom and line number lookup files, as asked for.
void write_files();

}  // namespace wrapup_steps
