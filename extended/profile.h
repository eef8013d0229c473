// What the statement routines of the extended generation take from the chip:
// the action and refusal tables through which the grammar reaches every
// statement. The facts that later statements read from the chip join them
// here as those statements are built.
#pragma once
#include "extended/action_table.h"

namespace ext {

struct StatementProfile {
  // The statement routines and the statement forms refused, by routine.
  const Actions *actions;
  const Refusals *refusals;
  // The pin that sertxd sends on (a serout with a fixed pin and mode).
  int sertxd_pin;
};

// The profile of the running program, set before anything else.
extern const StatementProfile *chip;

}  // namespace ext

// The routine that a grammar action calls: the form refused by the build's
// refusal table ends the run there, else the build's routine is called.
#define EXT_ACT(name) \
  (refuse_if(::ext::chip->refusals->message[::ext::key(::ext::Act::name)]), ::ext::chip->actions->name)
