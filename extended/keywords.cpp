// The extended generation's scanner rules: its words sorted at compile time.
#include "extended/keywords.h"

namespace {
constexpr auto kWords = make_word_table(ext_words);
constexpr ScanRules kRules = ext_rules_with(kWords.index());
static_assert(valid_rules(kRules));
}  // namespace

constinit const ScanRules ext_scan_rules = kRules;
