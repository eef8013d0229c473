// korvelq51 on programs too long for a case file: the program tail in the
// data bytes (eeprom file, binary file and download), the data download
// forced on by the tail, data statements against the tail byte by byte, and
// the end tables under the program's own limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;

using program_test::repeat;

namespace {

constexpr size_t kHeaderBytes = 256;
constexpr size_t kImageBytes = 4096;

// 650 pauses: the program reaches into its last 256 bytes.
std::string long_program() { return repeat("pause 1000\n", 650); }

struct Compiled {
  RunResult result;
  std::string eeprom;  // the .eee file, when written
  std::string binary;  // the .kvb file, when written
};

Compiled compile(const fs::path &program, const std::string &source, std::vector<std::string> switches,
                 const std::string &chip_script = "") {
  Compiled run;
  auto collect = [&run](const fs::path &dir) {
    if (fs::exists(dir / "prog.eee")) run.eeprom = read_file(dir / "prog.eee");
    if (fs::exists(dir / "prog.kvb")) run.binary = read_file(dir / "prog.kvb");
  };
  run.result = program_test::run_on_source(program, source, std::move(switches), collect, chip_script);
  return run;
}

Compiled q51(const std::string &source, std::vector<std::string> switches, const std::string &chip = "") {
  return compile(KV_PROGRAM_Q51, source, std::move(switches), chip);
}

unsigned byte_at(const std::string &bytes, size_t i) { return static_cast<unsigned char>(bytes.at(i)); }

std::string last_line(const std::string &text) {
  size_t end = text.find_last_not_of('\n');
  size_t start = text.rfind('\n', end);
  return text.substr(start + 1, end - start);
}

// Program bytes 1792 on are data bytes 255 down: the eeprom file and the
// data image of the binary file hold them; the program needs four pages.
TEST(Q51Memory, TailInTheDataBytes) {
  Compiled run = q51(long_program(), {"-s", "-o", "-b"});
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_NE(run.result.out.find("Memory used = 1954 out of 2048 bytes."), std::string::npos) << run.result.out;
  ASSERT_EQ(run.eeprom.size(), 512u);
  for (size_t i = 0; i < 94; i++) EXPECT_EQ(byte_at(run.eeprom, i), 0u) << i;
  EXPECT_EQ(byte_at(run.eeprom, 94), 0xBCu);
  EXPECT_EQ(byte_at(run.eeprom, 254), 0xA1u);
  EXPECT_EQ(byte_at(run.eeprom, 255), 0x0Fu);
  for (size_t i = 256; i < 512; i++) EXPECT_EQ(byte_at(run.eeprom, i), 0u) << i;
  ASSERT_EQ(run.binary.size(), 4864u);
  EXPECT_EQ(byte_at(run.binary, 68), 3u);
  EXPECT_EQ(byte_at(run.binary, 82), 4u);
  EXPECT_EQ(run.binary.substr(kHeaderBytes + kImageBytes), run.eeprom);
}

// #no_data turns the data download off only while the program keeps out of
// its tail: the binary file's data flags (bytes 64 and 88) say so.
TEST(Q51Memory, TailKeepsTheDataDownloadOn) {
  const struct {
    std::string source;
    unsigned flag;
  } cases[] = {
      {"#no_data\n" + long_program(), 1},
      {"#no_data\nhigh C.1\n", 0},
      {long_program(), 1},
  };
  for (const auto &c : cases) {
    Compiled run = q51(c.source, {"-s", "-b"});
    ASSERT_EQ(run_fault(run.result), "");
    ASSERT_EQ(run.binary.size(), 4864u) << run.result.err;
    EXPECT_EQ(byte_at(run.binary, 64), c.flag) << c.source.substr(0, 20);
    EXPECT_EQ(byte_at(run.binary, 88), c.flag) << c.source.substr(0, 20);
  }
}

// The chip receives four pages and the tail as its data bytes, #no_data or not.
TEST(Q51Memory, TailDownloadedAsTheDataBytes) {
  Compiled run = q51("#no_data\n" + long_program(), {"-c{port}"}, "open; send A5 4A; echo after=2");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const std::string &got = run.result.chip_received;
  ASSERT_EQ(got.size(), 2307u);
  EXPECT_EQ(byte_at(got, 0), 0xAAu);
  EXPECT_EQ(byte_at(got, 1), 3u);
  size_t data = 2 + 4 * 512;
  EXPECT_EQ(byte_at(got, data + 94), 0xBCu);
  EXPECT_EQ(byte_at(got, data + 254), 0xA1u);
  EXPECT_EQ(byte_at(got, data + 255), 0x0Fu);
  EXPECT_EQ(byte_at(got, 2306), 0x69u);
  EXPECT_NE(run.result.out.find("Downloading data."), std::string::npos);
}

// Data statements and the program tail claim whole bytes: a stored byte
// refuses the tail whatever its value, and a tail byte the program has
// reached refuses a later data statement, also where its bits are all 0.
TEST(Q51Memory, DataStatementsAgainstTheTail) {
  const struct {
    std::string source;
    const char *error;  // last line of standard error; nullptr: compiled
  } cases[] = {
      {"eeprom 255, ($FF)\n" + long_program(), "Error: Memory location already used! (Byte 255) "},
      {"eeprom 240, (0)\n" + long_program(), "Error: Memory location already used! (Byte 240) "},
      {long_program() + "eeprom 250, (0)\n", "Error: EEPROM location already used!"},
      {long_program() + "eeprom 90, (7)\n", nullptr},
  };
  for (const auto &c : cases) {
    Compiled run = q51(c.source, {"-s", "-o"});
    ASSERT_EQ(run_fault(run.result), "");
    if (!c.error) {
      EXPECT_EQ(run.result.status, 0) << run.result.err;
      EXPECT_EQ(byte_at(run.eeprom, 90), 7u);
      continue;
    }
    EXPECT_EQ(run.result.status, 1);
    EXPECT_EQ(last_line(run.result.err), c.error);
  }
}

// A tail byte whose bits are all 0 is the program's as much as any other.
TEST(Q51Memory, ZeroTailByteTakenAsWell) {
  std::string program = repeat("high 0\n", 1700);
  Compiled plain = q51(program, {"-s", "-o"});
  ASSERT_EQ(plain.result.status, 0) << plain.result.err;
  int zero = -1;
  for (int d = 255; d >= 200 && zero < 0; d--)
    if (byte_at(plain.eeprom, static_cast<size_t>(d)) == 0) zero = d;
  ASSERT_GE(zero, 0);
  std::string eeprom = "eeprom " + std::to_string(zero) + ", (0)\n";
  Compiled after = q51(program + eeprom, {"-s"});
  EXPECT_EQ(after.result.status, 1);
  EXPECT_EQ(last_line(after.result.err), "Error: EEPROM location already used!");
  Compiled before = q51(eeprom + program, {"-s"});
  EXPECT_EQ(before.result.status, 1);
  EXPECT_EQ(last_line(before.result.err),
            "Error: Memory location already used! (Byte " + std::to_string(zero) + ") ");
}

// Code that ends near byte 2040 with a gosub return table of 11 entries:
// the tables share the program's 2048 bytes on this part, while the master
// build, whose end tables may reach byte 2239, takes the same source.
TEST(Q51Memory, EndTablesUnderTheProgramLimit) {
  std::string source = "for b0 = 1 to 2\n" + repeat("gosub s\n", 10) + "next b0\n" +
                       repeat("pause 1000\n", 665) + "s: return\n";
  Compiled run = q51(source, {"-s"});
  ASSERT_EQ(run_fault(run.result), "");
  EXPECT_EQ(run.result.status, 1);
  EXPECT_EQ(last_line(run.result.err), "Error: Memory full - 12 bytes over.Reduce program length by 12 bytes.");
  Compiled master = compile(KV_PROGRAM, source, {"-s"});
  EXPECT_EQ(master.result.status, 0) << master.result.err;
}

}  // namespace
