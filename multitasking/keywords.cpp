// The multitasking generation's scanner rules: its words sorted at compile time.
#include "multitasking/keywords.h"

constinit const ScanRules mt_scan_rules = generation_rules<mt_words, mt_rules_with>;
