// Simulation-file names of the legacy variable and operator codes.
#include "legacy/var_names.h"

namespace leg {

// Eight codes to a row: pins 0-7, directions 8-15, bits 16-31, then PINS and DIRS at 32-33, bytes
// B0-B13 at 34-47, PORT at 48 and words W0-W6 at the even codes 50-62; code 36, for instance,
// gives "B2".
const char *const legacy_var_names[kLegacyVarCodes] = {
    "PIN0", "PIN1", "PIN2", "PIN3", "PIN4", "PIN5", "PIN6", "PIN7",  // 0-7
    "DIR0", "DIR1", "DIR2", "DIR3", "DIR4", "DIR5", "DIR6", "DIR7",  // 8-15
    "BIT0", "BIT1", "BIT2", "BIT3", "BIT4", "BIT5", "BIT6", "BIT7",  // 16-23
    "BIT8", "BIT9", "BIT10", "BIT11", "BIT12", "BIT13", "BIT14", "BIT15",  // 24-31
    "PINS", "DIRS", "B0", "B1", "B2", "B3", "B4", "B5",  // 32-39
    "B6", "B7", "B8", "B9", "B10", "B11", "B12", "B13",  // 40-47
    "PORT", nullptr, "W0", nullptr, "W1", nullptr, "W2", nullptr,  // 48-55
    "W3", nullptr, "W4", nullptr, "W5", nullptr, "W6", nullptr,  // 56-63
};

// Indexed by the 4-bit operator code, so code 7 gives "/" and code 14 gives "MIN".
const char *const legacy_math_names[kLegacyMathCodes] = {
    nullptr, nullptr, "-", "+", "*", "**", "MOD", "/",  // 0-7
    "ANDNOT", "AND", "ORNOT", "OR", "XNOR", "XOR", "MIN", "MAX",  // 8-15
};

}  // namespace leg
