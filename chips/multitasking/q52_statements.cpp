#include "chips/multitasking/q52_statements.h"

#include "emitter/emitter.h"
#include "multitasking/simline.h"

namespace {

// The statement's simulation line begun with its mnemonic, then the refusal.
[[noreturn]] void refused_after(node *keyword, const char *mnemonic) {
  mt::sim_start(keyword, mnemonic);
  yyerror(kQ52Refusal);
}

}  // namespace

void q52_readtemp(node *keyword, node *, node *) { refused_after(keyword, "\treadtemp\t"); }
void q52_readtemp12(node *keyword, node *, node *) { refused_after(keyword, "\treadtemp12\t"); }
void q52_readowsn(node *keyword, node *) { refused_after(keyword, "\treadowsn\t"); }

void q52_hserin(node *keyword, node *var) {
  mt::sim_start(keyword, "\thserin_simple\t");
  ass_var(var);
  yyerror(kQ52Refusal);
}
