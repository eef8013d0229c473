// The multitasking generation's scanner rules: its words sorted at compile time.
#include "grammar/keywords.h"

namespace {
constexpr auto kWords = make_word_table(mt_words);
constexpr ScanRules kRules = mt_rules_with(kWords.index());
static_assert(valid_rules(kRules));
}  // namespace

constinit const ScanRules mt_scan_rules = kRules;
