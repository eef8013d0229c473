// STAND-IN: literal constants are not built yet.
#include "frontend/literals.h"

#include "frontend/diag.h"

int const_n(const char *, int) { fatal("internal: literals are not yet built"); }
void begin_string_const() { fatal("internal: literals are not yet built"); }
void more_string_const() { fatal("internal: literals are not yet built"); }
int end_string_const() { fatal("internal: literals are not yet built"); }
