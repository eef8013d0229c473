// The Q33 build: the legacy generation's master build.
#pragma once
#include <cstddef>

#include "frontend/node.h"

extern const sym_init_entry q33_sym_init[];
extern const size_t q33_sym_init_count;
