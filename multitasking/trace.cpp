// The reduction hook of the multitasking parser.
#include "multitasking/trace.h"

#include "multitasking/parser.hpp"

namespace mt {

void trace_reductions(ReductionHook hook) {
  set_reduction_hook(hook);
  mt_debug = hook ? 1 : 0;
}

}  // namespace mt
