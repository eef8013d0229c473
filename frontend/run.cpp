// The run sequence: start-up, parse, wrap-up, page ordering and the memory
// report, then the download or the firmware check, the pass lines, the
// binary file and the displays, in the same order for every generation.
#include "frontend/run.h"

#include <cstdio>
#include <cstdlib>

#include "frontend/diag.h"
#include "frontend/driver.h"
#include "frontend/globals.h"
#include "frontend/profile.h"
#include "frontend/signal_cleanup.h"

const Generation *generation = nullptr;
const FrontProfile *front_chip = nullptr;

namespace {

void print_memory_used(FILE *out, int used, const char *end) {
  fprintf(out, "Memory used = %i out of %i bytes.\n%s", used, front_chip->memory_total, end);
}

void report_compiled(int used) {
  if (firmware_only) return;
  printf("Compiled successfully.\n");
  print_memory_used(stdout, used, "\n");
  fflush(stdout);
}

void report_pass_to_error_file(int used) {
  if (!report_pass || !oferr) return;
  fprintf(oferr, "PASS - Compiled successfully.\n");
  print_memory_used(oferr, used, "");
  fflush(oferr);
}

void close_error_file() {
  if (oferr) fclose(oferr);
  oferr = nullptr;
}

void open_display(const LinkSteps &link) {
  if (use_terminal > 2)
    link.terminal(device);
  else if (use_terminal > 0)
    link.debug_display(device);
}

// The steps of one run, up to the exit routine. An allocation that fails
// in a step names the step.
[[noreturn]] void run_steps(const Generation &gen, const LinkSteps &link, int argc, char **argv) {
  generation = &gen;
  keep_report_reserve();
  install_signal_cleanup();
  allocating("start-up", [&] { init(argc, argv); });
  allocating("parse", gen.parse);
  allocating("wrap-up", [&] {
    link.header_constants();
    gen.wrap_up();
  });
  int used = allocating("memory report", [&] { return link.memory_used(link.page_order()); });
  report_compiled(used);
  if (!syntax_only) allocating("download", link.download);
  if (firmware_only == 1)
    allocating("firmware check", link.firmware_check);
  else
    report_pass_to_error_file(used);
  if (use_bin_file) allocating("binary file", link.binary_file);
  bool keep_error_file = gen.driver->error_file_open_to_end;
  if (!keep_error_file) close_error_file();
  allocating("display", [&] { open_display(link); });
  if (keep_error_file) close_error_file();
  die(0);
}

}  // namespace

// The program's top level: a run-ending error unwinds to here and the
// program exits with its status.
void run(const Generation &gen, const LinkSteps &link, int argc, char **argv) {
  exit(status_of_run([&] { run_steps(gen, link, argc, argv); }));
}
