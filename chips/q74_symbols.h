// The Q74 build's predefined symbols (the extended generation's master build,
// for the Q74 and Q77 parts).
#pragma once
#include <cstddef>

#include "frontend/node.h"

extern const sym_init_entry q74_sym_init[];
extern const size_t q74_sym_init_count;
