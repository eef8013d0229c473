/*
 * Tests how label references become 14-bit address fields and fix-up records. A label that is
 * already defined is written as its address and records nothing. A forward reference writes a zero
 * field and records a fix-up with the name, the field's bit position and the line and column of
 * the name's first use. The start and interrupt labels record fix-ups in their own lists, write
 * nothing and keep their node.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "frontend/scanner.h"
#include "frontend/symdef.h"

using leaf::T_CONST;
using leaf::T_LABEL;
using leaf::T_VAR;

namespace {

// Starts each test with no fix-ups, cursor 22 and the predefined symbols.
class EmitterLabels : public EmitterTest {};

// A reference to a name as the scanner makes it at a line and column.
node *reference_at(const char *name, int64_t line, int column) {
  // The scanner position is set before sym_ref, so the node made for the name carries this line
  // and column.
  line_num = line;
  col = column;
  return label_conv(sym_ref(name, T_VAR));
}

TEST_F(EmitterLabels, DefinedLabelIsWrittenAsItsAddress) {
  node *label = sym_ref("here", T_VAR);
  // The label is defined at 0x155 = 341, so a later reference resolves directly to a label.
  sym_def(label, 0x155, T_LABEL);
  free_node(label);
  node *jump = sym_ref("here", T_VAR);
  ASSERT_EQ(jump->tok, T_LABEL);
  emit_label(jump);
  // 341 in 14 bits is "00000101010101", and no fix-up is recorded.
  EXPECT_EQ(written_since(22), "00000101010101");
  EXPECT_EQ(next_fix, 0);
  EXPECT_FALSE(jump->flags & F_USED);
}

TEST_F(EmitterLabels, ForwardReferenceRecordsItsFirstUse) {
  // Only this first use's position (2, 9) ends up in the fix-up, not that of the reference written
  // below.
  node *first = reference_at("later", 2, 9);  // first use of the name
  node *jump = reference_at("later", 5, 3);
  // One bit moves the field off the header boundary, so the recorded bitpos is 23 rather than 22.
  emit_bits(1, 1);
  int field = next;
  emit_label(jump);
  EXPECT_EQ(next, field + 14);
  EXPECT_EQ(written_since(field), std::string(14, '0'));
  ASSERT_EQ(next_fix, 1);
  EXPECT_STREQ(lab_fix[0].name, "later");
  EXPECT_EQ(lab_fix[0].bitpos, field);
  EXPECT_EQ(lab_fix[0].line, 2);
  EXPECT_EQ(lab_fix[0].col, 9);
  // The field stays zero, so the wrap-up can fill it in.
  insert_bits(lab_fix[0].bitpos, 0x2001, 14);
  EXPECT_EQ(written_since(field), "10000000000001");
  free_node(first);
}

TEST_F(EmitterLabels, RecordListsGrowBeyondTheirUsualSizes) {
  line_num = 1;
  col = 0;
  node *task = new_node(T_CONST);
  // Every reference to the undefined name adds a fix-up. The interrupt and start7 lists grow
  // alongside lab_fix.
  for (int i = 0; i < 2600; i++) emit_label(reference_at("far", 1, 4));
  for (int i = 0; i < 600; i++) emit_label_int(task);
  for (int i = 0; i < 70; i++) emit_label_start(7, task);
  EXPECT_EQ(next_fix, 2600);
  ASSERT_GE(lab_fix.size(), 2600u);
  // The 14-bit fields lie back to back from bit 22, so entry 2599 starts at 22 + 2599*14.
  EXPECT_EQ(lab_fix[2599].bitpos, 22 + 2599 * 14);
  EXPECT_STREQ(lab_fix[2599].name, "far");
  EXPECT_EQ(next_fix_int, 600);
  ASSERT_GE(lab_fix_int.size(), 600u);
  EXPECT_STREQ(lab_fix_int[599].name, "interrupt");
  EXPECT_EQ(next_fix_start[7], 70);
  ASSERT_GE(lab_fix_start[7].size(), 70u);
  EXPECT_STREQ(lab_fix_start[7][69].name, "start7");
}

TEST_F(EmitterLabels, RequiredLabelsRecordTheStatementPosition) {
  line_num = 3;
  col = 12;
  // The line and column are taken when the node is made, so task0 records 3/12 and again records
  // 8/7.
  node *task0 = new_node(T_CONST);
  line_num = 8;
  col = 7;
  node *again = new_node(T_CONST);
  emit_label_start(0, task0);
  emit_label_start(0, again);
  EXPECT_EQ(next_fix_start[0], 2);
  EXPECT_STREQ(lab_fix_start[0][0].name, "start0");
  EXPECT_EQ(lab_fix_start[0][0].line, 3);
  EXPECT_EQ(lab_fix_start[0][0].col, 12);
  EXPECT_EQ(lab_fix_start[0][1].line, 8);
  EXPECT_EQ(lab_fix_start[0][1].col, 7);
  // A start record lands only in its own task's list.
  for (int t = 1; t < 8; t++) EXPECT_EQ(next_fix_start[t], 0);
  emit_label_start(5, task0);
  EXPECT_STREQ(lab_fix_start[5][0].name, "start5");
  emit_label_int(again);
  ASSERT_EQ(next_fix_int, 1);
  EXPECT_STREQ(lab_fix_int[0].name, "interrupt");
  EXPECT_EQ(lab_fix_int[0].line, 8);
  // They write nothing and keep the node.
  EXPECT_EQ(next, 22);
  // These calls keep their node, so F_USED stays set.
  EXPECT_TRUE(task0->flags & F_USED);
  EXPECT_TRUE(again->flags & F_USED);
}

}  // namespace
