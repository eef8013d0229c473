// The extended generation's scanner rules: its words sorted at compile time.
#include "extended/keywords.h"

constinit const ScanRules ext_scan_rules = generation_rules<ext_words, ext_rules_with>;
