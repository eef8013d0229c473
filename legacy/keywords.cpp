// The legacy generation's scanner rules: its words sorted at compile time.
#include "legacy/keywords.h"

#include "legacy/scan_rules.h"

namespace leg {
namespace {
constexpr auto kWords = make_word_table(legacy_words);
constexpr ScanRules kRules = legacy_rules_with(kWords.index());
static_assert(valid_rules(kRules));
}  // namespace

constinit const ScanRules legacy_scan_rules = kRules;

}  // namespace leg
