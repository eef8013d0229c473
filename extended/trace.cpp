// The reduction hook of the extended parser.
#include "extended/trace.h"

#include "extended/parser.hpp"

namespace ext {

void trace_reductions(ReductionHook hook) {
  set_reduction_hook(hook);
  ext_debug = hook ? 1 : 0;
}

}  // namespace ext
