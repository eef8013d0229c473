// The Q36 build's profile: its 149 predefined symbols (the master's without
// the inputs 3 to 5, with the pins 6 and 7, the direction bits, the keypad
// value and the part's clock constants) and its link values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chips/legacy/q36.h"

namespace {

const sym_init_entry *find(const std::string &name) {
  for (const sym_init_entry &e : q36_symbols.rows)
    if (e.name == name) return &e;
  return nullptr;
}

const sym_init_entry *find_master(const std::string &name) {
  for (const sym_init_entry &e : q33_sym_init)
    if (e.name == name) return &e;
  return nullptr;
}

struct Row {
  std::string name;
  int value;
  int kind;
};

}  // namespace

TEST(Q36Symbols, RowsKindsAndNoNameTwice) {
  ASSERT_EQ(std::size(q36_symbols.rows), 149u);
  std::set<std::string> names;
  for (const sym_init_entry &e : q36_symbols.rows) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.flags, e.kind == leaf::T_CONST ? F_CONST : 0);
    EXPECT_TRUE(names.insert(e.name).second);
  }
}

TEST(Q36Symbols, AgainstTheMaster) {
  for (const char *gone : {"INPUT3", "C.3", "INPUT4", "C.4", "PIN3", "PIN4", "PIN5", "PINC.3", "PINC.4", "PINC.5"})
    EXPECT_EQ(find(gone), nullptr) << gone;
  std::vector<Row> added = {
      {"INPUT6", 6, leaf::T_VAR},    {"INPUT7", 7, leaf::T_VAR},    {"C.6", 6, leaf::T_CONST},
      {"C.7", 7, leaf::T_CONST},     {"OUTPUT6", 6, leaf::T_CONST}, {"OUTPUT7", 7, leaf::T_CONST},
      {"B.6", 6, leaf::T_CONST},     {"B.7", 7, leaf::T_CONST},     {"PIN6", 6, leaf::T_VAR},
      {"PIN7", 7, leaf::T_VAR},      {"PINC.6", 6, leaf::T_VAR},    {"PINC.7", 7, leaf::T_VAR},
      {"OUTPIN6", 6, leaf::T_VAR},   {"OUTPIN7", 7, leaf::T_VAR},   {"KEYVALUE", 47, leaf::T_VAR},
  };
  // The direction bits of the eight pins, under both names.
  for (int pin = 0; pin < 8; pin++) {
    added.push_back({"DIR" + std::to_string(pin), 8 + pin, leaf::T_VAR});
    added.push_back({"DIRC." + std::to_string(pin), 8 + pin, leaf::T_VAR});
  }
  const Row kChanged[] = {{"M4", 96, leaf::T_CONST}, {"MDEFAULT", 96, leaf::T_CONST}, {"M8", 112, leaf::T_CONST}};
  for (const Row &r : added) EXPECT_EQ(find_master(r.name), nullptr) << r.name;
  std::vector<Row> all = added;
  all.insert(all.end(), std::begin(kChanged), std::end(kChanged));
  for (const Row &r : all) {
    const sym_init_entry *e = find(r.name);
    ASSERT_NE(e, nullptr) << r.name;
    EXPECT_EQ(e->value, r.value) << r.name;
    EXPECT_EQ(e->kind, r.kind) << r.name;
  }
  // Every other row is the master's.
  int others = 0;
  for (const sym_init_entry &e : q36_symbols.rows) {
    const sym_init_entry *m = find_master(e.name);
    if (!m || m->value != e.value) continue;
    EXPECT_EQ(e.kind, m->kind) << e.name;
    others++;
  }
  EXPECT_EQ(others, 149 - 31 - 3);
}

// The master's shared memory and gosub numbering, with the part's window,
// send order and statement values.
TEST(Q36Profile, MemoryLinkAndStatements) {
  EXPECT_EQ(q36.front.memory_total, 256);
  EXPECT_FALSE(q36.front.writes_data_file);
  EXPECT_TRUE(q36.emitter.data_in_image);
  EXPECT_EQ(q36.emitter.program_start_bit, 19);
  EXPECT_EQ(q36.statements.first_gosub_index, 1);
  EXPECT_EQ(q36.statements.first_data_byte, 255);
  EXPECT_EQ(q36.link.firmware_low, 0x5A);
  EXPECT_EQ(q36.link.firmware_high, 0x5F);
  EXPECT_EQ(q36.link.correct_array, &correct_array_reversed);
  EXPECT_TRUE(q36.link.baud_follows_freq);
  EXPECT_TRUE(q36.statements.setint_refused.empty());
  EXPECT_EQ(q36.statements.escape.infrain2, 133);
  EXPECT_EQ(q36.statements.escape.setfreq, 143);
}
