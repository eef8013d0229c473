// korvelq33 as a child process on sources made here: programs at and beyond
// the end of the 256-byte image, far too long ones, and an error report file
// that cannot be created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

namespace {

using program_test::repeat;

RunResult run_q33(const fs::path &dir, const std::vector<std::string> &args) {
  return run_program(KV_LEGACY_PROGRAM, args, "", dir, "", program_test::kTimeLimitSeconds);
}

std::string banner() {
  return "\nKORVEL-Q33 Compiler\nVersion 4.0\nBASIC compiler and downloader for KORVEL parts.\n"
         "Use -h for the list of switches.\n\n";
}

std::string compiled(int used) {
  return banner() + "Compiled successfully.\nMemory used = " + std::to_string(used) + " out of 256 bytes.\n\n";
}

const std::string kOneByteOver =
    "Error: Memory full - 1 bytes over. Reduce program length by 1 bytes or upgrade to alternate "
    "KORVEL chip with more memory.\n";

struct LengthCase {
  const char *name;
  std::string source;
  int status;
  std::string out;      // standard output, exactly
  std::string err_end;  // the end of standard error
};

[[maybe_unused]] void PrintTo(const LengthCase &c, std::ostream *os) { *os << c.name; }

class LegacyLength : public testing::TestWithParam<LengthCase> {};

// Each end is 5 bits after the 19-bit header, each stop 16; the automatic end
// adds 5 more. 404 ends fill the image to bit 2044; 405 reach byte 256.
// 3 stops and 395 ends end at bit 2046 (the last bit of the image is bit
// 2047); 4 stops and 392 ends end exactly at bit 2047, so that the whole
// bytes (256) no longer fit the 8-bit length field: refused as one byte over.
std::string on_gosub_labels(int labels) {
  std::string line = "on b0 gosub x";
  for (int i = 1; i < labels; i++) line += ", x";
  return "x: return\n" + line + "\n";
}

// One statement high 1, 1, ...: each further pin is one more command of 9
// bits, compiled as soon as it is read, while the list waits on the parser's
// stack for its end (three entries a pin).
std::string high_list(int pins) {
  std::string line = "high 1";
  for (int i = 1; i < pins; i++) line += ", 1";
  return line + "\n";
}

std::string over(int bytes) {
  return "Error: Memory full - " + std::to_string(bytes) + " bytes over. Reduce program length by " +
         std::to_string(bytes) + " bytes or upgrade to alternate KORVEL chip with more memory.\n";
}

const LengthCase kLengthCases[] = {
    {"ends_404", repeat("end\n", 404), 0, compiled(256), ""},
    {"ends_405", repeat("end\n", 405), 1, banner() + "\n", kOneByteOver},
    {"ends_10300", repeat("end\n", 10300), 1, banner() + "\n",
     "line# 0, col# 0 \n\nError: Memory full - program far too long!\n"},
    {"last_bit_free", repeat("stop\n", 3) + repeat("end\n", 395), 0, compiled(256), ""},
    {"length_field_full", repeat("stop\n", 4) + repeat("end\n", 392), 1, banner() + "\n", kOneByteOver},
    // Records without a fixed bound: 150 setint statements (13 bits each);
    // an on ... gosub of 300 labels: after the header, a return and the
    // leading goto (40 bits), 300 gosubs of 20 bits, the branch (5 + 7 +
    // 11 + 299 x 12 + 1 bits), the end and the two tables (27 bits): 9679
    // bits, byte 1209; and 1001 forward label references (gotos of 16 bits).
    {"setint_150", repeat("setint 1, 1\n", 150) + "interrupt: return\n", 0, compiled(249), ""},
    {"on_gosub_300_labels", on_gosub_labels(300), 1, banner() + "\n", over(9679 / 8 - 255)},
    {"forward_labels_1001", repeat("goto x\n", 1001) + "x:\n", 1, banner() + "\n", over(16040 / 8 - 255)},
    // 200 pins: 1800 bits after the header, 227 bytes that are not zero. 4,000
    // pins outgrow the parser's stack of 10,000 entries.
    {"high_list_200_pins", high_list(200), 0, compiled(227), ""},
    {"high_list_4000_pins", high_list(4000), 1, banner() + "\n", "\nError: memory exhausted\n"},
};

}  // namespace

TEST_P(LegacyLength, EndsAsTheImageAllows) {
  const LengthCase &c = GetParam();
  RunResult r = program_test::run_on_source(KV_LEGACY_PROGRAM, c.source, {"-s"});
  ASSERT_EQ(program_test::run_fault(r), "");
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, c.out);
  EXPECT_TRUE(r.err.ends_with(c.err_end)) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Programs, LegacyLength, testing::ValuesIn(kLengthCases),
                         [](const testing::TestParamInfo<LengthCase> &info) { return info.param.name; });

// The error report file's place is taken by a directory: the message names
// the source path, and nothing else is made.
TEST(LegacyDriver, ErrorFileThatCannotBeCreated) {
  fs::path dir = make_temp_dir();
  std::ofstream(dir / "x.bas") << "end\n";
  fs::create_directory(dir / "x.err");
  RunResult r = run_q33(dir, {"-s", "x.bas"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Can't create log file  x.bas!");
  EXPECT_FALSE(fs::exists(dir / "x.ba~"));
  fs::remove_all(dir);
}
