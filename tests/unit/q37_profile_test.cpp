// The Q37 builds' predefined symbols: the 149 rows in load order, the pins
// the part lacks gone, the clock constants kept.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "chips/legacy/q37.h"

namespace {

// Exact-name search over q37_symbols.rows that returns the first match or nullptr.
const sym_init_entry *find(const char *name) {
  for (const sym_init_entry &e : q37_symbols.rows)
    if (strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

}  // namespace

TEST(Q37Symbols, RowsInLoadOrderAndNoNameTwice) {
  const auto &rows = q37_symbols.rows;
  ASSERT_EQ(std::size(rows), 149u);
  // Only the first 19 rows are checked one by one; after that, single indices such as 26, 36, 118,
  // 120 and 121 pin later positions.
  const char *order[] = {"INPUT0", "C.0",  "INPUT1", "INPUT2", "C.1", "C.2",  "OUTPUT4", "B.4", "OUTPUT5", "B.5",
                         "OUTPUT6", "B.6", "OUTPUT7", "B.7",   "INPUT6", "INPUT7", "C.6", "C.7", "OUTPUT0"};
  for (size_t i = 0; i < std::size(order); i++) EXPECT_STREQ(rows[i].name, order[i]) << i;
  EXPECT_STREQ(rows[26].name, "PIN0");
  EXPECT_STREQ(rows[36].name, "OUTPIN0");
  EXPECT_STREQ(rows[118].name, "M4");
  EXPECT_STREQ(rows[120].name, "M8");
  EXPECT_STREQ(rows[121].name, "I2CSLOW");
  // With 149 rows asserted, index 148 is the last row.
  EXPECT_STREQ(rows[148].name, "TAB");
  std::set<std::string> names;
  for (const sym_init_entry &e : rows) {
    SCOPED_TRACE(e.name);
    // The flags rule is the same as for the Q35 and Q36 tables: F_CONST for constants, 0
    // otherwise.
    EXPECT_EQ(e.flags, e.kind == leaf::T_CONST ? F_CONST : 0);
    EXPECT_TRUE(names.insert(e.name).second);
  }
}

TEST(Q37Symbols, MissingPinsAndSpotValues) {
  for (const char *gone : {"INPUT3", "INPUT4", "INPUT5", "C.3", "C.4", "C.5", "PIN3", "PIN4", "PIN5", "PINC.3",
                           "PINC.4", "PINC.5"})
    EXPECT_EQ(find(gone), nullptr) << gone;
  struct Row {
    const char *name;
    uint16_t value;
    uint8_t kind;
  };
  // MDEFAULT 0 and M8 1 are the values the Q33 test expects, unlike the 96 and 112 expected for
  // Q35.
  const Row spots[] = {{"INPUT7", 7, leaf::T_VAR},    {"C.6", 6, leaf::T_CONST},     {"PINC.7", 7, leaf::T_VAR},
                       {"OUTPIN7", 7, leaf::T_VAR},   {"INFRA", 33, leaf::T_VAR},    {"KEYVALUE", 33, leaf::T_VAR},
                       {"B13", 47, leaf::T_VAR},      {"W6", 62, leaf::T_VAR},       {"MDEFAULT", 0, leaf::T_CONST},
                       {"M8", 1, leaf::T_CONST},      {"I2CSLOW_16", 39, leaf::T_CONST}, {"PWMLLLL", 3, leaf::T_CONST}};
  for (const Row &r : spots) {
    // The trace tags every failure with the row name, so the asserts below carry no message of
    // their own.
    SCOPED_TRACE(r.name);
    const sym_init_entry *e = find(r.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, r.value);
    EXPECT_EQ(e->kind, r.kind);
  }
}
