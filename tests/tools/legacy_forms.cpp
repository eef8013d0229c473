// kv_legacy_forms RULES ARGS...: compiles exactly as korvelq33 ARGS... does
// (same output, files and exit status) while recording the grammar rules the
// parser reduces into the file RULES (tests/tools/forms_recorder.h). A rule
// is reduced before its action runs, so a form refused by its action counts.
#include <cstdio>

#include "chips/legacy/q33.h"
#include "legacy/trace.h"
#include "tests/tools/forms_recorder.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: kv_legacy_forms RULES [korvelq33 arguments]\n");
    return 2;
  }
  leg::trace_reductions(record_reductions_to(argv[1]));
  // The compilation sees the arguments after RULES, as korvelq33 sees its own.
  argv[1] = argv[0];
  run_legacy(q33, argc - 1, argv + 1);
}
