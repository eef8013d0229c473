// The link steps of a run and the chip profile the link reads.
#include "link/link.h"
#include "link/profile.h"

const LinkProfile *link_chip = nullptr;

const LinkSteps multitask_link_steps = {
    .header_constants = membin_header_constants,
    .page_order = correctArray,
    .memory_used = memory_used,
    .download = program_KORVEL,
    .firmware_check = KORVEL_firmware,
    .binary_file = write_binary_file,
    .debug_display = KORVEL_debug,
    .terminal = KORVEL_terminal,
};
