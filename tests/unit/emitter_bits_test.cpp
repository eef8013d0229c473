#include <gtest/gtest.h>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "tests/unit/run_ends.h"

namespace {

class EmitterBits : public testing::Test {
 protected:
  void SetUp() override { reset_emitter(); }
};

// The last bit of a stream byte.
int last_bit_of_byte(int b) { return b * 8 + 7; }

TEST_F(EmitterBits, BitPlacementInFourteenBitWords) {
  struct Case {
    int position;
    int byte;
    uint8_t mask;
  };
  const Case cases[] = {
      {0, 0, 0x80},   {7, 0, 0x01},   {8, 1, 0x80},  {13, 1, 0x04},
      {14, 2, 0x80},  {22, 3, 0x80},  {27, 3, 0x04}, {28, 4, 0x80},
      {16383, 2340, 0x10},  // last program bit: word 1170, bit 3
  };
  for (const Case &c : cases) {
    reset_emitter();
    next = c.position;
    emit_bit(1);
    EXPECT_EQ(next, c.position + 1);
    for (int i = 0; i < 4096; i++)
      ASSERT_EQ(MEM[i], i == c.byte ? c.mask : 0) << "bit " << c.position << ", byte " << i;
  }
}

TEST_F(EmitterBits, OddBytesHoldTheLastSixBitsOfAWord) {
  next = 3 * 14;
  emit_bits(0x3FFF, 14);
  EXPECT_EQ(MEM[6], 0xFF);
  EXPECT_EQ(MEM[7], 0xFC);  // repacked by the wrap-up into 0x3F
  reset_emitter();
  next = 5 * 14;
  emit_bits(0x2ABC, 14);
  EXPECT_EQ(MEM[10] * 64 + (MEM[11] >> 2), 0x2ABC);
}

TEST_F(EmitterBits, FieldsAreWrittenMostSignificantBitFirst) {
  next = 0;
  emit_bits(5, 3);
  EXPECT_EQ(MEM[0], 0xA0);
  EXPECT_EQ(next, 3);
  // Only the low count bits of the value are written.
  emit_bits(0xF2, 3);
  EXPECT_EQ(stream_text(0, 6), "101010");
  // 32 and more bits: those beyond the value are zeros.
  reset_emitter();
  next = 0;
  emit_bits(-1, 34);
  EXPECT_EQ(stream_text(0, 34), "00" + std::string(32, '1'));
}

TEST_F(EmitterBits, ZeroOrNegativeCountsWriteAndReserveNothing) {
  emit_bits(1, 0);
  emit_bits(1, -4);
  emit_any_bits(1, 0);
  emit_bits_gosub(1, -1);
  inc_next(0);
  inc_next(-5);
  EXPECT_EQ(next, 22);
  for (int i = 0; i < 4096; i++) ASSERT_EQ(MEM[i], 0);
}

TEST_F(EmitterBits, ReservedFieldIsFilledWithoutMovingTheCursor) {
  emit_bits(1, 1);
  int hole = next;
  inc_next(14);
  EXPECT_EQ(next, hole + 14);
  emit_bits(3, 2);
  int after = next;
  insert_bits(hole, 0x2001, 14);
  EXPECT_EQ(next, after);
  EXPECT_EQ(stream_text(22, after), "1" "10000000000001" "11");
}

TEST_F(EmitterBits, ProgramLimitSetsTheFlagAndStoresNothingBeyond) {
  next = last_bit_of_byte(2047);
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 0);
  EXPECT_EQ(stream_bit(16383), 1);
  uint8_t before[8192];
  memcpy(before, MEM, sizeof MEM);
  emit_bits(0xFFFF, 16);  // stream bytes 2048 and 2049
  EXPECT_EQ(memory_full_flag, 2047);
  EXPECT_EQ(next, 16384 + 16);
  EXPECT_EQ(memcmp(before, MEM, sizeof MEM), 0);
  // Rewriting beyond the limit stores nothing and leaves the flag alone.
  memory_full_flag = 0;
  next = 16400;
  emit_any_bits(0xFF, 8);
  EXPECT_EQ(memory_full_flag, 0);
  EXPECT_EQ(memcmp(before, MEM, sizeof MEM), 0);
}

TEST_F(EmitterBits, EndTablesMayUseStreamBytesUpTo2239) {
  next = 16384;
  emit_bits_gosub(0x3FFF, 14);
  EXPECT_EQ(memory_full_flag, 0);
  EXPECT_EQ(stream_text(16384, 16384 + 14), std::string(14, '1'));
  next = last_bit_of_byte(2239);
  emit_bit_gosub(1);
  EXPECT_EQ(memory_full_flag, 0);
  EXPECT_EQ(stream_bit(17919), 1);  // word 1279, its last bit
  EXPECT_EQ(MEM[2559], 0x04);
  emit_bit_gosub(1);
  EXPECT_EQ(memory_full_flag, 2239);
  EXPECT_EQ(MEM[2560], 0);
  // No hard stop for the end tables.
  next = 6401 * 8;
  emit_bit_gosub(1);
  EXPECT_EQ(next, 6401 * 8 + 1);
}

TEST_F(EmitterBits, HardStopBeyondStreamByte6400) {
  next = last_bit_of_byte(6400);
  emit_bit(1);  // stream byte 6400 is past the program but not yet a hard stop
  next = last_bit_of_byte(6400);
  emit_any_bit(1);
  EXPECT_EQ(next, 51208);
  EXPECT_RUN_ENDS(
      {
        next = 6401 * 8;
        emit_bit(0);
      },
      1, "Memory full - program far too long!");
  EXPECT_RUN_ENDS(
      {
        next = 6401 * 8;
        emit_any_bit(0);
      },
      1, "Memory full - program far too long!");
}

TEST_F(EmitterBits, ProgramTailIsMirroredIntoTheDataImage) {
  next = 14335;
  emit_bit(1);
  EXPECT_EQ(disable_data_force_off, 0);
  for (int i = 256; i < 512; i++) ASSERT_EQ(MEM2[i], 0);
  emit_bit(1);  // bit 14336: stream byte 1792
  EXPECT_EQ(disable_data_force_off, 1);
  EXPECT_EQ(MEM2[511], 0x80);
  next = 2047 * 8;
  emit_bits(0xA5, 8);  // the last program byte lands in MEM2 byte 256
  EXPECT_EQ(MEM2[256], 0xA5);
  next = 2048 * 8;
  emit_bits(0xFF, 8);  // beyond the program: no mirror
  EXPECT_EQ(MEM2[255], 0);
  for (int i = 0; i < 256; i++) ASSERT_EQ(MEM2[i], 0) << i;
}

TEST_F(EmitterBits, AZeroBitInTheTailAlsoMarksTheTail) {
  next = 14336 + 9;
  emit_bit(0);
  EXPECT_EQ(disable_data_force_off, 1);
}

TEST_F(EmitterBits, TablesWriterMirrorsTheTailOnly) {
  next = 2000 * 8;
  emit_bits_gosub(0x81, 8);
  EXPECT_EQ(MEM2[256 + 47], 0x81);
  EXPECT_EQ(disable_data_force_off, 1);
  uint8_t before[512];
  memcpy(before, MEM2, sizeof MEM2);
  next = 2100 * 8;
  emit_bits_gosub(0xFF, 8);
  EXPECT_EQ(memcmp(before, MEM2, sizeof MEM2), 0);
}

TEST_F(EmitterBits, RewriteSetsAndClearsImageAndMirror) {
  next = 1800 * 8;
  emit_bits(0xFF, 8);
  disable_data_force_off = 0;
  next = 1800 * 8;
  emit_any_bits(0x0F, 8);
  EXPECT_EQ(stream_text(1800 * 8, 1801 * 8), "00001111");
  EXPECT_EQ(MEM2[256 + 247], 0x0F);
  EXPECT_EQ(disable_data_force_off, 0);
  EXPECT_EQ(next, 1801 * 8);
}

TEST_F(EmitterBits, ReuseOfAWrittenBitEndsTheRun) {
  emit_bits(1, 1);
  {
    // Each refused write leaves the cursor at the bit it was refused; what
    // follows writes after the first bit.
    run_ends::Keep cursor(next);
    EXPECT_RUN_ENDS(insert_bits(22, 1, 1), 1, "Memory location already used!");
    // A zero written over a one is a fault too.
    EXPECT_RUN_ENDS(insert_bits(22, 0, 1), 1, "Memory location already used!");
    // The tables writer checks the program image as well.
    next = 22;
    EXPECT_RUN_ENDS(emit_bit_gosub(0), 1, "Memory location already used!");
  }
  // Zeros over zeros are fine: a placeholder may be written before it is filled.
  emit_bits(0, 14);
  insert_bits(23, 0x1555, 14);
  EXPECT_EQ(stream_text(22, 37), "1" "01010101010101");
}

TEST_F(EmitterBits, ReuseInTheTailNamesTheMirrorByte) {
  next = 14336;
  emit_bit(1);
  EXPECT_RUN_ENDS(insert_bits(14336, 1, 1), 1, "Memory location already used! \\(Byte 255\\) ");
  next = 2047 * 8;
  emit_bit(1);
  EXPECT_RUN_ENDS(insert_bits(2047 * 8, 1, 1), 1, "Memory location already used! \\(Byte 0\\) ");
}

TEST_F(EmitterBits, LineRecordsPerBitAddress) {
  next = 100;
  emit_line(4);
  EXPECT_EQ(LINE[100], 5);
  shift_line_numbers = 0;
  next = 200;
  emit_line(0);
  EXPECT_EQ(LINE[200], 0);  // with -i the first line looks like no command
  emit_line(9);
  EXPECT_EQ(LINE[200], 9);
}

TEST_F(EmitterBits, LineRecordsBeyondTheTableAreDropped) {
  next = LINE_ENTRIES - 1;
  emit_line(7);
  EXPECT_EQ(LINE[LINE_ENTRIES - 1], 8);
  for (int p : {LINE_ENTRIES, LINE_ENTRIES + 1, 51207}) {
    next = p;
    emit_line(7);  // no write outside the table
  }
  EXPECT_EQ(LINE[LINE_ENTRIES - 1], 8);
  EXPECT_EQ(next, 51207);
}

TEST_F(EmitterBits, NegativeCursorIsRefused) {
  EXPECT_RUN_ENDS(insert_bits(-8, 1, 1), 1, "bit cursor -8 is negative");
}

}  // namespace
