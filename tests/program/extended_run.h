// korvelq74 on a source that a test makes: the run and the object file it
// wrote, read back field by field.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace extended_run {

constexpr int kProgramStart = 23;  // the bit after the program header

struct Compiled {
  RunResult result;
  std::string object;  // the .obj file, when written
};

// A run of korvelq74 on `source` (as prog.bas) with the switches before it.
inline Compiled compile(const std::string &source, std::vector<std::string> switches = {"-s", "-o"}) {
  Compiled run;
  run.result = program_test::run_on_source(KV_PROGRAM_Q74, source, std::move(switches),
                                           [&run](const std::filesystem::path &dir) {
                                             if (std::filesystem::exists(dir / "prog.obj"))
                                               run.object = read_file(dir / "prog.obj");
                                           });
  return run;
}

// Bits [from, from + width) of the object file, most significant first.
inline uint32_t field(const std::string &object, int from, int width) {
  uint32_t value = 0;
  for (int p = from; p < from + width; p++)
    value = value << 1 | ((static_cast<unsigned char>(object[static_cast<size_t>(p / 8)]) >> (7 - p % 8)) & 1u);
  return value;
}

}  // namespace extended_run
