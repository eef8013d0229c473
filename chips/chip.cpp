#include "chips/chip.h"

#include "emitter/emitter.h"
#include "frontend/run.h"
#include "frontend/scanner.h"
#include "multitasking/generation.h"
#include "legacy/generation.h"
#include "legacy/state.h"
#include "link/link.h"

void install_layers(const FrontProfile &front, const EmitterProfile &emitter, const LinkProfile &link,
                    const Generation &gen) {
  front_chip = &front;
  scan_rules = front.scan;
  emit_chip = &emitter;
  link_chip = &link;
  next = emitter.program_start_bit;
  generation = &gen;
}

void install(const MultitaskChip &chip) { install_build(chip, mt::generation, mt::chip); }

void run_multitask(const MultitaskChip &chip, int argc, char **argv) {
  run_build(chip, multitask_link_steps, argc, argv);
}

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
