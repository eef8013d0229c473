// Builds of the extended generation (apart from the multitasking builds, so
// that a program of one generation links nothing of the other).
#include "chips/chip.h"
#include "extended/generation.h"
#include "link/link.h"

void install(const ExtendedChip &chip) {
  install_layers(chip.front, chip.emitter, chip.link, ext::generation);
  ext::chip = &chip.statements;
}

void run_extended(const ExtendedChip &chip, int argc, char **argv) {
  install(chip);
  run(ext::generation, extended_link_steps, argc, argv);
}
