// Stand-ins for rule actions that a chip's build has not got yet: a chip
// points a rule of its action table at one, and a program that reaches the
// rule ends with an internal error that names the statement, so that no
// program is compiled with the master's bits where the chip's differ.
//   t.rule[113] = leg::stand_in<"nap">;
#pragma once
#include "frontend/stand_in.h"
#include "legacy/actions.h"

namespace leg {

template <StatementName Name>
[[noreturn]] node *stand_in(node **) {
  not_built(Name.text);
}

}  // namespace leg
