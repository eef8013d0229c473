// The link steps of the generation whose program and data share one image:
// the send buffer and the memory count, and the shared download, firmware
// check and displays, which read the chip's speed, window, block and frame.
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

int correct_array_reversed() {
  int bytes = link_chip->page_bytes * link_chip->page_count;
  int used = 0;
  for (int i = 0; i < bytes; i++) {
    MEMD[i] = MEM[bytes - 1 - i];
    if (MEMD[i] != 0) used++;
  }
  return used;
}

namespace {

void no_header_constants() {}

int count_is_used(int count) { return count; }

// The command line refuses -b in this generation, so this step never runs.
[[noreturn]] void no_binary_file() {
  fputs("Internal error: this part has no binary file\n", stderr);
  die(1);
}

}  // namespace

const LinkSteps shared_image_link_steps = {
    .header_constants = no_header_constants,
    .page_order = correctArray,
    .memory_used = count_is_used,
    .download = program_KORVEL,
    .firmware_check = KORVEL_firmware,
    .binary_file = no_binary_file,
    .debug_display = KORVEL_debug,
    .terminal = KORVEL_terminal,
};
