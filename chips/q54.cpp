#include "chips/q54.h"

const ChipProfile q54_profile = {
    .banner = "\nKORVEL-Q54 Compiler\n",
    .defined_names = {"Q54", "_Q54"},
    .sym_init = q54_sym_init,
    .sym_init_count = q54_sym_init_count,
    .legacy_directive = true,
    .slot_range_message = "#slot - Q54 only has slots 0 and 1 !\n",
    .revision_message = "#revision - not supported on Q5 parts!\n",
    .q55_notes = true,
    .end_clears_timer = true,
    .memory_total = 2048,
};
