// STAND-IN: the directive preprocessor is not built yet.
#include "frontend/preprocess.h"

#include "frontend/diag.h"

std::string comstring;

void preprocess(FILE *, FILE *) { fatal("internal: the preprocessor is not yet built"); }
