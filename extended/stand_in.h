// Stand-ins for statement routines that a chip's build has not got yet: a
// chip points an entry of its action table at one, and a program that
// reaches the statement ends with an internal error that names it, so that
// no program is compiled with the master's bits where the chip's differ.
//   a.c_run = ext::stand_in<"run">(a.c_run);
#pragma once
#include "frontend/stand_in.h"

namespace ext {

using ::not_built;
using ::StatementName;

template <StatementName Name, class Routine>
struct StandIn;

template <StatementName Name, class... Args>
struct StandIn<Name, void (*)(Args...)> {
  [[noreturn]] static void run(Args...) { not_built(Name.text); }
};

// The stand-in with the routine's own signature.
template <StatementName Name, class Routine>
constexpr Routine stand_in(Routine) {
  return &StandIn<Name, Routine>::run;
}

}  // namespace ext
