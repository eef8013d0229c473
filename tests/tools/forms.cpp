// kv_forms RULES ARGS...: compiles exactly as korvelq54 ARGS... does (same
// output, files and exit status) while recording the grammar rules the parser
// reduces into the file RULES (tests/tools/forms_recorder.h).
#include "chips/multitasking/q54.h"
#include "multitasking/trace.h"
#include "tests/tools/forms_recorder.h"

int main(int argc, char **argv) {
  return record_and_compile(argc, argv, "kv_forms", "korvelq54", mt::trace_reductions,
                            [](int count, char **args) { run_multitask(q54, count, args); });
}
