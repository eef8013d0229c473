// The pointer-access variables and their refusals.
#include "extended/pointers.h"

#include <cstdint>
#include <cstdio>

#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace ext {

namespace {

// The chip's pointer access of a variable code, if it is one.
const PointerVar *pointer_var(int64_t code) {
  // Linear search of the chip's table by variable code; the first match wins, and nullptr means
  // the code is no pointer access.
  for (const PointerVar &p : chip->pointer_vars)
    if (code == p.code) return &p;
  return nullptr;
}

// True when this check refuses the access: MOVING refuses @ptrinc (moves) but not @ptr; WORD
// refuses only accesses where byte_pointer is false.
bool refused(const PointerVar &p, PointerCheck check) {
  switch (check) {
    case PointerCheck::MOVING:
      return p.moves;
    case PointerCheck::ALL:
      return true;
    case PointerCheck::WORD:
      return !p.byte_pointer;
    case PointerCheck::BYTE:
      return p.byte_pointer;
  }
  return false;
}

[[noreturn]] void refuse(const char *name, const char *role) {
  char message[96];
  // Builds "<name> cannot be used as <role> variable!" in a 96-byte buffer, which snprintf
  // truncates if longer.
  snprintf(message, sizeof message, "%s cannot be used as %s variable!", name, role);
  yyerror(message);
}

}  // namespace

void refuse_pointer(const node *var, const char *role, PointerCheck check) {
  const PointerVar *p = pointer_var(var->value);
  if (p && refused(*p, check)) refuse(p->name, role);
}

void refuse_pointer_for_step(const node *var) {
  // Variables that are no pointer access pass unchecked.
  const PointerVar *p = pointer_var(var->value);
  if (!p) return;
  if (p->byte_pointer) yyerror("@bptr, @bptrinc,@bptrdec cannot be used as for variable!");
  refuse(p->name, "for");
}

bool moving_pointer(int code) {
  // Codes absent from the chip's table count as not moving.
  const PointerVar *p = pointer_var(code);
  return p && p->moves;
}

}  // namespace ext
