// Runs the korvelq54 that this build made as a child process, with a time
// limit, and tells a clean ending from a signal, a hang or a sanitizer report.
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/run_program.h"

namespace program_test {

// Time limit of one run: generous enough for the sanitizer build.
constexpr int kTimeLimitSeconds = 60;

inline std::filesystem::path program() { return KV_PROGRAM; }

// Runs the program in `dir` with the given arguments.
inline RunResult run_in(const std::filesystem::path &dir, const std::vector<std::string> &args) {
  return run_program(program(), args, "", dir, "", kTimeLimitSeconds);
}

// Runs `program` on `source`, written as prog.bas in a new temporary folder,
// with the switches before the file name (and a chip double's script);
// `collect` reads what it needs from the folder before the folder is removed.
inline RunResult run_on_source(const std::filesystem::path &program, const std::string &source,
                               std::vector<std::string> switches,
                               const std::function<void(const std::filesystem::path &dir)> &collect = {},
                               const std::string &chip_script = "") {
  std::filesystem::path dir = make_temp_dir();
  std::ofstream(dir / "prog.bas", std::ios::binary) << source;
  switches.push_back("prog.bas");
  RunResult result = run_program(program, switches, "", dir, chip_script, kTimeLimitSeconds);
  if (collect) collect(dir);
  std::filesystem::remove_all(dir);
  return result;
}

// The piece written so many times over.
inline std::string repeat(const std::string &piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; i++) out += piece;
  return out;
}

// What went wrong with the run itself, or empty when it ended by its own
// exit: a hang, a signal, a failed start or a sanitizer's report.
inline std::string run_fault(const RunResult &r) {
  if (r.status == -2) return "no end within the time limit";
  if (r.status < 0) return "no exit status";
  if (r.status == 127) return "the program could not be started";
  if (r.status >= 128) return "ended by signal " + std::to_string(r.status - 128);
  for (const char *mark : {"Sanitizer", "runtime error:"})
    if (r.err.find(mark) != std::string::npos) return "sanitizer report:\n" + r.err.substr(0, 4000);
  return "";
}

// Standard output before anything else: the banner.
inline std::string banner() {
  return "\nKORVEL-Q54 Compiler\nVersion 4.0\nBASIC compiler and downloader for KORVEL parts.\n"
         "Use -h for the list of switches.\n\n";
}

// Standard output of a complete -s run.
inline std::string compiled(int bytes_used) {
  return banner() + "Compiled successfully.\nMemory used = " + std::to_string(bytes_used) +
         " out of 2048 bytes.\n\n";
}

// Standard output of a run that ended with an error.
inline std::string failed() { return banner() + "\n"; }

}  // namespace program_test
