// Runs a built program in a directory, feeding standard input and collecting
// its outputs; optionally with a chip double on a pseudo-terminal.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
  int status = -1;           // exit status, or 128 + signal
  std::string out;
  std::string err;
  std::string chip_received; // bytes the chip double received
  std::string chip_settings; // its record of the port settings
  std::string chip_timing;   // its record of paced echoes and of the port held
  std::string port;          // the chip double's port, when one ran
};

// "{port}" in a text replaced by the chip double's port.
std::string with_port(std::string text, const std::string &port);

// Input files written into the run's directory just before the program
// starts, with {port} replaced.
using InputFiles = std::vector<std::pair<std::string, std::string>>;

std::filesystem::path make_temp_dir();

RunResult run_program(const std::filesystem::path &program, const std::vector<std::string> &args,
                      const std::string &stdin_text, const std::filesystem::path &dir,
                      const std::string &chip_script, int timeout_seconds = 60,
                      const InputFiles &inputs = {});
