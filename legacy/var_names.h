// The names that the legacy simulation file gives to the 6-bit variable codes
// and to the 4-bit maths operator codes.
#pragma once

namespace leg {

constexpr int kLegacyVarCodes = 64;
constexpr int kLegacyMathCodes = 16;

// By variable code; a code without a name (49, 51, ... 63) has none here, and
// a variable of such a code is written by its own symbol's name.
extern const char *const legacy_var_names[kLegacyVarCodes];

// By operator code 2 to 15; codes 0 and 1 (the first step of a let command)
// have none, and the simulation file writes "?" for any code without a name.
extern const char *const legacy_math_names[kLegacyMathCodes];

}  // namespace leg
