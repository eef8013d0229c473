// A legacy chip's program on one statement under test: the run with the
// simulation file, whether a line of it was written, and the checks of a
// refused and of a compiled statement.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace statement_run {

struct Compiled {
  RunResult result;
  std::string sim;  // empty when the run wrote none
};

// A run of `program` on `source` with a simulation file.
inline Compiled compile_source(const std::filesystem::path &program, const std::string &source) {
  Compiled run;
  run.result = program_test::run_on_source(program, source, {"-s", "-m"}, [&run](const std::filesystem::path &dir) {
    if (std::filesystem::exists(dir / "prog.sim")) run.sim = read_file(dir / "prog.sim");
  });
  return run;
}

// The statement under test on line 1 (counted from 0), after a label line,
// and the lines `after` it.
inline Compiled compile_statement(const std::filesystem::path &program, const std::string &statement,
                                  const std::string &after = "") {
  return compile_source(program, "lab:\n" + statement + "\n" + after);
}

// Whether the simulation file holds a line of the source's line `line`.
inline bool has_line(const std::string &sim, int line) {
  return sim.find("\n" + std::to_string(line) + "\t") != std::string::npos;
}

// The source line of a statement's last line, the statement on line 1.
inline int last_line(const char *statement) {
  return 1 + static_cast<int>(std::count(statement, statement + strlen(statement), '\n'));
}

// The run ended by its own exit with status 1, its message holding `error`
// after "Error: ".
inline void expect_refused(const Compiled &run, const std::string &error) {
  ASSERT_EQ(program_test::run_fault(run.result), "");
  EXPECT_EQ(run.result.status, 1);
  EXPECT_NE(run.result.err.find("Error: " + error), std::string::npos) << run.result.err;
}

// A statement refused with its message; whether the simulation line of its
// last source line was written before the refusal.
struct RefusedForm {
  const char *statement;
  const char *message;
  bool line_written;
};

// The run of a refused form: refused with its message (and a line end), and
// its simulation line written or not as the form says.
inline void expect_refused_form(const Compiled &run, const RefusedForm &form) {
  expect_refused(run, std::string(form.message) + "\n");
  EXPECT_EQ(has_line(run.sim, last_line(form.statement)), form.line_written) << run.sim;
}

// The run compiled the statement on line 1 and wrote its line.
inline void expect_compiled(const Compiled &run) {
  ASSERT_EQ(program_test::run_fault(run.result), "");
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_TRUE(has_line(run.sim, 1)) << run.sim;
}

}  // namespace statement_run
