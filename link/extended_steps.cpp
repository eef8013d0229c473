// The extended generation's link steps: the page ordering of the chip, the
// memory used as the image's non-zero bytes, the shared download and firmware
// check (which run the chip's handshake and download steps), the binary file
// with its table flag, and the shared displays with the chip's debug frame.
#include "link/link.h"
#include "link/profile.h"

namespace {

int memory_as_counted(int count) { return count; }

// The markers go into the image the wrap-up finished, then the pages into
// download order.
int order_marked_pages() {
  put_markers();
  return correctArray();
}

}  // namespace

const LinkSteps extended_link_steps = {
    .header_constants = membin_header_constants,
    .page_order = order_marked_pages,
    .memory_used = memory_as_counted,
    .download = program_KORVEL,
    .firmware_check = KORVEL_firmware,
    .binary_file = write_binary_file_extended,
    .debug_display = KORVEL_debug,
    .terminal = KORVEL_terminal,
};
