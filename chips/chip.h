// A chip build: its generation's description and the chip's profile, one
// part per layer. A chip's profile is written as its master's profile with
// the chip's own edits; a chip that reuses another chip's routine points at it.
#pragma once
#include "emitter/profile.h"
#include "extended/profile.h"
#include "frontend/profile.h"
#include "frontend/run.h"
#include "multitasking/profile.h"
#include "legacy/profile.h"
#include "link/profile.h"

// The profile of a chip of the multitasking generation.
struct MultitaskChip {
  FrontProfile front;
  EmitterProfile emitter;
  mt::StatementProfile statements;
  LinkProfile link;
};

// The profile of a chip of the extended generation.
struct ExtendedChip {
  FrontProfile front;
  EmitterProfile emitter;
  ext::StatementProfile statements;
  LinkProfile link;
};

// Makes `chip` the profile every layer reads.
void install(const MultitaskChip &chip);
void install(const ExtendedChip &chip);
// Installs the chip and runs one compilation of its generation.
[[noreturn]] void run_multitask(const MultitaskChip &chip, int argc, char **argv);
[[noreturn]] void run_extended(const ExtendedChip &chip, int argc, char **argv);

// The parts of a chip's profile that the layers below the generations read,
// and the generation whose statements it compiles.
void install_layers(const FrontProfile &front, const EmitterProfile &emitter, const LinkProfile &link,
                    const Generation &gen);

// What every install() does: the layers below the generations, then the
// generation's pointer to its statement profile.
template <class Chip, class Statements>
void install_build(const Chip &chip, const Generation &gen, const Statements *&statements) {
  install_layers(chip.front, chip.emitter, chip.link, gen);
  statements = &chip.statements;
}

// What every run_*() does: installs the chip, then runs one compilation of
// the generation it installed, with that generation's link steps.
template <class Chip>
[[noreturn]] void run_build(const Chip &chip, const LinkSteps &steps, int argc, char **argv) {
  install(chip);
  run(*generation, steps, argc, argv);
}

// The profile of a chip of the legacy generation.
struct LegacyChip {
  FrontProfile front;
  EmitterProfile emitter;
  leg::StatementProfile statements;
  LinkProfile link;
};

// A legacy chip whose data have a memory of their own that the download
// sends in `bytes` bytes from address 0 up: a data byte beyond the last
// address sent is refused, as it would never reach the part.
constexpr void send_own_data(LegacyChip &chip, int bytes) {
  chip.link.data_bytes_sent = bytes;
  chip.statements.own_data_last_address = bytes - 1;
}

void install(const LegacyChip &chip);
// Installs the chip and runs one compilation of the legacy generation.
[[noreturn]] void run_legacy(const LegacyChip &chip, int argc, char **argv);
