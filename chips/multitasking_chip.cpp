// Builds of the multitasking generation (apart from the other generations'
// builds, so that a program of one generation links nothing of the others).
#include "chips/chip.h"
#include "link/link.h"
#include "multitasking/generation.h"

void install(const MultitaskChip &chip) { install_build(chip, mt::generation, mt::chip); }

void run_multitask(const MultitaskChip &chip, int argc, char **argv) {
  run_build(chip, multitask_link_steps, argc, argv);
}
