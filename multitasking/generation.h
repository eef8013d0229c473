// The multitasking generation's description: its command line, directives,
// parser and wrap-up, as the run sequence takes them.
#pragma once
#include "frontend/run.h"

namespace mt {

extern const DriverRules driver_rules;
extern const Generation generation;

}  // namespace mt
