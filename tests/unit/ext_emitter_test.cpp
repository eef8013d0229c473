// The extended generation's token emitter: the flat byte image and its
// limits, the field widths, constant fields, variable names, the word clash
// check and the assignment hooks.
#include <gtest/gtest.h>

#include <string>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

using ext_test::bits;
using ext_test::constant;
using ext_test::image_bits;
using ext_test::named;

namespace {

class ExtEmitter : public ext_test::Test {};

// The first bit of byte b.
int bit_of_byte(int b) { return b * 8; }

// Bit position p lands in byte p/8 under mask 0x80 >> (p % 8): position 23 gives byte 2, mask
// 0x01. Position 32767 is the last bit of byte 4095, and it is still stored without setting the
// full flag.
TEST_F(ExtEmitter, BitsGoMostSignificantFirstIntoPlainBytes) {
  struct Case {
    int position;
    int byte;
    uint8_t mask;
  };
  const Case cases[] = {{0, 0, 0x80}, {7, 0, 0x01}, {8, 1, 0x80}, {23, 2, 0x01}, {32767, 4095, 0x01}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.position);
    ext_test::reset();
    next = c.position;
    emit_bit(1);
    EXPECT_EQ(next, c.position + 1);
    // Every one of the 4096 bytes is checked, so a stray write anywhere else fails the case.
    for (int i = 0; i < 4096; i++) ASSERT_EQ(MEM[i], i == c.byte ? c.mask : 0) << "byte " << i;
    EXPECT_EQ(memory_full_flag, 0);
  }
}

// When full, the flag holds the last usable program byte: 4095 normally, or 3839 once table data
// is in use, since the table page starts at byte 3840.
TEST_F(ExtEmitter, ProgramMemoryEndsAtByte4095OrBeforeTheTablePage) {
  // A bit in byte 4096 sets the flag and is not stored.
  next = bit_of_byte(4096);
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 4095);
  EXPECT_EQ(MEM[4096], 0);
  // With table data the program ends at byte 3839.
  ext_test::reset();
  next = bit_of_byte(3840);
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 0) << "no table data yet";
  // The next bit is still in byte 3840, so only the change to table_used turns the earlier
  // accepted write into an overflow.
  table_used = 1;
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 3839);
  // Beyond 4095 with table data the table's limit holds.
  next = bit_of_byte(5000);
  emit_bit(0);
  EXPECT_EQ(memory_full_flag, 3839);
}

TEST_F(ExtEmitter, AWrittenBitIsNotWrittenAgain) {
  next = 40;
  emit_bit(1);
  next = 40;
  // The second write targets a used position with a 0 bit, so the refusal depends on the position
  // having been written, not on the value.
  EXPECT_RUN_ENDS(emit_bit(0), 1, "Error: Memory location already used!\n$");
}

// Byte 6400 is still accepted by both emitters, but byte 6401 ends the run, so the hard stop lies
// between them.
TEST_F(ExtEmitter, FarBeyondProgramMemoryTheRunStops) {
  next = bit_of_byte(6400);
  emit_bit(1);
  emit_any_bit(1);
  next = bit_of_byte(6401);
  EXPECT_RUN_ENDS(emit_bit(1), 1, "Error: Memory full - program far too long!\n$");
  EXPECT_RUN_ENDS(emit_any_bit(1), 1, "Error: Memory full - program far too long!\n$");
}

// Unlike emit_bit, emit_any_bits replaces an earlier byte without the already-used error, even
// past program memory, and never sets the full flag.
TEST_F(ExtEmitter, AnyBitOverwritesBeyondProgramMemoryWithoutTheFlag) {
  next = bit_of_byte(4096);
  emit_any_bits(0xA5, 8);
  EXPECT_EQ(MEM[4096], 0xA5);
  next = bit_of_byte(4096);
  emit_any_bits(0x0F, 8);
  EXPECT_EQ(MEM[4096], 0x0F);
  EXPECT_EQ(memory_full_flag, 0);
}

// Only the low six bits of the code are kept: 127 gives 63 and 308 gives 52. The line recorded at
// the token's first bit (23 after reset) is the node's line plus one.
TEST_F(ExtEmitter, CommandTokensAreSixBits) {
  for (int code : {64, 127, 78, 308}) {
    SCOPED_TRACE(code);
    ext_test::reset();
    node *keyword = new_node(code);
    keyword->line = 4;
    emit_token(keyword);
    EXPECT_EQ(image_bits(23, next), bits(static_cast<uint32_t>(code) & 0x3F, 6));
    EXPECT_EQ(LINE[23], 5);
  }
}

// A two-bit size prefix chooses the width: 00 is one bit, 01 is four bits up to 15, 10 is eight
// bits up to 255, and 11 is sixteen bits. For example, 16 gives "10" then 00010000.
TEST_F(ExtEmitter, ConstantFieldsBySizeClass) {
  struct Case {
    uint32_t value;
    std::string field;
  };
  const Case cases[] = {
      {1, "00" + bits(1, 1)},         {15, "01" + bits(15, 4)},     {16, "10" + bits(16, 8)},
      {255, "10" + bits(255, 8)},     {256, "11" + bits(256, 16)}, {65535, "11" + bits(65535, 16)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    ext_test::reset();
    emit_word(c.value);
    EXPECT_EQ(image_bits(23, next), c.field);
  }
}

TEST_F(ExtEmitter, ConstantBeyondTheFieldEndsTheRunWithoutASystemError) {
  // errno is set first, so the expected text shows that the report appends no system error.
  errno = 2;
  EXPECT_RUN_ENDS(emit_word(65536), 1, "line# 0, col# 0 \n\nError: Numbers greater than 65535 not supported!\n$");
}

TEST_F(ExtEmitter, VariableCodesAreEightBitsAndUnknownNamesRefused) {
  emit_var(named("b55"));
  EXPECT_EQ(image_bits(23, next), bits(239, 8));
  // emit_convar writes a leading 0 bit before the same eight-bit code; it starts at bit 31, where
  // the eight bits for b55 ended.
  emit_convar(named("w27"));
  EXPECT_EQ(image_bits(31, next), "0" + bits(254, 8));
  EXPECT_RUN_ENDS(emit_var(named("nosuch")), 1, "Error: Unknown symbol - nosuch\n");
}

// An undefined label gets a 15-bit field plus a fix-up holding its name and the field's bit
// position. A defined value such as 0x5ABC, which fits in 15 bits, is written directly and adds no
// fix-up.
TEST_F(ExtEmitter, LabelFieldsAreFifteenBitsWithAFixUpWhileUndefined) {
  node *label = named("later");
  label_conv(label);
  int field = next;
  emit_label(label);
  EXPECT_EQ(next - field, 15);
  ASSERT_EQ(next_fix, 1);
  EXPECT_STREQ(lab_fix[0].name, "later");
  EXPECT_EQ(lab_fix[0].bitpos, field);
  node *defined = constant(0);
  defined->value = 0x5ABC;
  int at = next;
  emit_label(defined);
  EXPECT_EQ(image_bits(at, next), bits(0x5ABC, 15));
  EXPECT_EQ(next_fix, 1);
}

// Level 0 writes bracket_original (200), and levels 1 to 8 write 111 + 2*level (113 up to 127).
// Level 9 writes nothing.
TEST_F(ExtEmitter, BracketTemporaries) {
  bracket_original = 200;
  for (int level = 0; level <= 9; level++) {
    SCOPED_TRACE(level);
    int at = next;
    emit_bracket(level);
    std::string expected = level == 0 ? bits(200, 8) : level <= 8 ? bits(111 + 2 * level, 8) : "";
    EXPECT_EQ(image_bits(at, next), expected);
  }
}

TEST_F(ExtEmitter, FakeHighLowWritesTwoCompleteCommands) {
  current_line = 6;
  fake_highlow(64 + 28, 5, 64 + 1, 300);
  EXPECT_EQ(image_bits(23, next), bits(28, 6) + "1" + "01" + bits(5, 4) + bits(1, 6) + "1" + "11" + bits(300, 16));
  EXPECT_EQ(LINE[23], 7);
  EXPECT_EQ(LINE[23 + 6 + 1 + 6], 7);
}

TEST_F(ExtEmitter, VariableNamesOfTheSimulationFile) {
  ext_test::SimCapture sim;
  ass_var(named("@ptr"));
  ass_text(" ");
  ass_notovar(113);
  ass_text(" ");
  ass_notovar(300);
  ass_text(" ");
  ass_var_value(255);
  ass_text(" ");
  ass_var_value(-1);
  ass_text(" ");
  ass_bracket(1);
  EXPECT_EQ(sim.text(), "ATPTR H_W0 ? PTRH ? h_w0");
}

// Each row gives a word name and a code. It expects either the message the check ends with, or
// nullptr with a nonzero last field when no clash is expected.
const WordClash kClashes[] = {
    {"w0", 50, "Word variable w0 used twice!", 0},
    {"w0", 34, "Variable b0 clashes with variable w0!", 0},
    {"w0", 35, "Variable b1 clashes with variable w0!", 0},
    {"w0", 36, nullptr, 34},
    {"w5", 44, "Variable b10 clashes with variable w5", 0},
    {"w5", 45, "Variable b11 clashes with variable w5!", 0},
    {"w13", 111, "Variable b27 clashes with variable w13!", 0},
    {"w14", 162, "Variable b28 clashes with variable w14!", 0},
    {"w20", 190, "Word variable w20 used twice!", 0},
    {"w27", 239, "Variable b55 clashes with variable w27!", 0},
    {"w27", 0, nullptr, 238},
    {"s_w0", 49, "Word variable s_w0 used twice!", 0},
    {"timer3", 55, "Word variable s_w3 (timer3) used twice!", 0},
    {"compvalue", 57, "Word variable s_w4 (compvalue) used twice!", 0},
    {"hserptr", 59, "Word variable s_w5 (hserinpt) used twice!", 0},
    {"hi2clast", 61, "Word variable s_w6 (hi2clast) used twice!", 0},
    {"timer", 63, "Word variable s_w7 (timer) used twice!", 0},
    {"s_w7", 62, nullptr, 63},
    {"ptr", 189, "Word variable ptr used twice!", 0},
    {"ptr", 253, "Variable b54 clashes with variable ptrl!", 0},
    {"ptr", 255, "Variable b55 clashes with variable ptrh!", 0},
    {"ptr", 0, nullptr, 255},
};

TEST_F(ExtEmitter, WordClashes) {
  for (const WordClash &c : kClashes) expect_word_clash(named(c.word), c);
}

TEST_F(ExtEmitter, ClashCheckWantsAWordVariable) {
  // Plain bytes, byte halves of ptr and whole port bytes are all refused.
  for (const char *name : {"b0", "ptrl", "pinsb"}) {
    SCOPED_TRACE(name);
    EXPECT_RUN_ENDS(check_clash(named(name), 0), 1, "Error: Word variable required!\n");
  }
}

TEST_F(ExtEmitter, NeedFixMarksPortBDestinations) {
  struct Case {
    const char *name;
    int marked;
  };
  const Case cases[] = {{"outpinb.0", 1}, {"pinb.7", 1}, {"pinsb", 1}, {"port_wb", 1},
                        {"pinc.0", 0},    {"b0", 0},     {"dirsb", 0}, {"outpinsb", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    node *var = named(c.name);
    // need_fix is preset to the opposite of the expected result, so each case shows check_need_fix
    // setting or clearing it.
    need_fix = 1 - c.marked;
    check_need_fix(var);
    EXPECT_EQ(need_fix, c.marked);
    free_node(var);
  }
  int at = next;
  // After the marked names, do_need_fix must leave next unchanged.
  do_need_fix();
  EXPECT_EQ(next, at) << "the master build writes nothing after an assignment";
}

}  // namespace
