// The reduction hook of the legacy parser.
#include "legacy/trace.h"

#include "legacy/parser.hpp"

namespace leg {

void trace_reductions(ReductionHook hook) {
  set_reduction_hook(hook);
  leg_debug = hook ? 1 : 0;
}

}  // namespace leg
