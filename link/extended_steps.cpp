// The extended generation's link steps, as far as they are built: the memory
// used is the count of the image's non-zero bytes. The page ordering, the
// table page, the download, the firmware check and the binary file of this
// generation are not built yet: each stops the run with an internal error,
// so that no run ever reports a download or a file it did not make.
#include <cstddef>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "link/link.h"
#include "link/profile.h"

namespace {

[[noreturn]] void not_built(const char *step) {
  fatal("Internal error: the %s of this generation is not built yet", step);
}

void download_not_built() { not_built("download"); }
void firmware_check_not_built() { not_built("firmware check"); }
void binary_file_not_built() { not_built("binary file"); }

int memory_as_counted(int count) { return count; }

}  // namespace

int count_image_bytes() {
  size_t bytes = static_cast<size_t>(link_chip->page_bytes) * static_cast<size_t>(link_chip->page_count);
  int count = 0;
  for (size_t i = 0; i < bytes && i < sizeof MEM; i++)
    if (MEM[i] != 0) count++;
  return count;
}

const LinkSteps extended_link_steps = {
    .header_constants = membin_header_constants,
    .page_order = count_image_bytes,
    .memory_used = memory_as_counted,
    .download = download_not_built,
    .firmware_check = firmware_check_not_built,
    .binary_file = binary_file_not_built,
    .debug_display = KORVEL_debug,
    .terminal = KORVEL_terminal,
};
