// The record of the grammar rules a compilation reduces, for the tools of
// the statement-forms tests: every rule the parser's trace reports is kept,
// and when the run ends, however it ends (every compilation ends through
// exit()), the numbers are written to a file, ascending, one a line, in the
// numbering of the grammar's tables (rule 1 is the start rule). The file is
// written even when the compilation is refused.
#pragma once
#include "frontend/parse_trace.h"

// Starts the record for the file at `path`; returns the hook that the
// generation's trace_reductions takes.
ReductionHook record_reductions_to(const char *path);

// The main of a forms tool: TOOL RULES ARGS... compiles exactly as PROGRAM
// ARGS... does (same output, files and exit status) through `compile`, the
// rules that `trace` reports recorded into RULES. Without RULES it shows its
// usage and returns 2.
int record_and_compile(int argc, char **argv, const char *tool, const char *program,
                       void (*trace)(ReductionHook), void (*compile)(int argc, char **argv));
