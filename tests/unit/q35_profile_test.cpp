// The Q35 build's profile: its 133 predefined symbols (the master's without
// the inputs 3 to 5 and the fastest serial modes, with the pins 6 and 7, the
// keypad value and the 300-baud modes).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "chips/legacy/q35.h"

namespace {

// Exact-name search over q35_symbols.rows that returns the first match or nullptr.
const sym_init_entry *find(const char *name) {
  for (const sym_init_entry &e : q35_symbols.rows)
    if (strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

// The same search, run over the master table q33_sym_init.
const sym_init_entry *find_master(const char *name) {
  for (const sym_init_entry &e : q33_sym_init)
    if (strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

}  // namespace

TEST(Q35Symbols, RowsKindsAndNoNameTwice) {
  // An ASSERT, because the counting at the end of AgainstTheMaster relies on exactly 133 rows.
  ASSERT_EQ(std::size(q35_symbols.rows), 133u);
  std::set<std::string> names;
  for (const sym_init_entry &e : q35_symbols.rows) {
    SCOPED_TRACE(e.name);
    // A row's flags follow from its kind: F_CONST for a constant, 0 for anything else. Names are
    // compared here without case folding.
    EXPECT_EQ(e.flags, e.kind == leaf::T_CONST ? F_CONST : 0);
    EXPECT_TRUE(names.insert(e.name).second);
  }
}

TEST(Q35Symbols, AgainstTheMaster) {
  // Each of these master names must be absent from this build.
  for (const char *gone : {"INPUT3", "C.3", "INPUT4", "C.4", "PIN3", "PIN4", "PINC.3", "PINC.4", "PIN5", "PINC.5",
                           "T4800", "N4800", "T4800_4", "T9600_8", "T19200_16", "N4800_4", "N9600_8", "N19200_16"})
    EXPECT_EQ(find(gone), nullptr) << gone;
  struct Row {
    const char *name;
    int value;
    int kind;
  };
  const Row kAdded[] = {
      {"OUTPUT6", 6, leaf::T_CONST}, {"B.6", 6, leaf::T_CONST},    {"OUTPUT7", 7, leaf::T_CONST},
      {"B.7", 7, leaf::T_CONST},     {"INPUT6", 6, leaf::T_VAR},   {"INPUT7", 7, leaf::T_VAR},
      {"C.6", 6, leaf::T_CONST},     {"C.7", 7, leaf::T_CONST},    {"PIN6", 6, leaf::T_VAR},
      {"PIN7", 7, leaf::T_VAR},      {"PINC.6", 6, leaf::T_VAR},   {"PINC.7", 7, leaf::T_VAR},
      {"OUTPIN6", 6, leaf::T_VAR},   {"OUTPIN7", 7, leaf::T_VAR},  {"KEYVALUE", 33, leaf::T_VAR},
      {"T300", 3, leaf::T_CONST},    {"N300", 7, leaf::T_CONST},   {"T300_4", 3, leaf::T_CONST},
      {"T600_8", 3, leaf::T_CONST},  {"T1200_16", 3, leaf::T_CONST}, {"N300_4", 7, leaf::T_CONST},
      {"N600_8", 7, leaf::T_CONST},  {"N1200_16", 7, leaf::T_CONST},
  };
  const Row kChanged[] = {
      {"INFRA", 33, leaf::T_VAR}, {"M4", 96, leaf::T_CONST}, {"MDEFAULT", 96, leaf::T_CONST}, {"M8", 112, leaf::T_CONST}};
  // Unary + turns each array into a pointer, so both fit into one initializer list, and the row
  // count is recovered by comparing the pointer with kAdded.
  for (const Row *rows : {+kAdded, +kChanged}) {
    size_t n = rows == kAdded ? std::size(kAdded) : std::size(kChanged);
    for (size_t i = 0; i < n; i++) {
      const sym_init_entry *e = find(rows[i].name);
      ASSERT_NE(e, nullptr) << rows[i].name;
      EXPECT_EQ(e->value, rows[i].value) << rows[i].name;
      EXPECT_EQ(e->kind, rows[i].kind) << rows[i].name;
    }
  }
  // Every other row is the master's.
  int others = 0;
  for (const sym_init_entry &e : q35_symbols.rows) {
    const sym_init_entry *m = find_master(e.name);
    // A row is skipped if the master lacks its name or holds a different value, which leaves out
    // the added and changed rows checked above.
    if (!m || m->value != e.value) continue;
    EXPECT_EQ(e.kind, m->kind) << e.name;
    others++;
  }
  // 133 rows, minus 23 added and 4 changed, leaves 106 rows that must match the master by name,
  // value and kind.
  EXPECT_EQ(others, 133 - 23 - 4);
}
