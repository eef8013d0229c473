// The legacy parser's trace output (frontend/parse_trace.h), so a test tool
// can watch the rules the parser reduces without any output.
#pragma once
#include "frontend/parse_trace.h"

namespace leg {

// Turns the parser's trace on and sends every reduction to the hook; the
// trace's text is then printed nowhere.
void trace_reductions(ReductionHook hook);

}  // namespace leg
