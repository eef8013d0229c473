// The trace output of the generated parsers. Each grammar is generated with
// its trace built in (off unless its debug flag is set) and prints it through
// trace_fprintf, so that a test tool can watch the rules a parser reduces
// without any output.
#pragma once
#include <cstdio>

// Called with the number of each rule the parser reduces, in the numbering
// of the grammar's own tables (rule 1 is the start rule).
using ReductionHook = void (*)(int rule);

// Sends every reduction of a parser's trace to the hook, and the trace's
// text nowhere (nullptr: the trace is printed as it stands). The generation
// turns its parser's trace on or off with it.
void set_reduction_hook(ReductionHook hook);

// The parsers' trace printer: like fprintf while no hook is installed.
[[gnu::format(printf, 2, 3)]] int trace_fprintf(FILE *stream, const char *format, ...);
