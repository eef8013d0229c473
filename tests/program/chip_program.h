// A chip's program (built beside korvelq74) on a source that a test makes:
// the run and the files it wrote, the simulation file's statement lines, and
// the check of a run that a refusal ends.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace chip_program {

// Every program is built beside korvelq74.
inline std::filesystem::path path(const char *name) {
  return std::filesystem::path(KV_PROGRAM_Q74).parent_path() / name;
}

struct Compiled {
  RunResult result;
  std::string object;  // prog.obj
  std::string sim;     // prog.sim (compile_statements: its statement lines)
  std::string eeprom;  // prog.eee
  std::string lst;     // prog.lst
};

// A run of `program` on `source` (as prog.bas) with the switches before it;
// each file is empty when the run did not write it.
inline Compiled compile(const std::filesystem::path &program, const std::string &source,
                        std::vector<std::string> switches = {"-s", "-m", "-o"}) {
  Compiled run;
  run.result = program_test::run_on_source(program, source, std::move(switches),
                                           [&run](const std::filesystem::path &dir) {
                                             run.object = read_file(dir / "prog.obj");
                                             run.sim = read_file(dir / "prog.sim");
                                             run.eeprom = read_file(dir / "prog.eee");
                                             run.lst = read_file(dir / "prog.lst");
                                           });
  return run;
}

// The statement lines of a simulation file: every line but the header's
// ("#REM ...") and the empty ones, each after its line break, tabs as '|'.
inline std::string statement_lines(const std::string &sim) {
  std::string out;
  std::istringstream lines(sim);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.rfind("#REM", 0) != 0) out += "\n" + line;
  for (char &c : out)
    if (c == '\t') c = '|';
  return out;
}

// compile() with the simulation file's statement lines.
inline Compiled compile_statements(const std::filesystem::path &program, const std::string &source,
                                   std::vector<std::string> switches = {"-s", "-m", "-o"}) {
  Compiled run = compile(program, source, std::move(switches));
  run.sim = statement_lines(run.sim);
  return run;
}

// A refused form: the message, the position where the run ends, and the
// simulation file's statement lines by then.
struct Refused {
  const char *source;
  const char *position;  // "line# L, col# C"
  const char *message;
  const char *sim;
};

// The run ended by its own exit with status 1, the refusal's message after
// the position ("line# L, col# C").
inline void expect_refused(const RunResult &result, const char *position, const char *message) {
  ASSERT_EQ(program_test::run_fault(result), "");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(std::string(position) + "\n\nError: " + message + "\n"), std::string::npos)
      << result.err;
}

}  // namespace chip_program
