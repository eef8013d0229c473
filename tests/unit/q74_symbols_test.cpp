// The Q74 build's predefined symbols: the full table in load order, with the
// ranges expanded and every row of the right kind.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "chips/extended/q74_symbols.h"

namespace {

// Walks every row in load order and compares names exactly, so the comparison is case-sensitive;
// since every row's name is upper case, a lookup must be upper case too. Returns nullptr when no
// row matches.
const sym_init_entry *find(const std::string &name) {
  for (size_t i = 0; i < q74_sym_init_count; i++)
    if (name == q74_sym_init[i].name) return &q74_sym_init[i];
  return nullptr;
}

}  // namespace

TEST(Q74Symbols, RowsAreUniqueUpperCaseAndOfTheirKind) {
  // Adding or removing a row changes this count and shifts the indexes that LoadOrder checks.
  ASSERT_EQ(q74_sym_init_count, 666u);
  std::set<std::string> names;
  for (size_t i = 0; i < q74_sym_init_count; i++) {
    const sym_init_entry &row = q74_sym_init[i];
    SCOPED_TRACE(row.name);
    std::string name = row.name;
    // The cast to unsigned char keeps a negative char from reaching std::islower, where its
    // behaviour would be undefined.
    for (char c : name) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c)));
    // set::insert gives false in .second when the name was already inserted, so a second row with
    // the same name fails here.
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    // A row that is not a variable must be a constant carrying F_CONST; a variable carries no
    // flags.
    if (row.kind == leaf::T_VAR)
      EXPECT_EQ(row.flags, 0);
    else {
      EXPECT_EQ(row.kind, leaf::T_CONST);
      EXPECT_EQ(row.flags, F_CONST);
    }
  }
}

// Rows at the start and end of groups whose place in the load order the
// ranges and pairings decide.
TEST(Q74Symbols, LoadOrder) {
  // Only the first and last rows of each group are pinned, so a range that expands to one row more
  // or fewer shifts every later index and fails here.
  const std::map<size_t, const char *> at = {
      {0, "Q74"},        {1, "Q77"},       {2, "PINB.0"},    {33, "PIND.7"},     {34, "PINS.3"},
      {54, "OUTPINB.0"}, {86, "B.0"},      {102, "A.0"},     {118, "S.3"},       {138, "DIRB.0"},
      {170, "DIRS.3"},   {190, "BIT0"},    {222, "FLAG0"},   {263, "PINSB"},     {271, "B0"},
      {272, "B14"},      {273, "B1"},      {299, "B28"},     {300, "B42"},       {326, "B55"},
      {331, "W0"},       {332, "W7"},      {345, "W14"},     {346, "W21"},       {359, "S_W0"},
      {360, "_H_W0"},    {383, "@PTR"},    {399, "K31"},     {432, "T2400_4"},   {472, "B300_4"},
      {485, "B300_8"},   {511, "B300_32"}, {524, "B300_64"}, {537, "B300_20"},   {562, "B115200_40"},
      {563, "B50_4"},    {582, "MSBPRE"},  {621, "I2CSLOW4"}, {649, "I2CBYTE"},  {665, "TAB"},
  };
  for (auto &[index, name] : at) {
    SCOPED_TRACE(index);
    // EXPECT_STREQ compares the characters, not the pointers.
    EXPECT_STREQ(q74_sym_init[index].name, name);
  }
}

TEST(Q74Symbols, ValuesAndKindsOfEachGroup) {
  struct Row {
    const char *name;
    int value;
    int kind;
  };
  const int V = leaf::T_VAR, C = leaf::T_CONST;
  const Row rows[] = {
      {"Q77", 1, V},         {"PIND.7", 31, V},      {"PINS.13", 11, V},      {"PINS.A3", 19, V},
      {"OUTPINC.0", 8, V},   {"D.7", 31, C},         {"A.4", 20, C},          {"S.11", 13, C},
      {"S.A0", 16, C},       {"DIRA.0", 80, V},      {"DIRS.A3", 83, V},      {"BIT31", 159, V},
      {"HSERFLAG", 197, V},  {"TOFLAG", 199, V},     {"BPTR7", 207, V},       {"PTR15", 223, V},
      {"DIRSD", 225, V},     {"B13", 47, V},         {"B27", 111, V},         {"B41", 175, V},
      {"B55", 239, V},       {"PORT_WD", 240, V},    {"W6", 62, V},           {"W13", 126, V},
      {"W20", 190, V},       {"W27", 254, V},        {"S_W7", 63, V},         {"_H_W7", 127, V},
      {"HSERINPTR", 59, V},  {"TIMER1", 63, V},      {"@BPTRDEC", 187, V},    {"OUTPINSD", 247, V},
      {"PTRH", 255, V},      {"K31", 2, C},          {"EM64", 96, C},         {"MDEFAULT", 98, C},
      {"N9600", 7, C},       {"UNI_SETAL", 103, C},  {"T600_4", 2, C},        {"N4800_4", 7, C},
      {"T9600_8", 3, C},     {"N76800_64", 7, C},    {"B300_4", 3332, C},     {"B14400_20", 346, C},
      {"B9600_40", 1041, C}, {"B115200_64", 138, C}, {"B50_8", 40000, C},     {"B10400_64", 1537, C},
      {"T1S_4", 49911, C},   {"MSBFIRST_H", 5, C},   {"OWRESETBEFORE_BIT", 5, C},
      {"SPIMODE10E", 208, C}, {"I2CSLOW32", 167, C}, {"I2CSLOW_32", 207, C},  {"I2CSLOW_40", 227, C},
      {"I2CFAST_20", 11, C}, {"I2CWORD", 1, C},      {"FVR2048", 224, C},     {"PWMFULL_R", 3, C},
      {"CR", 13, C},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    // An ASSERT inside the loop returns from the whole test, so a missing name stops it before row
    // is dereferenced.
    const sym_init_entry *row = find(r.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, r.value);
    EXPECT_EQ(row->kind, r.kind);
  }
}

// Names of the multitasking table that this one does not have (the
// internal temperature constants IT_... among them).
TEST(Q74Symbols, MultitaskingOnlyNamesAreAbsent) {
  // Each of these names must be missing from the table, which find reports as nullptr.
  for (const char *name : {"INPUT0", "PIN0", "INFRA", "KEYVALUE", "TASK", "TIME", "K62", "K125", "M32", "T600",
                           "N600"})
    EXPECT_EQ(find(name), nullptr) << name;
  // rfind with position 0 can only match at the start, so it returns 0 just when the name begins
  // with "IT_".
  for (size_t i = 0; i < q74_sym_init_count; i++)
    EXPECT_NE(std::string(q74_sym_init[i].name).rfind("IT_", 0), 0u) << q74_sym_init[i].name;
}
