// The checks that the statement-forms tests of every generation share: the
// examples of a forms directory compiled once, the accepted ones compiling,
// the refused ones ending with their message on their line, and the rules
// the examples reduce against the grammar's rules.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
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

// The rules that the examples reduce, all together.
inline std::set<int> reduced_rules(const std::vector<Compiled> &compiled) {
  std::set<int> reduced;
  for (const Compiled &c : compiled) reduced.insert(c.outcome.rules.begin(), c.outcome.rules.end());
  return reduced;
}

// A rule that no source reduces: `refused_at` is the rule whose refusal ends
// every statement that would reach it, with its message; 0 where no source
// reaches the rule.
struct Unreduced {
  int rule;
  const char *lhs;
  int refused_at;
  const char *message;
};

// Every rule of the grammar (by number, with its text for the report) is
// reduced by some example, except the listed ones, which none may reduce (a
// listed rule that is reduced has been mended: drop it).
inline void expect_reduced_but_listed(const std::vector<Compiled> &compiled, const std::map<int, std::string> &rules,
                                      std::span<const Unreduced> unreduced) {
  std::set<int> reduced = reduced_rules(compiled);
  std::set<int> listed;
  for (const Unreduced &u : unreduced) listed.insert(u.rule);
  for (const auto &[rule, text] : rules) {
    bool is_listed = listed.count(rule) > 0;
    EXPECT_NE(reduced.count(rule) > 0, is_listed)
        << "rule " << rule << " " << text
        << (is_listed ? " is listed as unreduced but was reduced" : " was never reduced");
  }
  EXPECT_EQ(reduced.size() + listed.size(), rules.size());
}

// Some example reaches the refusing rule, and every example that reaches it
// ends with its refusal.
inline void expect_reaching_examples_refused(const std::vector<Compiled> &compiled, int refused_at,
                                             const char *message) {
  int reaching = 0;
  for (const Compiled &c : compiled) {
    if (!c.outcome.rules.count(refused_at)) continue;
    reaching++;
    SCOPED_TRACE(c.example.name);
    EXPECT_TRUE(c.example.refused);
    EXPECT_EQ(last_line(c.outcome.err), std::string("Error: ") + message);
  }
  EXPECT_GT(reaching, 0) << "no example reaches rule " << refused_at;
}
