// The end of a run that reaches a statement its build has not got yet.
#include "frontend/stand_in.h"

#include "frontend/diag.h"

void not_built(const char *statement) { fatal("Internal error: the '%s' statement is not built yet", statement); }
