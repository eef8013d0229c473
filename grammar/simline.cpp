/*
 * Starts simulation-file lines and writes their tab-led operands through the ass_ writers, so
 * statements write them alike.
 */
#include "grammar/simline.h"

#include "emitter/emitter.h"
#include "frontend/node.h"

namespace mt {

void sim_start(node *keyword, const char *mnemonic) {
  ass_line(keyword);
  ass_text(mnemonic);
}

void sim_start_at(int64_t line, const char *mnemonic) {
  // A zeroed local node carries only the line that sim_start reads.
  node at{};
  at.line = line;
  sim_start(&at, mnemonic);
}

void sim_operand(node *n) {
  ass_text("\t");
  ass_convar(n);
}

void sim_var(node *var) {
  ass_text("\t");
  ass_var(var);
}

}  // namespace mt
