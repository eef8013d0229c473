// The record of the rules reduced, written when the run ends.
#include "tests/tools/forms_recorder.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

const char *rules_path = nullptr;
std::set<int> reduced;

void record(int rule) { reduced.insert(rule); }

void write_rules() {
  FILE *out = fopen(rules_path, "w");
  if (!out) {
    perror(rules_path);
    return;
  }
  for (int rule : reduced) fprintf(out, "%d\n", rule);
  fclose(out);
}

}  // namespace

ReductionHook record_reductions_to(const char *path) {
  rules_path = path;
  atexit(write_rules);
  return record;
}

int record_and_compile(int argc, char **argv, const char *tool, const char *program,
                       void (*trace)(ReductionHook), void (*compile)(int argc, char **argv)) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s RULES [%s arguments]\n", tool, program);
    return 2;
  }
  trace(record_reductions_to(argv[1]));
  // The compilation sees the arguments after RULES, as the program sees its own.
  argv[1] = argv[0];
  compile(argc - 1, argv + 1);
  return 0;
}
