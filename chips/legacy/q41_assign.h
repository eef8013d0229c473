// The Q41 parts' assignments: the master's, but let V = X and let V = - X
// write no note when X is a bit variable.
#pragma once
#include "legacy/profile.h"

constexpr void q41_assign_values(leg::StatementProfile &s) { s.let_bit_value_note = false; }
