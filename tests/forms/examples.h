// The examples of the statement-forms test: sources that must compile, and
// sources whose compilation must end with a named refusal; each is compiled
// by the kv_forms tool, which records the grammar rules the parser reduced.
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct FormExample {
  std::string name;     // where the example comes from, for messages
  std::string source;   // the whole source, each line ending in '\n'
  int last_line = 0;    // the number of the source's last line (from 1)
  bool refused = false;
  std::string message;  // for a refused example: the text after "Error: "
};

struct FormOutcome {
  int status = -1;
  std::string out;
  std::string err;
  std::set<int> rules;  // the rules reduced, numbered as the parser's tables
};

// Every *.bas file of a directory, in name order, as examples that compile.
std::vector<FormExample> load_accepted(const std::filesystem::path &dir);

// The table of refused forms: lines starting with ';' and empty lines are
// left out; a line "=== MESSAGE" starts an example refused with MESSAGE,
// whose source is the lines up to the next "===".
std::vector<FormExample> load_refused(const std::filesystem::path &table);

// Compiles the example with the tool in a fresh directory (korvelq54 -s).
FormOutcome compile_example(const std::filesystem::path &tool, const FormExample &example);
