// The legacy generation's description: its command line, directives,
// simulation-file header, parser and wrap-up, as the run sequence takes them.
#pragma once
#include "frontend/run.h"

namespace leg {

extern const DriverRules driver_rules;
extern const Generation generation;

}  // namespace leg
