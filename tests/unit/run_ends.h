// A run-ending error checked in the test's own process. die() closes the
// run's files and throws RunEnded; EXPECT_RUN_ENDS runs a statement with
// standard error captured and passes when the statement ends the run with
// the status and standard error matches: a pattern is a regular expression
// found in it, as in a death test (so scan_test::literally fits too), and a
// matcher is used as it is. A statement that returns fails the check.
//
// Unlike a death test, the statement runs in this process: what it changed
// before the run ended (the images, the cursor, the node pool, the symbol
// table, the files die() closed) stays changed. A check that goes on after
// it starts again from the state it needs.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "frontend/diag.h"

namespace run_ends {

using StderrMatcher = testing::Matcher<const std::string &>;

inline StderrMatcher stderr_matcher(const char *pattern) { return testing::ContainsRegex(pattern); }
inline StderrMatcher stderr_matcher(const std::string &pattern) { return testing::ContainsRegex(pattern); }
inline StderrMatcher stderr_matcher(StderrMatcher matcher) { return matcher; }

// Runs the statement and checks how the run ended.
template <class Statement>
testing::AssertionResult ends_run(Statement &&statement, int status, const StderrMatcher &matcher) {
  testing::internal::CaptureStderr();
  std::optional<int> ended;
  try {
    statement();
  } catch (const RunEnded &end) {
    ended = end.status;
  } catch (...) {
    testing::internal::GetCapturedStderr();
    throw;
  }
  std::string err = testing::internal::GetCapturedStderr();
  if (!ended) return testing::AssertionFailure() << "the run did not end; standard error:\n" << err;
  if (*ended != status)
    return testing::AssertionFailure() << "the run ended with status " << *ended << ", not " << status
                                       << "; standard error:\n"
                                       << err;
  if (!matcher.Matches(err)) {
    std::ostringstream wanted;
    matcher.DescribeTo(&wanted);
    return testing::AssertionFailure() << "standard error\n" << err << "\nwas expected to " << wanted.str();
  }
  return testing::AssertionSuccess();
}

// Puts a variable back as it was when the keeper was made, at the end of the
// keeper's scope: a check that goes on after a statement that ended the run
// sees the variable as the statement found it, as after a death test.
template <class T>
class Keep {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  explicit Keep(T &variable) : variable_(variable), saved_(sizeof(T)) { memcpy(saved_.data(), &variable, sizeof(T)); }
  ~Keep() { memcpy(&variable_, saved_.data(), sizeof(T)); }
  Keep(const Keep &) = delete;
  Keep &operator=(const Keep &) = delete;

 private:
  T &variable_;
  std::vector<unsigned char> saved_;
};

}  // namespace run_ends

// The statement ends the run with the status, its standard error matching the
// pattern (a regular expression) or matcher.
#define EXPECT_RUN_ENDS(statement, status, pattern) \
  EXPECT_TRUE(::run_ends::ends_run([&] { statement; }, status, ::run_ends::stderr_matcher(pattern)))
