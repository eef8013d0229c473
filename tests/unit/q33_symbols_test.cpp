// The Q33 build's predefined symbols and the simulation file's names of the
// legacy variable and operator codes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "chips/legacy/q33.h"
#include "legacy/var_names.h"

namespace {

// Linear search of q33_sym_init by exact, case-sensitive name that returns the first matching row,
// or nullptr so that SpotRows can stop on a missing name.
const sym_init_entry *find(const char *name) {
  for (size_t i = 0; i < q33_sym_init_count; i++)
    if (strcmp(q33_sym_init[i].name, name) == 0) return &q33_sym_init[i];
  return nullptr;
}

// kRows is the whole table's size and kVariables the number of T_VAR rows, so the other 64 rows
// must all be constants.
constexpr size_t kRows = 128, kVariables = 64;

}  // namespace

TEST(Q33Symbols, SixtyFourVariablesAndSixtyFourConstants) {
  // An ASSERT rather than an EXPECT, because the test ends by reading row kRows - 1, which must
  // exist.
  ASSERT_EQ(q33_sym_init_count, kRows);
  size_t variables = 0;
  std::set<std::string> names;
  for (size_t i = 0; i < q33_sym_init_count; i++) {
    const sym_init_entry &e = q33_sym_init[i];
    SCOPED_TRACE(e.name);
    // A row is either a variable with flags 0, or it must be T_CONST with F_CONST; any third kind
    // fails the T_CONST check.
    if (e.kind == leaf::T_VAR) {
      variables++;
      EXPECT_EQ(e.flags, 0);
      // Keeping a variable's value below kLegacyVarCodes lets it index leg::legacy_var_names in
      // the LegacyVarNames tests.
      EXPECT_LT(e.value, leg::kLegacyVarCodes);
    } else {
      EXPECT_EQ(e.kind, leaf::T_CONST);
      EXPECT_EQ(e.flags, F_CONST);
    }
    std::string folded;
    // Names are folded through upper before insertion, so two names that differ only in case count
    // as duplicates; insert returns false in .second on a repeat.
    for (const char *c = e.name; *c; c++) folded += static_cast<char>(upper(*c));
    EXPECT_TRUE(names.insert(folded).second);
  }
  EXPECT_EQ(variables, kVariables);
  // The first and last rows fix both ends of the table's order.
  EXPECT_STREQ(q33_sym_init[0].name, "INPUT0");
  EXPECT_STREQ(q33_sym_init[kRows - 1].name, "TAB");
}

// Checks value and kind of named rows, but not flags, which the test above already covers.
TEST(Q33Symbols, SpotRows) {
  struct Row {
    const char *name;
    uint16_t value;
    uint8_t kind;
  };
  const Row rows[] = {
      {"INPUT4", 4, leaf::T_VAR},      {"PINC.0", 0, leaf::T_VAR},    {"PINC.5", 5, leaf::T_VAR},
      {"OUTPIN5", 5, leaf::T_VAR},     {"BIT15", 31, leaf::T_VAR},    {"INFRA", 47, leaf::T_VAR},
      {"PINSC", 32, leaf::T_VAR},      {"OUTPINSB", 32, leaf::T_VAR}, {"B13", 47, leaf::T_VAR},
      {"W0", 50, leaf::T_VAR},         {"W6", 62, leaf::T_VAR},       {"C.4", 4, leaf::T_CONST},
      {"B.5", 5, leaf::T_CONST},       {"N600", 6, leaf::T_CONST},    {"N1200_8", 6, leaf::T_CONST},
      {"T19200_16", 3, leaf::T_CONST}, {"N9600_8", 7, leaf::T_CONST}, {"MDEFAULT", 0, leaf::T_CONST},
      {"M8", 1, leaf::T_CONST},        {"PWMFULL_R", 3, leaf::T_CONST}, {"PWMLLLL", 3, leaf::T_CONST},
      {"CLS", 1, leaf::T_CONST},       {"CR", 13, leaf::T_CONST},     {"LF", 10, leaf::T_CONST},
  };
  for (const Row &r : rows) {
    const sym_init_entry *e = find(r.name);
    ASSERT_NE(e, nullptr) << r.name;
    EXPECT_EQ(e->value, r.value) << r.name;
    EXPECT_EQ(e->kind, r.kind) << r.name;
  }
}

// The bytes, words and bit variables of the symbol table are named in the
// simulation file by their own names.
TEST(LegacyVarNames, NamesOfTheVariableCodes) {
  for (size_t i = 0; i < q33_sym_init_count; i++) {
    const sym_init_entry &e = q33_sym_init[i];
    std::string name = e.name;
    // Any variable whose name starts with B or W is checked, which takes in BIT names as well as
    // bytes and words; for example, the W0 row has value 50, so legacy_var_names[50] must read
    // "W0", and BIT15 with value 31 puts "BIT15" at index 31.
    bool own_name = e.kind == leaf::T_VAR && (name.starts_with("B") || name.starts_with("W"));
    if (own_name) {
      EXPECT_STREQ(leg::legacy_var_names[e.value], e.name);
    }
  }
  EXPECT_STREQ(leg::legacy_var_names[0], "PIN0");
  EXPECT_STREQ(leg::legacy_var_names[7], "PIN7");
  EXPECT_STREQ(leg::legacy_var_names[15], "DIR7");
  EXPECT_STREQ(leg::legacy_var_names[32], "PINS");
  EXPECT_STREQ(leg::legacy_var_names[33], "DIRS");
  EXPECT_STREQ(leg::legacy_var_names[48], "PORT");
  // Every second code from 49 (49, 51, and so on up to the last below kLegacyVarCodes) must have
  // no name, while the even codes in between hold word names such as W0 at 50.
  for (int code = 49; code < leg::kLegacyVarCodes; code += 2) {
    EXPECT_EQ(leg::legacy_var_names[code], nullptr) << code;
  }
}

TEST(LegacyVarNames, NamesOfTheOperatorCodes) {
  const char *const expected[] = {nullptr, nullptr, "-",     "+",  "*",    "**",  "MOD", "/",
                                  "ANDNOT", "AND",  "ORNOT", "OR", "XNOR", "XOR", "MIN", "MAX"};
  // The loop indexes expected up to kLegacyMathCodes, so expected needs at least that many
  // entries.
  for (int code = 0; code < leg::kLegacyMathCodes; code++) {
    if (expected[code]) {
      EXPECT_STREQ(leg::legacy_math_names[code], expected[code]) << code;
    } else {
      EXPECT_EQ(leg::legacy_math_names[code], nullptr) << code;
    }
  }
}
