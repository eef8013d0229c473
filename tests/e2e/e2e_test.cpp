// Runs every case file under tests/e2e/cases in a fresh temporary directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/case_file.h"
#include "tests/e2e/run_program.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;

namespace {

// Case files named on the command line, or all of them.
std::vector<std::string> chosen_cases;

// Files named on the command line replace the scan. Sorting the found ".case" files keeps test
// order and names independent of directory order.
std::vector<std::string> all_cases() {
  if (!chosen_cases.empty()) return chosen_cases;
  std::vector<std::string> paths;
  for (const auto &entry : fs::recursive_directory_iterator(KV_E2E_CASES))
    if (entry.is_regular_file() && entry.path().extension() == ".case")
      paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Writes each byte as "xx ", so a failed comparison shows the files byte by byte.
std::string hex_of(const std::string &bytes, size_t limit) {
  std::ostringstream s;
  for (size_t i = 0; i < bytes.size() && i < limit; i++) {
    char buf[4];
    snprintf(buf, sizeof buf, "%02x ", static_cast<unsigned char>(bytes[i]));
    s << buf;
  }
  return s.str();
}

// sec is taken by value so the {port} substitution leaves the parsed case untouched. ASSERT_TRUE
// ends only this check when the file is missing.
void check_output(CaseSection sec, const std::string &actual, bool exists, const std::string &port) {
  sec.content = with_port(sec.content, port);
  SCOPED_TRACE("section " + sec.name);
  if (sec.absent) {
    EXPECT_FALSE(exists) << sec.name << " should not exist";
    return;
  }
  ASSERT_TRUE(exists) << sec.name << " was not created";
  if (sec.size >= 0) {
    EXPECT_EQ(static_cast<long>(actual.size()), sec.size);
  }
  if (sec.hex || sec.hexprefix) {
    std::vector<unsigned char> want = parse_hex(sec.content);
    std::string want_bytes(want.begin(), want.end());
    // Clamping at keeps substr from throwing on a short file; the shorter result then fails the
    // comparison.
    size_t at = std::min(static_cast<size_t>(sec.at), actual.size());
    // hex compares the whole file; hexprefix compares only as many bytes as expected, starting at
    // at.
    std::string got = sec.hex ? actual : actual.substr(at, want_bytes.size());
    EXPECT_EQ(hex_of(got, got.size()), hex_of(want_bytes, want_bytes.size()));
    return;
  }
  // A section with only size= has nothing more to compare.
  if (sec.size >= 0 && sec.content.empty()) return;
  if (sec.contains) {
    EXPECT_NE(actual.find(sec.content), std::string::npos)
        << "expected to contain:\n" << sec.content << "\nactual:\n" << actual;
  } else {
    EXPECT_EQ(actual, sec.content);
  }
}

class E2E : public testing::TestWithParam<std::string> {};

// Writes the input sections into a fresh directory and runs the program with a 60-second limit.
// Each remaining section is then checked against stdout, stderr, the chip double's data or a file
// of that name.
TEST_P(E2E, Case) {
  CaseFile cf = parse_case_file(GetParam());
  fs::path dir = make_temp_dir();
  InputFiles inputs;
  for (const auto &sec : cf.sections)
    if (sec.input) inputs.emplace_back(sec.name, sec.content);
  RunResult r = run_program(fs::path(KV_PROGRAMS_DIR) / cf.program, cf.args, cf.stdin_text,
                            dir, cf.chip_script, 60, inputs);
  EXPECT_EQ(r.status, cf.status) << "stdout:\n" << r.out << "\nstderr:\n" << r.err;
  for (const auto &sec : cf.sections) {
    if (sec.input) continue;
    if (sec.name == "stdout") check_output(sec, r.out, true, r.port);
    else if (sec.name == "stderr") check_output(sec, r.err, true, r.port);
    else if (sec.name == "chip") check_output(sec, r.chip_received, true, r.port);
    else if (sec.name == "chip-settings") check_output(sec, r.chip_settings, true, r.port);
    else check_output(sec, read_file(dir / sec.name), fs::exists(dir / sec.name), r.port);
  }
  fs::remove_all(dir);
}

std::string case_name(const testing::TestParamInfo<std::string> &info) {
  // The case path, relative and without extension, with each non-alphanumeric character turned
  // into '_': "io/read.case" becomes "io_read".
  std::string rel = fs::relative(info.param, KV_E2E_CASES).replace_extension().string();
  for (char &c : rel)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return rel;
}

INSTANTIATE_TEST_SUITE_P(Cases, E2E, testing::ValuesIn(all_cases()), case_name);

}  // namespace

int main(int argc, char **argv) {
  std::vector<char *> rest;
  for (int i = 0; i < argc; i++) {
    std::string arg = argv[i];
    // Arguments after the program name that end in ".case" become the chosen cases and are kept
    // from InitGoogleTest; all other arguments pass through.
    if (i > 0 && arg.size() > 5 && arg.compare(arg.size() - 5, 5, ".case") == 0)
      chosen_cases.push_back(arg);
    else
      rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  testing::InitGoogleTest(&count, rest.data());
  return RUN_ALL_TESTS();
}
