// Builds of the legacy generation (apart from the other generations' builds,
// so that a program of one generation links nothing of the others).
#include "chips/chip.h"
#include "emitter/records.h"
#include "legacy/generation.h"
#include "legacy/state.h"
#include "link/link.h"

// The legacy generation's gosub numbering and data memory start where the
// chip's profile says.
void install(const LegacyChip &chip) {
  install_build(chip, leg::generation, leg::chip);
  next_gosub = chip.statements.first_gosub_index;
  leg::next_ee = chip.statements.first_data_byte;
}

void run_legacy(const LegacyChip &chip, int argc, char **argv) {
  run_build(chip, shared_image_link_steps, argc, argv);
}
