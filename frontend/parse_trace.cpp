// The parsers' trace printer and the reduction hook of the test tools.
#include "frontend/parse_trace.h"

#include <cstdarg>
#include <cstring>

namespace {

ReductionHook reduction_hook = nullptr;

// The trace line that a parser prints before each reduction; it names the
// rule one below its number in the parser's tables.
constexpr char kReducing[] = "Reducing stack by rule %d";

}  // namespace

void set_reduction_hook(ReductionHook hook) { reduction_hook = hook; }

int trace_fprintf(FILE *stream, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int written = 0;
  if (!reduction_hook) {
    written = vfprintf(stream, format, args);
  } else if (strncmp(format, kReducing, sizeof kReducing - 1) == 0) {
    reduction_hook(va_arg(args, int) + 1);
  }
  va_end(args);
  return written;
}
