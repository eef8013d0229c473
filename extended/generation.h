// The extended generation's description: its command line, directives,
// parser and wrap-up, as the run sequence takes them.
#pragma once
#include "frontend/run.h"

namespace ext {

extern const DriverRules driver_rules;
extern const Generation generation;

// Completes the 4096-byte image after the parse and writes the side files.
void wrap_up();

}  // namespace ext
