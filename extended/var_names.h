// Names of the extended generation's variable codes, as the simulation file
// writes a variable operand (upper case; the pointer accesses as ATPTR ...
// and the bracket temporaries as H_W0 ...).
#pragma once

namespace ext {

constexpr int kVarCodes = 256;  // 8-bit variable codes

extern const char *const var_names[kVarCodes];

}  // namespace ext
