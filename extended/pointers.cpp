// The pointer-access variables and their refusals.
#include "extended/pointers.h"

#include <cstdio>

#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace ext {

namespace {

// The chip's pointer access of a variable node, if it is one.
const PointerVar *pointer_var(const node *var) {
  for (const PointerVar &p : chip->pointer_vars)
    if (var->value == p.code) return &p;
  return nullptr;
}

[[noreturn]] void refuse(const char *name, const char *role) {
  char message[96];
  snprintf(message, sizeof message, "%s cannot be used as %s variable!", name, role);
  yyerror(message);
}

}  // namespace

void refuse_pointer(const node *var, const char *role, PointerCheck check) {
  const PointerVar *p = pointer_var(var);
  if (p && (p->moves || check == PointerCheck::ALL)) refuse(p->name, role);
}

void refuse_pointer_for_step(const node *var) {
  const PointerVar *p = pointer_var(var);
  if (!p) return;
  if (p->byte_pointer) yyerror("@bptr, @bptrinc,@bptrdec cannot be used as for variable!");
  refuse(p->name, "for");
}

}  // namespace ext
