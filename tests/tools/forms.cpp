// kv_forms RULES ARGS...: compiles exactly as korvelq54 ARGS... does (same
// output, files and exit status) while recording the grammar rules the parser
// reduces. When the run ends, however it ends (every compilation ends through
// exit()), the numbers of the rules reduced are written to the file RULES,
// ascending, one a line, in the numbering of the grammar's tables (rule 1 is
// the start rule). RULES is written even when the compilation is refused.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chips/q54.h"
#include "frontend/driver.h"
#include "grammar/keywords.h"
#include "grammar/trace.h"

int grammar_rule_count();

namespace {

const char *rules_path = nullptr;
std::vector<bool> reduced;

void record(int rule) {
  if (rule >= 0 && rule < static_cast<int>(reduced.size())) reduced[rule] = true;
}

void write_rules() {
  FILE *out = fopen(rules_path, "w");
  if (!out) {
    perror(rules_path);
    return;
  }
  for (size_t rule = 0; rule < reduced.size(); rule++)
    if (reduced[rule]) fprintf(out, "%zu\n", rule);
  fclose(out);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: kv_forms RULES [korvelq54 arguments]\n");
    return 2;
  }
  rules_path = argv[1];
  reduced.assign(grammar_rule_count() + 1, false);
  atexit(write_rules);
  trace_reductions(record);
  // The compilation sees the arguments after RULES, as korvelq54 sees its own.
  argv[1] = argv[0];
  scan_rules = &mt_scan_rules;
  run_multitask(q54_profile, argc - 1, argv + 1);
}
