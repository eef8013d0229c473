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
