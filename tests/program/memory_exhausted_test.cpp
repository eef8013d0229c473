// A run whose memory runs out: under an address-space limit, each
// generation's master ends with "Can't malloc any more memory (WHERE)!" and
// status 1 through its exit routine (files closed, the working copy
// removed), or compiles when the source fits; never an abort. A report that
// runs out of memory while it is printed ends with that message.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *kMallocFailed = "Can't malloc any more memory (";

enum class Source { kLongComment, kManySymbols, kLongSymbolName };

struct MemoryCase {
  const char *name;
  const char *program;
  Source source;
  int limit_kb;  // the address space the run may take (ulimit -v)
};

void PrintTo(const MemoryCase &c, std::ostream *out) { *out << c.name; }

// The source: a comment line of 50 million characters; 300,000 symbol
// definitions; or a name of 30 million characters, refused as too long,
// whose caret line the report then builds.
std::string source_of(const MemoryCase &c) {
  std::ostringstream out;
  const std::string pin = c.program == std::string(KV_LEGACY_PROGRAM) ? "1" : "B.1";
  switch (c.source) {
    case Source::kLongComment:
      out << "high " << pin << "\n'" << std::string(50'000'000, 'c') << "\nlow " << pin << "\n";
      break;
    case Source::kManySymbols:
      for (int i = 0; i < 300'000; i++) out << "symbol s" << i << " = " << i % 200 << "\n";
      break;
    case Source::kLongSymbolName:
      out << "high " << pin << "\nsymbol " << std::string(30'000'000, 'q') << " = b1\n";
      break;
  }
  return out.str();
}

struct Outcome {
  RunResult run;
  bool working_copy_left = false;
  std::string error_file;
};

// Runs `program -s prog.bas` through the shell, which limits the address
// space first.
Outcome run_limited(const MemoryCase &c) {
  std::string script = "ulimit -v " + std::to_string(c.limit_kb) + " && exec \"$0\" -s \"$1\"";
  Outcome o;
  o.run = program_test::run_on_source("/bin/sh", source_of(c), {"-c", script, c.program}, [&](const fs::path &dir) {
    o.working_copy_left = fs::exists(dir / "prog.ba~");
    o.error_file = read_file(dir / "prog.err");
  });
  return o;
}

// The message of the last report on standard error or in the error report
// file: what follows its last "Error: ".
std::string last_error(const std::string &text) {
  const std::string mark = "Error: ";
  size_t at = text.rfind(mark);
  return at == std::string::npos ? "" : text.substr(at + mark.size());
}

class MemoryExhausted : public testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryExhausted, EndsWithItsReport) {
  if (KV_PROGRAMS_SANITIZED) GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
  const MemoryCase &c = GetParam();
  Outcome o = run_limited(c);
  const std::string tail = o.run.err.substr(o.run.err.size() > 2000 ? o.run.err.size() - 2000 : 0);
  ASSERT_TRUE(o.run.status == 0 || o.run.status == 1) << "status " << o.run.status << "\n" << tail;
  EXPECT_EQ(o.run.err.find("terminate"), std::string::npos) << tail;
  EXPECT_FALSE(o.working_copy_left);
  if (o.run.status == 0) return;  // it fits
  // The run's one error is the failed allocation, on standard error and in
  // the error report file alike, and the report of it is whole.
  std::string report = last_error(o.run.err);
  EXPECT_TRUE(report.starts_with(kMallocFailed)) << tail;
  EXPECT_TRUE(report.ends_with(")!\n (err=12: Cannot allocate memory)\n")) << tail;
  EXPECT_EQ(last_error(o.error_file), report);
  if (c.source == Source::kLongSymbolName) {
    EXPECT_EQ(report, std::string(kMallocFailed) + "error report)!\n (err=12: Cannot allocate memory)\n");
    EXPECT_NE(o.run.err.find(" = b1\n"), std::string::npos) << "the source line was echoed first";
  }
}

const MemoryCase kCases[] = {
    {"MultitaskingLongComment", KV_PROGRAM, Source::kLongComment, 40'000},
    {"MultitaskingManySymbols", KV_PROGRAM, Source::kManySymbols, 40'000},
    {"MultitaskingLongSymbolName", KV_PROGRAM, Source::kLongSymbolName, 80'000},
    {"ExtendedLongComment", KV_PROGRAM_Q74, Source::kLongComment, 40'000},
    {"ExtendedManySymbols", KV_PROGRAM_Q74, Source::kManySymbols, 40'000},
    {"ExtendedLongSymbolName", KV_PROGRAM_Q74, Source::kLongSymbolName, 80'000},
    {"LegacyLongComment", KV_LEGACY_PROGRAM, Source::kLongComment, 40'000},
    {"LegacyManySymbols", KV_LEGACY_PROGRAM, Source::kManySymbols, 40'000},
    {"LegacyLongSymbolName", KV_LEGACY_PROGRAM, Source::kLongSymbolName, 80'000},
};

INSTANTIATE_TEST_SUITE_P(Runs, MemoryExhausted, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MemoryCase> &info) { return info.param.name; });

}  // namespace
