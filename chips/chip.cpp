#include "chips/chip.h"

#include "emitter/emitter.h"
#include "frontend/run.h"
#include "frontend/scanner.h"
#include "grammar/generation.h"
#include "legacy/generation.h"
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

void install(const LegacyChip &chip) { install_build(chip, leg::generation, leg::chip); }

void run_legacy(const LegacyChip &chip, int argc, char **argv) {
  run_build(chip, shared_image_link_steps, argc, argv);
}
