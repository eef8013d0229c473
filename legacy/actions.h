// The actions of the legacy grammar, one per rule, looked up by rule number.
// The chip profiles of this generation replace single actions by number, so
// each build has a table of its own; the grammar runs whichever it is given,
// after the refusal that the build's refusal table holds for that rule.
#pragma once
#include "frontend/node.h"

namespace leg {

// Takes the values of the rule's right-hand symbols ($1 as v[0], $2 as v[1],
// ...; a mid-rule action sees the symbols before it; an empty rule gets
// none) and gives the value of the rule's left side.
using LegacyAction = node *(*)(node **v);

// Rules 1 to 441 of the legacy grammar; index 0 is unused.
constexpr int kLegacyRuleCount = 442;

struct LegacyActionTable {
  LegacyAction rule[kLegacyRuleCount];
};

// The master build's actions (korvelq33).
extern const LegacyActionTable legacy_master_actions;

// The action of a form the master refuses outright: the refusal table ends
// the run first, so it runs only where a build lifts the refusal without
// giving the rule an action, and then stops with an internal error.
node *refused(node **v);
// The action of a rule that only a form the master refuses leads to (the
// rest of its statement, its list): it fails loudly in the same way, should
// a build lift that refusal without giving the rule an action.
node *after_refusal(node **v);

// Runs rule n for the running build: the refusal in force for the rule ends
// the run; else the build's action for the rule runs.
node *run_rule(int n, node **values);

}  // namespace leg

// Runs the action of rule n. Expanded inside the parser's actions only, where
// LEG_RULE_CHECK(n) checks that n is the rule being reduced.
#define LEG_RULE(n, args) (LEG_RULE_CHECK(n), ::leg::run_rule((n), (args)))
