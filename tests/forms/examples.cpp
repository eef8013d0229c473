#include "tests/forms/examples.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/e2e/run_program.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

namespace {

int count_lines(const std::string &text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::set<int> read_rules(const fs::path &path) {
  std::ifstream in(path);
  std::set<int> rules;
  for (int rule; in >> rule;) rules.insert(rule);
  return rules;
}

}  // namespace

std::vector<FormExample> load_accepted(const fs::path &dir) {
  std::vector<fs::path> paths;
  for (const auto &entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".bas") paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  std::vector<FormExample> examples;
  for (const auto &path : paths) {
    FormExample e;
    e.name = path.filename().string();
    e.source = read_file(path);
    e.last_line = count_lines(e.source);
    examples.push_back(e);
  }
  return examples;
}

std::vector<FormExample> load_refused(const fs::path &table) {
  std::ifstream in(table);
  if (!in) throw std::runtime_error("cannot read " + table.string());
  std::vector<FormExample> examples;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    number++;
    if (line.empty() || line[0] == ';') continue;
    if (line.rfind("=== ", 0) == 0) {
      FormExample e;
      e.name = table.filename().string() + ":" + std::to_string(number);
      e.refused = true;
      e.message = line.substr(4);
      examples.push_back(e);
    } else if (examples.empty()) {
      throw std::runtime_error(table.string() + ": source before the first ===");
    } else {
      examples.back().source += line + "\n";
      examples.back().last_line++;
    }
  }
  return examples;
}

FormOutcome compile_example(const fs::path &tool, const FormExample &example) {
  fs::path dir = make_temp_dir();
  RunResult run = run_program(tool, {"rules.txt", "-s", "p.bas"}, "", dir, "", 60, {{"p.bas", example.source}});
  FormOutcome outcome;
  outcome.status = run.status;
  outcome.out = run.out;
  outcome.err = run.err;
  outcome.rules = read_rules(dir / "rules.txt");
  fs::remove_all(dir);
  return outcome;
}
