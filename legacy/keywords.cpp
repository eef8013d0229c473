// The legacy generation's scanner rules: its words sorted at compile time.
#include "legacy/keywords.h"

#include "legacy/scan_rules.h"

namespace leg {

constinit const ScanRules legacy_scan_rules = generation_rules<legacy_words, legacy_rules_with>;

}  // namespace leg
