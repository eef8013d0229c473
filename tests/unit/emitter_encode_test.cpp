/*
 * Tests the emitter's bit-level encoding: constant size classes, operand fields, variable codes,
 * command tokens with their line records, the loop variable match, bracket temporaries and the
 * word clash check. Each test starts from EmitterTest's reset, with the cursor at bit 22 and the
 * predefined symbols loaded. Fields are read back with written_since from a start cursor taken
 * before the call. Refusals are checked with EXPECT_RUN_ENDS for exit status 1 and the error text.
 * consumed tells whether the emitter took the node (F_USED cleared) or left it with the caller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "frontend/symdef.h"
#include "tests/unit/run_ends.h"

using leaf::T_STRING;

namespace {

// Adds nothing to EmitterTest, so every case gets a zeroed image, cursor 22 and fresh symbols.
class EmitterEncode : public EmitterTest {};

// The emitter clears F_USED on a node it takes over, so a node still flagged has stayed with the
// caller.
bool consumed(const node *n) { return !(n->flags & F_USED); }

// A 2-bit size class comes first: 00 takes 1 bit (0-1), 01 takes 4 bits (2-15), 10 takes 8 bits
// (16-255) and 11 takes 16 bits. For example, 15 is "01" "1111" and 256 is "11" followed by 16
// bits.
TEST_F(EmitterEncode, ConstantFieldTakesTheSmallestSizeClass) {
  struct Case {
    uint32_t value;
    std::string field;
  };
  const Case cases[] = {
      {0, "00" "0"},          {1, "00" "1"},
      {2, "01" "0010"},       {15, "01" "1111"},
      {16, "10" "00010000"},  {255, "10" "11111111"},
      {256, "11" + bits(256, 16)}, {1000, "11" + bits(1000, 16)},
      {65535, "11" + std::string(16, '1')},
  };
  for (const Case &c : cases) {
    // The start is taken afresh for each case because the cursor keeps advancing across the loop.
    int start = next;
    emit_word(c.value);
    EXPECT_EQ(written_since(start), c.field) << c.value;
  }
}

// 65536 is one past the widest 16-bit class.
TEST_F(EmitterEncode, NumbersAbove65535AreRefused) {
  EXPECT_RUN_ENDS(emit_word(65536), 1, "Numbers greater than 65535 are not supported!");
}

TEST_F(EmitterEncode, ConstantNodeIsWrittenAndConsumed) {
  node *n = constant(200);
  emit_const(n);
  // 200 falls in the 8-bit class, so the field is "10" "11001000". The value 22 is the cursor that
  // reset_emitter sets.
  EXPECT_EQ(written_since(22), "10" + bits(200, 8));
  EXPECT_TRUE(consumed(n));
}

TEST_F(EmitterEncode, ConstantNodesBeyond65535AreRefused) {
  // Negative values, and values whose low 32 bits alone would fit.
  for (int64_t value : {int64_t{65536}, int64_t{-1}, int64_t{-5}, (int64_t{1} << 32) + 5,
                        int64_t{1} << 32}) {
    // The node check ends the run with its own "Values" text, not emit_word's "Numbers" text, even
    // where the low 32 bits alone would fit.
    EXPECT_RUN_ENDS(emit_const(constant(value)), 1, "Values greater than 65535 are not supported!") << value;
  }
}

TEST_F(EmitterEncode, OperandFieldOfVariablesAndConstants) {
  // A variable operand is flag bit 0 and then its 7-bit code; b0 is code 34, which gives
  // "0100010".
  emit_convar(var("b0"));
  EXPECT_EQ(written_since(22), "0" "0100010");
  int start = next;
  // A constant operand is flag bit 1 and then its size-classed field; 0 gives "1" "000".
  emit_convar(constant(0));
  EXPECT_EQ(written_since(start), "1" "000");
  // Any other node writes nothing and stays with the caller.
  node *text = new_node(T_STRING);
  start = next;
  emit_convar(text);
  EXPECT_EQ(next, start);
  EXPECT_FALSE(consumed(text));
}

TEST_F(EmitterEncode, VariableNamesIgnoreCase) {
  // Both spellings resolve to code 11, so each writes the same 7 bits.
  emit_var(var("pina.3"));
  emit_var(var("PinC.3"));
  EXPECT_EQ(written_since(22), bits(11, 7) + bits(11, 7));
}

TEST_F(EmitterEncode, UndefinedVariablesAreRefused) {
  {
    // emit_convar writes the operand's flag bit before the code is looked at.
    run_ends::Keep cursor(next);
    // The Keep guards put the cursor and image back at the block's end. The check below that next
    // is still 22 relies on this, because emit_convar has already written a bit.
    run_ends::Keep image(MEM);
    EXPECT_RUN_ENDS(emit_var(var("nothere")), 1, "Unknown symbol - nothere");
    EXPECT_RUN_ENDS(check_var(var("nothere")), 1, "Unknown symbol - nothere");
    EXPECT_RUN_ENDS(emit_convar(var("nothere")), 1, "Unknown symbol - nothere");
  }
  node *b1 = var("b1");
  // A defined variable passes check_var without writing and without taking the node.
  check_var(b1);
  EXPECT_FALSE(consumed(b1));
  EXPECT_EQ(next, 22);
}

TEST_F(EmitterEncode, CommandTokenRecordsItsLine) {
  node *keyword = new_node(86);  // pwmout: command token 22
  keyword->line = 4;
  emit_token(keyword);
  EXPECT_EQ(written_since(22), "10110");
  EXPECT_EQ(LINE[22], 5);
  EXPECT_TRUE(consumed(keyword));
  node *escape = new_node(0);
  escape->tok = 90;  // an action's own token code: escape token 26
  escape->line = 0;
  shift_line_numbers = 0;
  emit_token(escape);
  EXPECT_EQ(written_since(27), "11010");
  EXPECT_EQ(LINE[27], 0);
}

TEST_F(EmitterEncode, NextVariableMustMatchTheLoopVariable) {
  node *loop = var("b0");
  node *same = var("B0");
  // The names match regardless of case; the next node is taken, the loop node is kept and nothing
  // is written.
  compare_var(same, loop);
  EXPECT_TRUE(consumed(same));
  EXPECT_FALSE(consumed(loop));
  EXPECT_EQ(next, 22);
  // A mismatch reports both names in upper case, and an undefined name is reported as an unknown
  // symbol first.
  EXPECT_RUN_ENDS(compare_var(var("b1"), loop), 1, "Incorrect next variable 'B1' - should be 'B0'");
  EXPECT_RUN_ENDS(compare_var(var("zz"), loop), 1, "Unknown symbol - zz");
}

TEST_F(EmitterEncode, BracketTemporaries) {
  // Level 0 writes bracket_original itself. Levels 1-8 write odd codes from 113, so level 3 is 113
  // + 2*2 = 117.
  bracket_original = 40;
  const int expected[] = {40, 113, 115, 117, 119, 121, 123, 125, 127};
  for (int level = 0; level <= 8; level++) {
    int start = next;
    emit_bracket(level);
    EXPECT_EQ(written_since(start), bits(static_cast<uint32_t>(expected[level]), 7)) << level;
  }
  int start = next;
  // Levels outside 0-8 write nothing.
  emit_bracket(9);
  emit_bracket(-1);
  EXPECT_EQ(next, start);
}

TEST_F(EmitterEncode, WordClashCheck) {
  // Each row checks a word against the other operand's code. w1 clashes with the byte codes it
  // covers (36 b2, 37 b3) and with its own code 52. On a pass, clash_value is left at the first
  // covered byte code, for example 36 for w1; for s_w0 it is its own code 49. Byte variables are
  // refused outright.
  const WordClash cases[] = {
      {"w1", 37, "Variable b3 clashes with variable w1!", 0},
      {"w1", 36, "Variable b2 clashes with variable w1!", 0},
      {"w1", 52, "Word variable w1 used twice!", 0},
      {"w1", 38, nullptr, 36},
      {"w0", 0, nullptr, 34},
      {"w0", 35, "Variable b1 clashes with variable w0!", 0},
      {"w6", 47, "Variable b13 clashes with variable w6!", 0},
      {"w7", 98, "Variable b14 clashes with variable w7!", 0},
      {"w7", 99, "Variable b15 clashes with variable w7!", 0},
      {"w7", 114, "Word variable w7 used twice!", 0},
      {"w7", 34, nullptr, 98},
      {"w13", 111, "Variable b27 clashes with variable w13!", 0},
      {"w13", 126, "Word variable w13 used twice!", 0},
      {"task", 49, "Word variable s_w0(task) used twice!", 0},
      {"s_w0", 50, nullptr, 49},
      {"s_w3", 55, "Word variable s_w3 used twice!", 0},
      {"s_w6", 61, "Word variable s_w6 used twice!", 0},
      {"s_w6", 62, nullptr, 61},
      {"time", 63, "Word variable time used twice!", 0},
      {"s_w7", 64, nullptr, 63},
      {"bptr", 119, "Word variable bptr used twice!", 0},
      {"bptr", 120, nullptr, 119},
      {"b5", 0, "Word variable required!", 0},
      {"b0", 0, "Word variable required!", 0},
  };
  // var makes a fresh node for every row, so no row sees an earlier row's flags.
  for (const WordClash &c : cases) expect_word_clash(var(c.word), c);
}

TEST_F(EmitterEncode, ConstantIsNoWordVariable) {
  // A constant is refused as a word operand just as a byte variable is.
  EXPECT_RUN_ENDS(check_clash(constant(50), 0), 1, "Word variable required!");
}

TEST_F(EmitterEncode, TwoCommandsWithTheirOwnLineRecords) {
  current_line = 7;
  // Two commands are written back to back: token 0, flag 1 and constant 4 ("01" "0100"), then
  // token 1, flag 1 and 200 in the 8-bit class.
  fake_highlow(64, 4, 65, 200);
  EXPECT_EQ(written_since(22), "00000" "1" "01" "0100" "00001" "1" "10" + bits(200, 8));
  // Each line record holds current_line 7 plus the shift of 1. The second record sits at 22 + 12,
  // since the first command takes 5 + 1 + 6 bits.
  EXPECT_EQ(LINE[22], 8);
  EXPECT_EQ(LINE[22 + 12], 8);
  // Only bit positions where a token starts get a line record.
  EXPECT_EQ(LINE[23], 0);
}

}  // namespace
