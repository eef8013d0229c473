// korvelq31 on its memory statements: peek and poke are refused in their
// word forms as in their byte forms, while read and write compile.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/chip_program.h"

using chip_program::compile_statements;
using chip_program::expect_refused;

namespace {

std::filesystem::path q31() { return chip_program::path("korvelq31"); }

const chip_program::Refused kRefused[] = {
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

// The data memory statements the part keeps.
struct CompiledForm {
  const char *source;
  const char *sim;  // the statement's lines, before the automatic end's
};

const CompiledForm kCompiled[] = {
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
