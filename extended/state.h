// Working registers of the extended generation's statements that span
// several grammar rules.
#pragma once

namespace ext {

// The statement whose condition is being compiled, for the simulation text
// of a bit test: the if statement (also elseif), do or loop.
enum ConditionOwner : int { OWNER_IF = 0, OWNER_DO = 1, OWNER_LOOP = 2 };
extern int current_val;

}  // namespace ext
