// korvelq73 and korvelq73b on one-line programs of the serial, one-wire,
// radio and memory statements: the forms the parts refuse (message, position
// and what the simulation file holds by then), the fields of the forms they
// write otherwise than the master, and the firmware notes, which both builds
// write alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/chip_program.h"
#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

using chip_program::Compiled;
using chip_program::Refused;
using extended_run::field;
using extended_run::kProgramStart;
using program_test::run_fault;

namespace {

// Both builds are made beside korvelq74.
const char *const kBuilds[] = {"korvelq73", "korvelq73b"};

// A -s -m -o run of one build on `source`, with the simulation file's
// statement lines.
Compiled compile(const char *build, const std::string &source) {
  return chip_program::compile_statements(chip_program::path(build), source);
}

constexpr const char *kUniin = "'uniin' command not supported by this chip!";
constexpr const char *kUniout = "'uniout' command not supported by this chip!";
constexpr const char *kPoke = "Poke to $7F (127) is not permitted!";

// uni and radio are refused before anything is written: at the list's
// opening bracket, or once the whole statement is read. poke is refused at
// 127 and 255, in its byte form once its line is written, and in a further
// byte of its list once the address has been stepped to one of them.
const Refused kRefused[] = {
    {"uniin 1, 2, 3, (b0)\n", "line# 1, col# 16", kUniin, ""},
    {"uniin 1, 2, 108, 4, 5, (b0)\n", "line# 1, col# 24", kUniin, ""},
    {"uniout 1, 2, 3\n", "line# 1, col# 15", kUniout, ""},
    {"uniout 1, 2, 150, (b0)\n", "line# 1, col# 19", kUniout, ""},
    {"uniout 1, 2, 3, 4, 5, (b0)\n", "line# 1, col# 23", kUniout, ""},
    {"rfout 1, (b0, b1)\n", "line# 1, col# 10", "'rfout' command not supported by this chip, use KVB655 instead", ""},
    {"rfin 0, b0, b1, b2, b3, b4, b5, b6, b7\n", "line# 1, col# 38",
     "'rfin' command not supported by this chip, use KVB655 instead", ""},
    {"poke 127, b0\n", "line# 1, col# 12", kPoke, "\n0|poke|127|B0"},
    {"poke 255, 3\n", "line# 1, col# 11", kPoke, "\n0|poke|255|3"},
    {"poke 127, 70000\n", "line# 1, col# 15", kPoke, "\n0|poke|127|70000"},
    {"poke 126, b0, b1\n", "line# 1, col# 16", kPoke, "\n0|poke|126|B0"},
    {"poke 254, b0, b1\n", "line# 1, col# 16", kPoke, "\n0|poke|254|B0"},
    {"poke 125, word w0, b2\n", "line# 1, col# 21", kPoke, "\n0|poke|125|B0\n0|poke|126|B1"},
};

TEST(Q73SerialMemory, Refusals) {
  for (const char *build : kBuilds) {
    for (const Refused &r : kRefused) {
      SCOPED_TRACE(std::string(build) + ": " + r.source);
      Compiled run = compile(build, r.source);
      chip_program::expect_refused(run.result, r.position, r.message);
      EXPECT_EQ(run.sim, r.sim);
    }
  }
}

// The forms next to the refused pokes that compile: a variable address, the
// word form and a word item (no test), an address stepped past 255 (wraps
// to 0), and the other write statements at 127.
TEST(Q73SerialMemory, PokesThatCompile) {
  const char *const sources[] = {
      "poke b5, b0\n",         "poke 126, word w0\n", "poke 126, b0, word w1\n",
      "poke 300, b0, b1\n",    "put 127, b0\n",       "write 127, b0\n",
      "poke b5, b0, b1, b2\n", "poke 128, 1, 2, 3\n",
  };
  for (const char *build : kBuilds) {
    for (const char *source : sources) {
      SCOPED_TRACE(std::string(build) + ": " + source);
      Compiled run = compile(build, source);
      ASSERT_EQ(run_fault(run.result), "");
      EXPECT_EQ(run.result.status, 0) << run.result.err;
    }
  }
}

struct Field {
  int width;
  uint32_t value;
};

struct Fields {
  const char *source;
  std::vector<Field> fields;  // from the program's first bit on
};

// Constant operand fields: flag 1, size class, value bits.
const Field kFlag1 = {1, 1}, kFlag0 = {1, 0}, kBit1 = {1, 1}, kBit0 = {1, 0};
constexpr int kTok = 6, kCode = 7;

const Fields kFields[] = {
    // sertxd: its own token 43, no operands, then the data item (its format
    // bit 0) and the list's end bit.
    {"sertxd (\"A\")\n", {{kTok, 43}, kFlag1, {2, 2}, {8, 65}, kBit0, kBit0}},
    // owin and owout: the list follows the mode directly.
    {"owin 1, 0, (b0)\n", {{kTok, 38}, kFlag1, {2, 0}, {1, 1}, kFlag1, {2, 0}, {1, 0}, {kCode, 34}, kBit0}},
    {"owout 2, 1, (b1)\n", {{kTok, 39}, kFlag1, {2, 1}, {4, 2}, kFlag1, {2, 0}, {1, 1}, kFlag0, {kCode, 35}, kBit0}},
    // get and put addresses wrap after 255: a byte item, a word's second
    // byte; the first address is taken as written.
    {"put 255, b0, b1\n",
     {{kTok, 47}, kFlag1, {2, 2}, {8, 255}, kFlag0, {kCode, 34}, kBit1,
      {kTok, 47}, kFlag1, {2, 0}, {1, 0}, kFlag0, {kCode, 35}, kBit1}},
    {"get 255, word w0\n",
     {{kTok, 46}, kFlag1, {2, 2}, {8, 255}, {kCode, 34}, kBit1, {kTok, 46}, kFlag1, {2, 0}, {1, 0}, {kCode, 35}, kBit1}},
    {"get 300, b0, b1\n",
     {{kTok, 46}, kFlag1, {2, 3}, {16, 300}, {kCode, 34}, kBit1, {kTok, 46}, kFlag1, {2, 0}, {1, 0}, {kCode, 35}, kBit1}},
    // A variable address steps and is restored with its code in 7 bits.
    {"peek b5, word w1\n",
     {{kTok, 46}, kFlag0, {kCode, 37}, {kCode, 98}, kBit0,
      {kTok, 21}, kBit1, {2, 0}, {1, 1}, {kCode, 37}, {5, 3}, kBit0,
      {kTok, 46}, kFlag0, {kCode, 37}, {kCode, 99}, kBit0,
      {kTok, 21}, kBit1, {2, 0}, {1, 1}, {kCode, 37}, {5, 2}, kBit0}},
    {"write b5, b0, word w1\n",
     {{kTok, 12}, kFlag0, {kCode, 37}, kFlag0, {kCode, 34},
      {kTok, 21}, kBit1, {2, 0}, {1, 1}, {kCode, 37}, {5, 3}, kBit0,
      {kTok, 12}, kFlag0, {kCode, 37}, kFlag0, {kCode, 98},
      {kTok, 21}, kBit1, {2, 0}, {1, 1}, {kCode, 37}, {5, 3}, kBit0,
      {kTok, 12}, kFlag0, {kCode, 37}, kFlag0, {kCode, 99},
      {kTok, 21}, kBit1, {2, 1}, {4, 2}, {kCode, 37}, {5, 2}, kBit0}},
};

TEST(Q73SerialMemory, Fields) {
  for (const char *build : kBuilds) {
    for (const Fields &f : kFields) {
      SCOPED_TRACE(std::string(build) + ": " + f.source);
      Compiled run = compile(build, f.source);
      ASSERT_EQ(run_fault(run.result), "");
      ASSERT_EQ(run.result.status, 0) << run.result.err;
      int at = kProgramStart;
      for (size_t i = 0; i < f.fields.size(); i++) {
        EXPECT_EQ(field(run.object, at, f.fields[i].width), f.fields[i].value) << "field " << i << " at bit " << at;
        at += f.fields[i].width;
      }
    }
  }
}

constexpr const char *kSerrxdNote =
    "\n#FIRM A3 Serrxd requires timeout - use [65535,SAME_LINE] as timeout value line # ";

struct Noted {
  const char *source;
  std::string sim;  // the statement lines, before the end's
};

// The notes and where they stand; the forms with a timeout, the first
// variable of get, the word forms and addresses above 255 have none.
const Noted kNoted[] = {
    {"serrxd b0\n", "\n0|serrcv|" + std::string(kSerrxdNote) + "0, char # 0\n0|serin_v|B0"},
    {"  serrxd (1, b1), b0\n",
     "\n0|serrcv|\n0|serin_d|1" + std::string(kSerrxdNote) + "0, char # 2\n0|serin_d|B1\n0|serin_v|B0"},
    {"serrxd (\"AB\"), b0\n",
     "\n0|serrcv|" + std::string(kSerrxdNote) + "0, char # 0\n0|serin_d|65\n0|serin_d|66\n0|serin_v|B0"},
    {"serrxd [1000, x], b0\nserrxd [1000], (1), b0\nx:\n",
     "\n0|serrcvto|1000|x|\n0|serin_v|B0\n1|serrcvto|1000|????|\n1|serin_d|1\n1|serin_v|B0\n#LABEL|x|2\n2|label|x"},
    {"peek 80, @ptrinc\n",
     "\n#FIRM A2 @ptrinc cannot be destination variable line # 0, char # 9\n0|peek|80|ATPTRINC"},
    {"read 0, b1, @ptrdec\n",
     "\n0|read|0|B1\n#FIRM A2 @ptrdec cannot be destination variable line # 0, char # 12\n0|read|1|ATPTRDEC"},
    {"readtable b4, @ptrinc\n",
     "\n0|readtable|B4|ATPTRINC\n#FIRM A2 @ptrinc cannot be destination variable line # 0, char # 14"},
    {"get b4, b0, @ptrinc\n",
     "\n0|get|B4|B0\n#FIRM A2 @ptrinc cannot be destination variable line # 0, char # 12"
     "\n0|let|B4|B4|+|1\n0|get|B4|ATPTRINC\n0|let|B4|B4|-|1"},
    {"get 0, @ptrdec\npeek 300, b0\npoke 300, b0\npeek 1, word w0\n",
     "\n0|get|0|ATPTRDEC\n1|peek|300|B0\n2|poke|300|B0\n3|peek|1|B0\n3|peek|2|B1"},
};

TEST(Q73SerialMemory, Notes) {
  for (const Noted &n : kNoted) {
    SCOPED_TRACE(n.source);
    std::string sims[2];
    for (int b = 0; b < 2; b++) {
      Compiled run = compile(kBuilds[b], n.source);
      ASSERT_EQ(run_fault(run.result), "");
      ASSERT_EQ(run.result.status, 0) << run.result.err;
      sims[b] = run.sim;
    }
    EXPECT_EQ(sims[0].substr(0, n.sim.size()), n.sim);
    // After the statements: the end, and nothing else.
    EXPECT_EQ(sims[0].find("#FIRM", n.sim.size()), std::string::npos) << sims[0];
    EXPECT_EQ(sims[1], sims[0]);
  }
}

}  // namespace
