// The scanner rules of the extended generation's master build (its words
// and operators: extended/keywords.h).
#pragma once
#include "frontend/keywords.h"

extern const ScanRules ext_scan_rules;
