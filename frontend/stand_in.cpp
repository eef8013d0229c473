// The end of a run that reaches a statement routine its build has not got.
#include "frontend/stand_in.h"

#include "frontend/diag.h"

void not_built(const char *statement) { fatal("Internal error: the '%s' statement is not built yet", statement); }
