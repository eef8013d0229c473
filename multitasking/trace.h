// The parser's trace output (frontend/parse_trace.h): the multitasking
// grammar prints its trace through trace_fprintf, so a test tool can watch
// the rules the parser reduces without any output.
#pragma once
#include "frontend/parse_trace.h"

namespace mt {

using ::ReductionHook;
using ::trace_fprintf;

// Turns the parser's trace on and sends every reduction to the hook; the
// trace's text is then printed nowhere.
void trace_reductions(ReductionHook hook);

// The generated parser's own rule tables: the number of rules, and each
// rule's left-hand side and length.
int grammar_rule_count();
const char *grammar_rule_lhs(int rule);
int grammar_rule_length(int rule);

}  // namespace mt
