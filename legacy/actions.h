// The actions of the legacy grammar, one per rule, looked up by rule number.
// The chip profiles of this generation replace single actions by number, so
// each build has a table of its own; the grammar runs whichever it is given,
// after the refusal that the build's refusal table holds for that rule.
#pragma once
#include <iterator>

#include "frontend/node.h"

namespace leg {

// Takes the values of the rule's right-hand symbols ($1 as v[0], $2 as v[1],
// ...; a mid-rule action sees the symbols before it; an empty rule gets
// none) and gives the value of the rule's left side.
using LegacyAction = node *(*)(node **v);

// The entries of the action and refusal tables: rules 1 to 441 of the legacy
// grammar, each with an entry of its own; index 0 is unused.
constexpr int kLegacyRuleCount = 442;

// A rule after the numbered ones, which opens another path to the form that
// an earlier rule names: it runs that rule's entry, action and refusal alike,
// in every build, so a build that replaces or refuses the form covers both
// paths without a line of its own.
struct SharedEntry {
  int rule;
  int entry;
};

inline constexpr SharedEntry kSharedEntries[] = {
    {442, 166},  // servopos N, off: servopos P, off
};

// The shared rules follow rule 441 in order, each on an entry of the tables.
constexpr bool shared_entries_follow_the_tables() {
  int rule = kLegacyRuleCount;
  for (const SharedEntry &shared : kSharedEntries)
    if (shared.rule != rule++ || shared.entry < 1 || shared.entry >= kLegacyRuleCount) return false;
  return true;
}
static_assert(shared_entries_follow_the_tables());

// The last rule of the grammar.
constexpr int kLegacyLastRule = kLegacyRuleCount - 1 + static_cast<int>(std::size(kSharedEntries));

// The table entry that rule n runs.
constexpr int legacy_entry(int n) {
  for (const SharedEntry &shared : kSharedEntries)
    if (shared.rule == n) return shared.entry;
  return n;
}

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

// Runs rule n for the running build through its table entry: the refusal
// in force for the entry ends the run; else the build's action for it runs.
node *run_rule(int n, node **values);

}  // namespace leg

// Runs the action of rule n. Expanded inside the parser's actions only, where
// LEG_RULE_CHECK(n) checks that n is the rule being reduced.
#define LEG_RULE(n, args) (LEG_RULE_CHECK(n), ::leg::run_rule((n), (args)))
