// kv_ext_forms RULES ARGS...: compiles exactly as korvelq74 ARGS... does
// (same output, files and exit status) while recording the grammar rules the
// parser reduces into the file RULES (tests/tools/forms_recorder.h).
#include <cstdio>

#include "chips/q74.h"
#include "extended/trace.h"
#include "tests/tools/forms_recorder.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: kv_ext_forms RULES [korvelq74 arguments]\n");
    return 2;
  }
  ext::trace_reductions(record_reductions_to(argv[1]));
  // The compilation sees the arguments after RULES, as korvelq74 sees its own.
  argv[1] = argv[0];
  run_extended(q74, argc - 1, argv + 1);
}
