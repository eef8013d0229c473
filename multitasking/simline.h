// Pieces of the simulation-file lines that many statements write alike (the
// shared ones of emitter/statements.h).
#pragma once
#include "emitter/statements.h"

namespace mt {

using stmt::sim_operand;
using stmt::sim_start;
using stmt::sim_start_at;
using stmt::sim_var;

}  // namespace mt
