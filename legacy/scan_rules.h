// The legacy generation's scanner rules as korvelq33 scans (legacy/keywords.h
// holds the tables; this header keeps the grammar's token names out of the
// chip profiles that only point at the rules).
#pragma once
#include "frontend/keywords.h"

namespace leg {

extern const ScanRules legacy_scan_rules;

}  // namespace leg
