// korvelq31 on its pin lists and memory statements: every pin of a list,
// the first too, meets the check of its use (the output pins for high, low,
// high and low portb, output and reverse; the input pins for input), and
// peek and poke are refused in their word forms as in their byte forms.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/chip_program.h"

using chip_program::compile_statements;
using chip_program::expect_refused;

namespace {

std::filesystem::path q31() { return chip_program::path("korvelq31"); }

constexpr char kNoOutput3[] = "Pin 3 cannot be used as an output\n";

const chip_program::Refused kRefused[] = {
    // The first pin, after the statement's simulation line.
    {"high portb 3", "line# 1, col# 11", kNoOutput3, "\n0|high|3"},
    {"low portb 3", "line# 1, col# 10", kNoOutput3, "\n0|low|3"},
    {"high portb 6", "line# 1, col# 11", "Pin 6 does not exist on KORVEL-Q31\n", "\n0|high|6"},
    {"output 3", "line# 1, col# 7", kNoOutput3, "\n0|output|3"},
    {"output 5", "line# 1, col# 7", "Pin 5 does not exist on KORVEL-Q31\n", "\n0|output|5"},
    {"reverse 3", "line# 1, col# 8", kNoOutput3, "\n0|reverse|3"},
    {"reverse 7", "line# 1, col# 8", "Pin 7 does not exist on KORVEL-Q31\n", "\n0|reverse|7"},
    {"high 3", "line# 1, col# 5", kNoOutput3, "\n0|high|3"},
    {"input 0", "line# 1, col# 6", "Pin 0 cannot be used as an input\n", "\n0|input|0"},
    // reverse's own test of pin 0 comes before the pin check.
    {"reverse 0", "line# 1, col# 9", "Pin 0 cannot be used as an input", "\n0|reverse|0"},
    // A further pin, by the same check.
    {"high portb 1, 3", "line# 1, col# 14", kNoOutput3, "\n0|high|1\n0|high|3"},
    {"output 1, 3", "line# 1, col# 10", kNoOutput3, "\n0|output|1\n0|output|3"},
    {"reverse 1, 3", "line# 1, col# 11", kNoOutput3, "\n0|reverse|1\n0|reverse|3"},
    {"input 1, 0", "line# 1, col# 9", "Pin 0 cannot be used as an input\n", "\n0|input|1\n0|input|0"},
    // peek and poke in every form, before anything is written.
    {"peek 80, b0", "line# 1, col# 11", "'Peek' command not supported by this chip!", ""},
    {"peek 80, word w0", "line# 1, col# 16", "'Peek' command not supported by this chip!", ""},
    {"peek b1, word w0, b2", "line# 1, col# 16", "'Peek' command not supported by this chip!", ""},
    {"poke 80, b0", "line# 1, col# 11", "'Poke' command not supported by this chip!", ""},
    {"poke 80, word w0", "line# 1, col# 16", "'Poke' command not supported by this chip!", ""},
    {"poke b1, word w0, 5", "line# 1, col# 16", "'Poke' command not supported by this chip!", ""},
};

TEST(Q31Statements, RefusedForms) {
  for (const chip_program::Refused &r : kRefused) {
    SCOPED_TRACE(r.source);
    chip_program::Compiled run = compile_statements(q31(), std::string(r.source) + "\n");
    expect_refused(run.result, r.position, r.message);
    EXPECT_EQ(run.sim, r.sim);
  }
}

// The pins the part drives, and the data memory statements it keeps.
struct CompiledForm {
  const char *source;
  const char *sim;  // the statement's lines, before the automatic end's
};

const CompiledForm kCompiled[] = {
    {"high portb 1, 2", "\n0|high|1\n0|high|2"},
    {"low portb 4, 0", "\n0|low|4\n0|low|0"},
    {"output 0, 4", "\n0|output|0\n0|output|4"},
    {"reverse 4, 0", "\n0|reverse|4\n0|reverse|0"},
    {"input 3, 1", "\n0|input|3\n0|input|1"},
    {"read 80, word w0", "\n0|read|80|B0\n0|read|81|B1"},
    {"write 80, word w0", "\n0|write|80|B0\n0|write|81|B1"},
};

TEST(Q31Statements, CompiledForms) {
  for (const CompiledForm &c : kCompiled) {
    SCOPED_TRACE(c.source);
    chip_program::Compiled run = compile_statements(q31(), std::string(c.source) + "\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.sim, std::string(c.sim) + "\n0|end");
  }
}

}  // namespace
