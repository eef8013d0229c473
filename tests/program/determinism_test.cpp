// The same source compiles to the same bytes: twice in a row, and from other
// working directories with the source named by a relative or an absolute
// path. Every output file is compared, also those of runs that end with an
// error; the simulation file differs only in its "From source:" line, which
// names the source as it was typed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/case_file.h"
#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;
using program_test::run_in;

namespace {

struct Source {
  std::string name;
  std::string text;
};

// Test names and messages show a source by its name.
[[maybe_unused]] void PrintTo(const Source &s, std::ostream *os) { *os << s.name; }

// Case files whose sources between them use most statements: data, eeprom
// and table bytes, serial lists with strings, blocks, loops, labels, tasks,
// brackets, directives, simulator notes and a program reaching the tail.
const char *const kCaseSources[] = {
    "data/eeprom_image.case",
    "data/table_image.case",
    "serial/serout_hardware.case",
    "serial/serin_forms.case",
    "blocks/else_if_end_if_select_case.case",
    "loops/exits_and_conditions.case",
    "brackets/eight_levels.case",
    "tasks/tasks.case",
    "directives/conditionals_and_blocks.case",
    "flow/simulator_directives.case",
    "link/older_part_tail.case",
};

// One program that holds a bit of everything.
const char kEverything[] = R"(; a bit of everything
#define FAST
symbol LED = B.1
symbol counter = b0
eeprom (1, 2, "AB")
data 10, ("x\0y", 300)
table (7, 8, "tab")
table 100, ("A\tB")
main:
  for counter = 1 to 10 step 2
    high LED
    pause 100
    low LED
  next counter
  do while b1 < 5
    inc b1
    if b1 = 3 then exit
  loop
  select case b2
  case 1
    sertxd("one", 13, 10)
  case 2, 3
    serout B.2, N2400_4, ("two", #w1, 13)
  else
    gosub sub1
  endselect
  if b3 = 1 and b4 <> 2 then
    lett b5 = (b1 + 2) * (b3 - (b4 / 2))
  elseif b3 = 2 then
    b6 = b5 * 3 + 1
  else
    branch b7, (main, sub1, last)
  endif
  on b8 gosub sub1, sub2
  lookup b9, ("abc", 4, 5), b10
  goto main
sub1:
  readtable 100, b11, b12
  return
sub2:
  read 0, b13
  write 1, b13
  return
last:
  end
)";

// Sources that end with an error: in a statement (the simulation file is
// left part-written), in the wrap-up, at a directive's message line and in
// the scanner.
const Source kErrorSources[] = {
    {"error_in_statement",
     "eeprom (1, \"AB\")\nfor b0 = 1 to 2\n  sertxd(\"x\", b0)\nnext\npause 70000\n"},
    {"error_in_wrapup", "high B.1\ngoto nowhere\n"},
    {"error_at_directive", "#ifdef Q54\nhigh B.1\n"},
    {"error_in_scanner", "high B.1\nsertxd(\"abc)\n"},
};

std::string case_source(const std::string &relative) {
  CaseFile cf = parse_case_file(std::string(KV_E2E_CASES) + "/" + relative);
  for (const CaseSection &sec : cf.sections)
    if (sec.input && sec.name.size() > 4 && sec.name.substr(sec.name.size() - 4) == ".bas")
      return sec.content;
  throw std::runtime_error("no source in " + relative);
}

std::vector<Source> all_sources() {
  std::vector<Source> sources;
  for (const char *relative : kCaseSources) {
    std::string name = fs::path(relative).replace_extension().string();
    for (char &c : name)
      if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    sources.push_back({name, case_source(relative)});
  }
  sources.push_back({"example_blink", read_file(KV_EXAMPLES "/blink.bas")});
  sources.push_back({"everything", kEverything});
  for (const Source &s : kErrorSources) sources.push_back(s);
  return sources;
}

// Where a run stands: its working directory, the source path as typed, and
// the directory that holds the source (and so the output files).
struct Place {
  fs::path cwd;
  std::string typed;
  fs::path source_dir;
};

const char *const kOutputs[] = {".err", ".obj", ".eee", ".lst", ".sim", ".asm", ".kvb"};

struct Outcome {
  RunResult run;
  std::map<std::string, std::string> files;  // extension -> bytes; absent files left out
};

// The simulation file names the source as typed; that line alone is put in
// a form that does not depend on the path.
std::string without_source_line(std::string sim, const std::string &typed) {
  std::string line = "\n#REM\tFrom source: " + typed + "\n";
  size_t at = sim.find(line);
  EXPECT_NE(at, std::string::npos) << "no source line naming " << typed;
  if (at != std::string::npos) sim.replace(at, line.size(), "\n#REM\tFrom source: (path)\n");
  return sim;
}

Outcome compile_at(const Place &place, const std::vector<std::string> &switches) {
  for (const char *ext : kOutputs) fs::remove(place.source_dir / (std::string("prog") + ext));
  std::vector<std::string> args = switches;
  args.push_back(place.typed);
  Outcome o{run_in(place.cwd, args), {}};
  EXPECT_EQ(run_fault(o.run), "") << "at " << place.typed;
  EXPECT_FALSE(fs::exists(place.source_dir / "prog.ba~")) << "working copy left behind";
  for (const char *ext : kOutputs) {
    fs::path p = place.source_dir / (std::string("prog") + ext);
    if (!fs::exists(p)) continue;
    std::string bytes = read_file(p);
    if (std::string(ext) == ".sim" || std::string(ext) == ".asm")
      bytes = without_source_line(bytes, place.typed);
    o.files[ext] = bytes;
  }
  return o;
}

void expect_same(const Outcome &want, const Outcome &got, const std::string &where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(got.run.status, want.run.status);
  EXPECT_EQ(got.run.out, want.run.out);
  EXPECT_EQ(got.run.err, want.run.err);
  for (const auto &[ext, bytes] : want.files) {
    auto it = got.files.find(ext);
    ASSERT_NE(it, got.files.end()) << ext << " missing";
    EXPECT_TRUE(it->second == bytes)
        << ext << " differs (" << it->second.size() << " bytes, want " << bytes.size() << ")";
  }
  EXPECT_EQ(got.files.size(), want.files.size());
}

class Determinism : public testing::TestWithParam<Source> {};

TEST_P(Determinism, SameBytesFromEveryPlace) {
  const Source &source = GetParam();
  fs::path root = fs::canonical(make_temp_dir());
  for (const char *d : {"a", "b/x", "c", "d/e"}) fs::create_directories(root / d);
  const std::vector<Place> places = {
      {root / "a", "prog.bas", root / "a"},
      {root / "a", "prog.bas", root / "a"},
      {root / "b", (root / "c" / "prog.bas").string(), root / "c"},
      {root / "b" / "x", "../../d/e/prog.bas", root / "d" / "e"},
  };
  for (const Place &p : places)
    std::ofstream(p.source_dir / "prog.bas", std::ios::binary) << source.text;

  const std::vector<std::vector<std::string>> switch_sets = {
      {"-s", "-o", "-l", "-m", "-b"},
      {"-s", "-o", "-l", "-a", "-b"},
  };
  for (const auto &switches : switch_sets) {
    Outcome first = compile_at(places[0], switches);
    // Every requested file is made, also by a run that ends with an error.
    EXPECT_EQ(first.files.size(), 6u) << "status " << first.run.status << "\n" << first.run.err;
    for (size_t i = 1; i < places.size(); i++) {
      // The C library fills fresh heap memory with a pattern in the later
      // runs, so a byte written from memory never set would differ.
      setenv("MALLOC_PERTURB_", "165", 1);
      Outcome again = compile_at(places[i], switches);
      unsetenv("MALLOC_PERTURB_");
      expect_same(first, again,
                  switches[3] + " run " + std::to_string(i) + " at " + places[i].typed);
    }
  }
  fs::remove_all(root);
}

std::string source_name(const testing::TestParamInfo<Source> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sources, Determinism, testing::ValuesIn(all_sources()), source_name);

// The error sources do end with an error, so the comparison above covers
// the error report file's text as well.
TEST(DeterminismSources, ErrorSourcesFail) {
  fs::path dir = make_temp_dir();
  for (const Source &s : kErrorSources) {
    std::ofstream(dir / "prog.bas", std::ios::binary) << s.text;
    RunResult r = run_in(dir, {"-s", "prog.bas"});
    EXPECT_EQ(r.status, 1) << s.name;
    EXPECT_NE(read_file(dir / "prog.err").find("Error: "), std::string::npos) << s.name;
  }
  fs::remove_all(dir);
}

}  // namespace
