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

void install(const MultitaskChip &chip) {
  install_layers(chip.front, chip.emitter, chip.link, mt::generation);
  mt::chip = &chip.statements;
}

void run_multitask(const MultitaskChip &chip, int argc, char **argv) {
  install(chip);
  run(mt::generation, multitask_link_steps, argc, argv);
}

void install(const LegacyChip &chip) {
  front_chip = &chip.front;
  scan_rules = chip.front.scan;
  emit_chip = &chip.emitter;
  leg::chip = &chip.statements;
  link_chip = &chip.link;
  next = chip.emitter.program_start_bit;
  generation = &leg::generation;
}

void run_legacy(const LegacyChip &chip, int argc, char **argv) {
  install(chip);
  run(leg::generation, shared_image_link_steps, argc, argv);
}
