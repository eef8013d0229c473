// The chip profile the statement routines of the extended generation read.
#include "extended/profile.h"

namespace ext {

const StatementProfile *chip = nullptr;

}  // namespace ext
