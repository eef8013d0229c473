// Stand-ins for statement routines that a chip's build has not got yet: a
// chip points an entry of its action table at one, and a program that
// reaches the statement ends with an internal error that names it, so that
// no program is compiled with the master's bits where the chip's differ.
// Each generation makes its stand-ins with its own action signatures from
// these two pieces.
#pragma once
#include <cstddef>

// Ends the run: the statement is not built yet.
[[noreturn]] void not_built(const char *statement);

// A statement's name as a template argument.
template <size_t N>
struct StatementName {
  char text[N];
  constexpr StatementName(const char (&name)[N]) {
    for (size_t i = 0; i < N; i++) text[i] = name[i];
  }
};
