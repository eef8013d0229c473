// The link steps of the generation whose program and data share one image:
// the send buffer and the memory count. Its serial side (download, firmware
// check, displays) is not built yet: each of them stops the run with an
// internal error, so that no run reports a download it did not make.
#include <cstdio>
#include <cstring>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "link/link.h"
#include "link/profile.h"

// The image goes to the send buffer unchanged (the sender sends it from its
// last byte down, so the chip receives address 0 first); the count is the
// number of bytes that are not zero.
int correct_array_bytes() {
  int bytes = link_chip->page_bytes * link_chip->page_count;
  memcpy(MEMD, MEM, static_cast<size_t>(bytes));
  int used = 0;
  for (int i = 0; i < bytes; i++)
    if (MEM[i] != 0) used++;
  return used;
}

// The same send buffer; the count is the bytes that program and data claim
// (a byte holding 0 as well), for a part whose program and data claim each
// byte of the image for themselves.
int correct_array_claimed_bytes() {
  correct_array_bytes();
  return claimed_image_bytes();
}

namespace {

void no_header_constants() {}

int count_is_used(int count) { return count; }

[[noreturn]] void link_not_built(const char *step) {
  fprintf(stderr, "Internal error: the %s of this part is not built yet\n", step);
  die(1);
}

void download_not_built() { link_not_built("download"); }
void firmware_check_not_built() { link_not_built("firmware check"); }
void binary_file_not_built() { link_not_built("binary file"); }
int debug_display_not_built(const std::string &) { link_not_built("debug display"); }
int terminal_not_built(const std::string &) { link_not_built("terminal display"); }

}  // namespace

const LinkSteps shared_image_link_steps = {
    .header_constants = no_header_constants,
    .page_order = correctArray,
    .memory_used = count_is_used,
    .download = download_not_built,
    .firmware_check = firmware_check_not_built,
    .binary_file = binary_file_not_built,
    .debug_display = debug_display_not_built,
    .terminal = terminal_not_built,
};
