// The parser's trace output. The grammar is generated with its trace built
// in (off unless mt_debug is set) and prints it through trace_fprintf, so a
// test tool can watch the rules the parser reduces without any output.
#pragma once
#include <cstdio>

namespace mt {

// Called with the number of each rule the parser reduces, in the numbering
// of the grammar's own tables (rule 1 is the start rule).
using ReductionHook = void (*)(int rule);

// Turns the parser's trace on and sends every reduction to the hook; the
// trace's text is then printed nowhere.
void trace_reductions(ReductionHook hook);

// The parser's trace printer: like fprintf while no hook is installed.
[[gnu::format(printf, 2, 3)]] int trace_fprintf(FILE *stream, const char *format, ...);

// The generated parser's own rule tables: the number of rules, and each
// rule's left-hand side and length.
int grammar_rule_count();
const char *grammar_rule_lhs(int rule);
int grammar_rule_length(int rule);

}  // namespace mt
