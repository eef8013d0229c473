// The built-in tunes of play, and the head and end of tune, whose notes are
// the items of the data list.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "multitasking/sound.h"
#include "multitasking/state.h"

using namespace mt;

namespace {

struct TuneRow {
  int number;
  int speed;
  size_t count;
  std::vector<int> first_eight;
  std::vector<int> last_two;
  std::set<int> groups;
  std::set<int> lengths;
};

const TuneRow kRows[] = {
    {1, 3, 45, {4, 4, 196, 4, 4, 196, 4, 7}, {2, 128}, {0}, {0, 2, 3}},
    {2, 6, 47, {199, 73, 7, 132, 199, 73, 7, 132}, {128, 128}, {0, 1}, {0, 1, 2, 3}},
    {3, 5, 56, {71, 9, 71, 4, 16, 9, 199, 71}, {18, 144}, {0, 1}, {0, 1, 2, 3}},
    {0, 3, 25, {39, 39, 233, 231, 192, 171, 39, 39}, {194, 128}, {0, 2}, {0, 2, 3}},
};

TEST(BuiltInTunes, FollowTheNoteLayoutAndTheirRows) {
  for (const TuneRow &row : kRows) {
    const BuiltInTune &tune = built_in_tune(row.number);
    EXPECT_EQ(tune.speed, row.speed) << row.number;
    ASSERT_EQ(tune.count, row.count) << row.number;
    std::vector<int> notes(tune.notes, tune.notes + tune.count);
    EXPECT_EQ(std::vector<int>(notes.begin(), notes.begin() + 8), row.first_eight) << row.number;
    EXPECT_EQ(std::vector<int>(notes.end() - 2, notes.end()), row.last_two) << row.number;
    std::set<int> groups, lengths;
    for (int note : notes) {
      EXPECT_LE(note & 15, 11) << row.number << ": pitch step of " << note;
      groups.insert((note >> 4) & 3);
      lengths.insert(note >> 6);
    }
    EXPECT_EQ(groups, row.groups) << row.number;
    EXPECT_EQ(lengths, row.lengths) << row.number;
  }
}

TEST(BuiltInTunes, AnyOtherNumberIsTuneZero) {
  for (int64_t number : {0, 4, 9, 65535})
    EXPECT_EQ(&built_in_tune(number), &built_in_tune(0)) << number;
}

class SoundStatement : public EmitterTest {
 protected:
  SimCapture sim;
};

node *tune_keyword() { return new_node(67); }

// Command 3, the output pin, the speed, then the third operand or the
// constant 0; the end writes the closing 0 bit.
TEST_F(SoundStatement, TuneHeadWritesTheConstantZeroInTheShortForm) {
  int start = next;
  tune_head(tune_keyword(), constant(1), constant(4), nullptr);
  EXPECT_EQ(written_since(start), "00011" "1" "00" "1" "1" "01" "0100" "1" "00" "0");
  int items = next;
  tune_end();
  EXPECT_EQ(written_since(items), "0");
  EXPECT_EQ(sim.text(), "\n0\ttune\t1\t4\t0\t");
}

TEST_F(SoundStatement, TuneHeadWritesTheThirdOperand) {
  int start = next;
  tune_head(tune_keyword(), constant(1), constant(4), constant(1));
  EXPECT_EQ(written_since(start), "00011" "1" "00" "1" "1" "01" "0100" "1" "00" "1");
  EXPECT_EQ(sim.text(), "\n0\ttune\t1\t4\t1\t");
}

// Only servo pin, value records its line for the wrap-up's check against
// disabletime; servopos and the off forms leave the record alone.
TEST_F(SoundStatement, OnlyServoWithAValueRecordsItsLine) {
  auto keyword = [](int line) {
    node *n = new_node(37);
    n->line = line;
    return n;
  };
  c_servopos(keyword(3), constant(2), constant(150));
  c_servo_off(keyword(4), constant(2));
  c_servopos_off(keyword(5), constant(2));
  EXPECT_EQ(use_servocmd, 9999);
  c_servo(keyword(6), constant(2), constant(150));
  EXPECT_EQ(use_servocmd, 6);
}

}  // namespace
