// korvelq73 and korvelq73b on the flow, loop and block statements: the forms
// they refuse, with message and position, and those they accept; statements
// placed by padding where their bits meet program byte 2048, which holds no
// token, so that their fields split around it and the addresses they take
// from the cursor skip it; and the end statement of korvelq73, a sleep that
// the program never leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/chip_program.h"
#include "tests/program/extended_run.h"
#include "tests/program/program_run.h"

using chip_program::Compiled;
using extended_run::field;
using program_test::repeat;
using program_test::run_fault;

namespace {

constexpr int kStart = 23;              // the first program bit
constexpr int kReserved = 16384;        // the first bit of program byte 2048
constexpr int kAfterReserved = 16392;   // where the bits go on after it
constexpr int kLabelBits = 15;
constexpr int kGoto = 25, kSleep = 29;  // command tokens

Compiled compile(const char *name, const std::string &source) {
  return chip_program::compile(chip_program::path(name), source, {"-s", "-o", "-m"});
}

// Bits of the program as the chip runs them: `width` bits from `from`, the
// reserved byte skipped.
uint32_t program_bits(const std::string &object, int from, int width) {
  uint32_t value = 0;
  for (int p = from, n = 0; n < width; n++, p++) {
    if (p == kReserved) p = kAfterReserved;
    value = value << 1 | field(object, p, 1);
  }
  return value;
}

// Statements that take the cursor from the first program bit to `target`:
// jumps of 21 bits, pauses of 10 and returns of 6.
std::string padding(int target) {
  constexpr int kJumpBits = 21, kPauseBits = 10, kReturnBits = 6;
  int bits = target - kStart;
  int jumps = bits % 2;  // the pauses and returns make even counts
  bits -= jumps * kJumpBits;
  int pauses = 0;
  while ((bits - pauses * kPauseBits) % kReturnBits != 0) pauses++;
  int returns = (bits - pauses * kPauseBits) / kReturnBits;
  return "pad:\n" + repeat("goto pad\n", static_cast<size_t>(jumps)) +
         repeat("pause 0\n", static_cast<size_t>(pauses)) + repeat("return\n", static_cast<size_t>(returns));
}

// ---- Refused and accepted forms ----

struct Refused {
  const char *program;
  const char *source;
  const char *position;  // "line# L, col# C"
  const char *message;
};

const Refused kRefused[] = {
    // The slot number is not looked at: neither 9 nor 1 nor 0 is a slot here.
    {"korvelq73", "#slotfile 9, \"prog2.bas\"\n", "line# 1, col# 24", "slots not supported by this chip!"},
    {"korvelq73b", "#slotfile 1, \"prog2.bas\"\n", "line# 1, col# 24", "slots not supported by this chip!"},
    {"korvelq73", "#slotfile 0, \"prog2.bas\"\n", "line# 1, col# 24", "slots not supported by this chip!"},
    {"korvelq73b", "run 2\n", "line# 1, col# 5", "'run' command not supported by this chip!"},
    {"korvelq73", "for @ptr = 1 to 10\nnext\n", "line# 1, col# 19", "@ptr cannot be used as for variable!"},
    {"korvelq73", "for @ptrinc = 1 to 10 step 2\nnext\n", "line# 1, col# 28", "@ptrinc cannot be used as for variable!"},
    {"korvelq73b", "for @ptrdec = 9 downto 1\nnext\n", "line# 1, col# 25", "@ptrdec cannot be used as for variable!"},
    {"korvelq73", "for b0 = 1 to 2\nnext @ptrdec\n", "line# 2, col# 12", "@ptrdec cannot be used as next variable!"},
    {"korvelq73b", "for b0 = 1 to 2\nnext @ptr\n", "line# 2, col# 9", "@ptr cannot be used as next variable!"},
    {"korvelq73", "for b0 = 1 to 2\nnext @ptrinc\n", "line# 2, col# 12", "@ptrinc cannot be used as next variable!"},
    {"korvelq73", "select case @ptrinc\n", "line# 1, col# 19", "@ptrinc cannot be used as select variable!"},
    {"korvelq73b", "select @ptrdec\n", "line# 1, col# 14", "@ptrdec cannot be used as select variable!"},
    // Both spellings of the port-qualified elseif miss their if alike.
    {"korvelq73", "else if porta b0 = 1 then\n", "line# 1, col# 13", "Elseif without If"},
    {"korvelq73b", "elseif portc b0 = 1 then\n", "line# 1, col# 12", "Elseif without If"},
    {"korvelq73", "else if b0 = 1 then\n", "line# 1, col# 10", "Else if without If"},
    {"korvelq73", "if porta b0 = 1 then\nelse\nelseif portc b0 = 2 then\n", "line# 3, col# 12",
     "Endif must follow Else"},
};

TEST(Q73Flow, RefusedForms) {
  for (const Refused &r : kRefused) {
    SCOPED_TRACE(std::string(r.program) + ": " + r.source);
    Compiled run = compile(r.program, r.source);
    chip_program::expect_refused(run.result, r.position, r.message);
  }
}

// The forms with a step downwards check no variable; select keeps @ptr and
// ptr, which do not move.
TEST(Q73Flow, AcceptedPointerForms) {
  for (const char *source : {"for @ptrdec = 10 to 1 step - 1\nnext\n", "for @ptrinc = 1 downto 0 step 1\nnext\n",
                             "select case @ptr\ncase 1\nendselect\n", "select ptr\ncase 1\nendselect\n"}) {
    SCOPED_TRACE(source);
    Compiled run = compile("korvelq73", source);
    ASSERT_EQ(run_fault(run.result), "");
    EXPECT_EQ(run.result.status, 0) << run.result.err;
  }
}

// The bit test takes back the port's command as it takes back the plain
// one, so both programs are the same; only the header's line keeps the
// port, and the bit test's lines say if also right after a loop.
TEST(Q73Flow, BitTestAfterAPortHeader) {
  Compiled port = compile("korvelq73", "do\nloop\nif porta b0 bit 1 set then\nendif\n");
  Compiled plain = compile("korvelq73", "do\nloop\nif b0 bit 1 set then\nendif\n");
  ASSERT_EQ(port.result.status, 0) << port.result.err;
  ASSERT_EQ(plain.result.status, 0) << plain.result.err;
  EXPECT_EQ(port.object, plain.object);
  EXPECT_NE(port.sim.find("\n2\tif_a\t1\t1\t1\tcancel\t0\n"), std::string::npos) << port.sim;
  EXPECT_NE(port.sim.find("\n2\tif\tH_W0\tH_W1\t"), std::string::npos) << port.sim;
}

// ---- Around the reserved byte ----

// The reserved byte stays 0 in the object file whatever lies around it.
void expect_reserved_byte_clear(const Compiled &run) {
  ASSERT_GT(run.object.size(), static_cast<size_t>(kReserved / 8));
  EXPECT_EQ(run.object[kReserved / 8], 0);
}

Compiled compile_at(const char *name, int at, const std::string &statements) {
  Compiled run = compile(name, padding(at) + statements);
  EXPECT_EQ(run_fault(run.result), "");
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  return run;
}

// A jump: its token, then the 15-bit address.
uint32_t jump_to(int address) { return static_cast<uint32_t>(kGoto) << kLabelBits | static_cast<uint32_t>(address); }

// stop jumps to where its own token begins: 16380, though the cursor after
// the token is 16394.
TEST(Q73Flow, StopAcrossTheReservedByte) {
  Compiled run = compile_at("korvelq73", 16380, "stop\n");
  EXPECT_EQ(field(run.object, 16380, 4), 0b0110u);
  EXPECT_EQ(field(run.object, kAfterReserved, 2), 0b01u);
  EXPECT_EQ(field(run.object, 16394, kLabelBits), 16380u);
  expect_reserved_byte_clear(run);
}

// A do without a condition takes its token back, bits after the reserved
// byte too, and the loop after it begins where the do began; a loop whose
// token ended at 16383 turns that bit, not 16391, into the jump's.
TEST(Q73Flow, PlainDoAndLoopAcrossTheReservedByte) {
  for (int at : {16380, 16378}) {
    SCOPED_TRACE(at);
    Compiled run = compile_at("korvelq73b", at, "do\nloop\n");
    EXPECT_EQ(program_bits(run.object, at, 6 + kLabelBits), jump_to(at));
    expect_reserved_byte_clear(run);
  }
}

// The bit test rewrites from where the if token began, and its commands
// run across the reserved byte as they stand at the start of a program:
// three commands of 25, 39 and 21 bits, then the comparison's link and code.
TEST(Q73Flow, BitTestAcrossTheReservedByte) {
  constexpr int kBitTestBits = 25 + 39 + 21 + 5;
  constexpr int kAt = 16379;
  const std::string statement = "if b0 bit 3 set then\nendif\n";
  Compiled first = compile("korvelq73", statement);
  Compiled split = compile_at("korvelq73", kAt, statement);
  ASSERT_EQ(first.result.status, 0) << first.result.err;
  EXPECT_EQ(program_bits(split.object, kAt, kBitTestBits), program_bits(first.object, kStart, kBitTestBits));
  // The jump past the block leads to the bit after its own field.
  constexpr int kField = kAt + kBitTestBits + 8;
  EXPECT_EQ(field(split.object, kField, kLabelBits), static_cast<uint32_t>(kField + kLabelBits));
  expect_reserved_byte_clear(split);
}

// The false jump and the return address of a gosub after a condition are
// the address after the gosub's label field: 8 further when the field
// crosses the reserved byte (begun at 16370), not when it ends just before
// it (begun at 16368).
TEST(Q73Flow, ThenGosubAddressesAcrossTheReservedByte) {
  constexpr int kFalseJump = 25, kLabel = 54;  // field offsets in the statement
  const struct {
    int label_field;
    uint32_t after;
    int table;  // the interrupt vector, after the return that follows
  } cases[] = {{16370, 16393, 16399}, {16368, 16383, 16397}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label_field);
    int at = c.label_field - kLabel;
    Compiled run = compile("korvelq73", "#no_end\n" + padding(at) + "if b1 = 2 then gosub sub1\nsub1:\nreturn\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(field(run.object, at + kFalseJump, kLabelBits), c.after);
    EXPECT_EQ(program_bits(run.object, c.label_field, kLabelBits), c.after);
    EXPECT_EQ(field(run.object, c.table + kLabelBits, kLabelBits), c.after);
    expect_reserved_byte_clear(run);
  }
}

// ---- end on the firmware A.0 ----

// sleep 1 (its token, a constant of size class 0 and value 1, the closing
// 0 bit) and a jump back to that sleep: 32 bits.
uint32_t end_loop(int at) {
  constexpr uint32_t kSleepOne = static_cast<uint32_t>(kSleep) << 5 | 0b10010u;
  return kSleepOne << 21 | jump_to(at);
}

// Each end is its own loop; one begun at 16380 jumps to 16380.
TEST(Q73Flow, EndIsASleepLoop) {
  constexpr int kLoopBits = 32;
  Compiled two = compile("korvelq73", "end\nend\n");
  ASSERT_EQ(two.result.status, 0) << two.result.err;
  for (int at : {kStart, kStart + kLoopBits}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(program_bits(two.object, at, kLoopBits), end_loop(at));
  }
  EXPECT_EQ(two.sim.find("#FIX"), std::string::npos);

  Compiled split = compile_at("korvelq73", 16380, "end\n");
  EXPECT_EQ(program_bits(split.object, 16380, kLoopBits), end_loop(16380));
  expect_reserved_byte_clear(split);
}

}  // namespace
