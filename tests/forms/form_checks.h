// The checks that the statement-forms tests of every generation share: the
// examples of a forms directory compiled once, the accepted ones compiling
// and the refused ones ending with their message on their line.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/examples.h"

struct Compiled {
  FormExample example;
  FormOutcome outcome;
};

// The examples of the directory (its accepted/ sources and its refused.txt),
// each compiled with the tool.
inline std::vector<Compiled> compile_examples(const std::filesystem::path &forms_dir,
                                              const std::filesystem::path &tool) {
  std::vector<FormExample> examples = load_accepted(forms_dir / "accepted");
  std::vector<FormExample> refused = load_refused(forms_dir / "refused.txt");
  examples.insert(examples.end(), refused.begin(), refused.end());
  std::vector<Compiled> result;
  for (const FormExample &e : examples) result.push_back({e, compile_example(tool, e)});
  return result;
}

// The last line of a text, final line ends left out.
inline std::string last_line(const std::string &text) {
  std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
  return trimmed.substr(trimmed.rfind('\n') + 1);
}

// Every accepted example compiles without a word on the error stream; there
// is at least one.
inline void expect_accepted_sources_compile(const std::vector<Compiled> &compiled) {
  int count = 0;
  for (const Compiled &c : compiled) {
    if (c.example.refused) continue;
    count++;
    SCOPED_TRACE(c.example.name);
    EXPECT_EQ(c.outcome.status, 0) << c.outcome.err;
    EXPECT_NE(c.outcome.out.find("Compiled successfully."), std::string::npos);
    EXPECT_EQ(c.outcome.err, "");
  }
  EXPECT_GT(count, 0);
}

// Every refused example ends with its message, reported on its last line;
// there is at least one.
inline void expect_refused_forms_on_their_line(const std::vector<Compiled> &compiled) {
  int count = 0;
  for (const Compiled &c : compiled) {
    if (!c.example.refused) continue;
    count++;
    SCOPED_TRACE(c.example.name + ": " + c.example.source);
    EXPECT_EQ(c.outcome.status, 1);
    EXPECT_EQ(last_line(c.outcome.err), "Error: " + c.example.message);
    std::string at = "line# " + std::to_string(c.example.last_line) + ",";
    EXPECT_NE(c.outcome.err.find(at), std::string::npos) << c.outcome.err;
  }
  EXPECT_GT(count, 0);
}
