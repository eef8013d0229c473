// Diagnostics and the exit routine.
#pragma once
#include <new>
#include <string>

struct node;

// The end of the run, thrown by die() once its files are closed: it unwinds
// to the program's top level, which exits with `status`. (A test catches it
// to check a run-ending error in its own process.)
struct RunEnded {
  int status;
};

// Ends the run as a failed allocation does: "Can't malloc any more memory
// (PURPOSE)!" with the system error, then the exit routine with status 1.
// `purpose` says where the memory ran out.
[[noreturn]] void out_of_memory(const char *purpose);

// Runs `body`; an allocation that fails in it (a standard container's
// std::bad_alloc) ends the run with `purpose` named as where.
template <class Body>
decltype(auto) allocating(const char *purpose, Body &&body) {
  try {
    return body();
  } catch (const std::bad_alloc &) {
    out_of_memory(purpose);
  }
}

// Runs `body` as a program's top level: the status of the run-ending error
// that ends it, else 0. An allocation that fails outside any narrower
// `allocating` ends the run as "run".
template <class Body>
int status_of_run(Body &&body) {
  try {
    allocating("run", body);
  } catch (const RunEnded &ended) {
    return ended.status;
  }
  return 0;
}

// Sets memory aside at the start of a run, which out_of_memory gives back so
// that its report can be written when nothing else is left.
void keep_report_reserve();

[[gnu::format(printf, 1, 2)]] void err(const char *format, ...);
[[noreturn, gnu::format(printf, 2, 3)]] void nerr(node *n, const char *format, ...);
[[noreturn]] void yyerror(const char *message);
// The exit routine: closes the run's files, puts back what the run changed
// outside itself (the signal clean-ups: the port; the working copy, removed),
// flushes standard output and throws RunEnded{status}.
[[noreturn]] void die(int status);

// "$%02X" for a token code, the empty text for 0.
const char *tok_name(int code);
// Rendering of one input byte for "Illegal character: (%s)\n".
const char *prtable_char(int ch);

// Reports an unpositioned error with the system error number cleared first,
// then ends the run: for conditions that are not system-call failures.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char *format, ...);
