// kv_ext_forms RULES ARGS...: compiles exactly as korvelq74 ARGS... does
// (same output, files and exit status) while recording the grammar rules the
// parser reduces into the file RULES (tests/tools/forms_recorder.h).
#include "chips/extended/q74.h"
#include "extended/trace.h"
#include "tests/tools/forms_recorder.h"

int main(int argc, char **argv) {
  return record_and_compile(argc, argv, "kv_ext_forms", "korvelq74", ext::trace_reductions,
                            [](int count, char **args) { run_extended(q74, count, args); });
}
