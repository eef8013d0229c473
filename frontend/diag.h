// Diagnostics and the exit routine.
#pragma once
#include <string>

struct node;

// The end of the run, thrown by die() once its files are closed: it unwinds
// to the program's top level, which exits with `status`. (A test catches it
// to check a run-ending error in its own process.)
struct RunEnded {
  int status;
};

// Runs `body` as a program's top level: the status of the run-ending error
// that ends it, else 0.
template <class Body>
int status_of_run(Body &&body) {
  try {
    body();
  } catch (const RunEnded &ended) {
    return ended.status;
  }
  return 0;
}

[[gnu::format(printf, 1, 2)]] void err(const char *format, ...);
[[noreturn, gnu::format(printf, 2, 3)]] void nerr(node *n, const char *format, ...);
[[noreturn]] void yyerror(const char *message);
// The exit routine: closes the run's files, removes the working copy,
// flushes standard output and throws RunEnded{status}.
[[noreturn]] void die(int status);

// "$%02X" for a token code, the empty text for 0.
const char *tok_name(int code);
// Rendering of one input byte for "Illegal character: (%s)\n".
const char *prtable_char(int ch);

// Reports an unpositioned error with the system error number cleared first,
// then ends the run: for conditions that are not system-call failures.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char *format, ...);
