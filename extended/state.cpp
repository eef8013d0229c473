// The chip profile the statement routines of the extended generation read,
// and their working registers.
#include "extended/profile.h"
#include "extended/state.h"

namespace ext {

const StatementProfile *chip = nullptr;

int current_val = OWNER_IF;

}  // namespace ext
