// STAND-IN: the wrap-up is not built yet; its entries fail loudly.
#include "emitter/emitter.h"
#include "frontend/diag.h"

#define STANDIN fatal("internal: the wrap-up is not yet built")

void wrap_up() { STANDIN; }
void emit_lst(const char *, ...) { STANDIN; }
