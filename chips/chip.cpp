// What every chip build installs: the profile parts of the layers below the
// generations.
#include "chips/chip.h"

#include "emitter/emitter.h"
#include "frontend/run.h"
#include "frontend/scanner.h"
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
