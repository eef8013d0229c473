// Names of the extended generation's variable codes, as the simulation file
// writes a variable operand (upper case; the pointer accesses as ATPTR ...
// and the bracket temporaries as H_W0 ...), and its word variables.
#pragma once
#include <cstddef>

#include "emitter/profile.h"

struct node;

namespace ext {

constexpr int kVarCodes = 256;  // 8-bit variable codes

extern const char *const var_names[kVarCodes];

// Word variables of the clash check: w0-w27 with their byte halves, the
// system words s_w0-s_w7 without any, and ptr with ptrl and ptrh.
constexpr size_t kWordVars = 37;
extern const WordVar word_vars[kWordVars];

// The master build's mark of an assignment's destination (check_need_fix):
// the port B pin bits, PINSB and PORT_WB.
void mark_port_b(node *n);

}  // namespace ext
