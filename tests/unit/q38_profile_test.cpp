// The Q38 build's profile: its 160 predefined symbols (the master's with
// the part's extra pins and direction bits), the names that share a code,
// and the firmware window and values that the master's routines read.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "chips/legacy/q38.h"

namespace {

const sym_init_entry *find(const char *name) {
  for (const sym_init_entry &e : q38_sym_init)
    if (strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

const sym_init_entry *find_master(const char *name) {
  for (const sym_init_entry &e : q33_sym_init)
    if (strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

}  // namespace

TEST(Q38Symbols, RowsKindsAndNoNameTwice) {
  ASSERT_EQ(q38_sym_init_count, 160u);
  std::set<std::string> names;
  for (const sym_init_entry &e : q38_sym_init) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.flags, e.kind == leaf::T_CONST ? F_CONST : 0);
    EXPECT_TRUE(names.insert(e.name).second);
  }
  EXPECT_STREQ(q38_sym_init[0].name, "INPUT0");
  EXPECT_STREQ(q38_sym_init[1].name, "C.0");
  EXPECT_STREQ(q38_sym_init[56].name, "DIR0");
  EXPECT_STREQ(q38_sym_init[159].name, "TAB");
}

// Every row of the master's table is here unchanged; the 32 rows added are
// the part's pins 6 and 7, its inputs 5 to 7 and the direction bits.
TEST(Q38Symbols, TheMastersRowsAndThePartsExtraPins) {
  int added = 0;
  for (const sym_init_entry &e : q38_sym_init) {
    SCOPED_TRACE(e.name);
    const sym_init_entry *m = find_master(e.name);
    if (!m) {
      added++;
      continue;
    }
    EXPECT_EQ(e.value, m->value);
    EXPECT_EQ(e.kind, m->kind);
    EXPECT_EQ(e.flags, m->flags);
  }
  EXPECT_EQ(added, 32);
  for (const sym_init_entry &m : q33_sym_init) EXPECT_NE(find(m.name), nullptr) << m.name;
  struct Row {
    const char *name;
    uint16_t value;
    uint8_t kind;
  };
  const Row rows[] = {
      {"OUTPUT7", 7, leaf::T_CONST}, {"B.6", 6, leaf::T_CONST}, {"C.7", 7, leaf::T_CONST},
      {"INPUT5", 5, leaf::T_VAR},    {"PINC.7", 7, leaf::T_VAR}, {"OUTPIN6", 6, leaf::T_VAR},
      {"DIR0", 8, leaf::T_VAR},      {"DIR7", 15, leaf::T_VAR},  {"DIRC.0", 8, leaf::T_VAR},
      {"DIRC.7", 15, leaf::T_VAR},   {"INFRA", 47, leaf::T_VAR}, {"B13", 47, leaf::T_VAR},
      {"M8", 1, leaf::T_CONST},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const sym_init_entry *e = find(r.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, r.value);
    EXPECT_EQ(e->kind, r.kind);
  }
}

// The master's image, widths and download, with the part's own window and
// the values its statements read.
TEST(Q38Profile, TheMastersFrameWithThePartsValues) {
  EXPECT_EQ(q38.front.memory_total, 256);
  EXPECT_FALSE(q38.front.writes_data_file);
  EXPECT_EQ(q38.emitter.label_bits, 11);
  EXPECT_EQ(q38.emitter.gosub_index_bits, 4);
  EXPECT_EQ(q38.emitter.program_start_bit, 19);
  EXPECT_TRUE(q38.emitter.data_in_image);
  EXPECT_EQ(q38.link.firmware_low, 0x3A);
  EXPECT_EQ(q38.link.firmware_high, 0x3F);
  EXPECT_STREQ(q38.link.header_name, "KORVEL-Q38");
  EXPECT_EQ(q38.link.download_steps, q33.link.download_steps);
  EXPECT_EQ(q38.statements.one_wire_refused_pin, 6);
  EXPECT_EQ(q38.statements.escape.setfreq, 129);
  EXPECT_EQ(q38.statements.notes.pulsout, nullptr);
}
