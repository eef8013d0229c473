// Builds of the extended generation (apart from the other generations'
// builds, so that a program of one generation links nothing of the others).
#include "chips/chip.h"
#include "extended/generation.h"
#include "link/link.h"

void install(const ExtendedChip &chip) { install_build(chip, ext::generation, ext::chip); }

void run_extended(const ExtendedChip &chip, int argc, char **argv) {
  run_build(chip, extended_link_steps, argc, argv);
}
