// kv_legacy_forms RULES ARGS...: compiles exactly as korvelq33 ARGS... does
// (same output, files and exit status) while recording the legacy grammar's
// rules whose actions the parser reaches, a refused form's included (the
// rule is recorded before its refusal ends the run). When the run ends,
// however it ends, the rule numbers reached are written to the file RULES,
// ascending, one a line.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "chips/q33.h"

namespace {

const char *rules_path = nullptr;
bool reached[leg::kLegacyRuleCount] = {};

void write_rules() {
  FILE *out = fopen(rules_path, "w");
  if (!out) {
    perror(rules_path);
    return;
  }
  for (int rule = 1; rule < leg::kLegacyRuleCount; rule++)
    if (reached[rule]) fprintf(out, "%d\n", rule);
  fclose(out);
}

// Rule N recorded, then refused or run as the master build does.
template <int N>
node *recorded(node **values) {
  reached[N] = true;
  refuse_if(leg::master_refusals.message[N]);
  return leg::legacy_master_actions.rule[N](values);
}

template <int... N>
constexpr leg::LegacyActionTable recording_table(std::integer_sequence<int, N...>) {
  leg::LegacyActionTable table{};
  ((table.rule[N] = recorded<N>), ...);
  return table;
}

constexpr leg::LegacyActionTable kRecording =
    recording_table(std::make_integer_sequence<int, leg::kLegacyRuleCount>());
// The refusals are made by the recording actions.
constexpr leg::LegacyRefusals kNoRefusals{};

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: kv_legacy_forms RULES [korvelq33 arguments]\n");
    return 2;
  }
  rules_path = argv[1];
  atexit(write_rules);
  static LegacyChip chip = q33;
  chip.statements.actions = &kRecording;
  chip.statements.refusals = &kNoRefusals;
  // The compilation sees the arguments after RULES, as korvelq33 sees its own.
  argv[1] = argv[0];
  run_legacy(chip, argc - 1, argv + 1);
}
