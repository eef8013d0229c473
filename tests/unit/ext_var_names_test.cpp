// The extended generation's variable-name table of the simulation file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "chips/extended/q74_symbols.h"
#include "extended/var_names.h"

TEST(ExtVarNames, NamesOfEachBank) {
  const std::map<int, const char *> names = {
      {0, "PINB.0"},   {31, "PIND.7"},  {32, "PINSB"},     {33, "DIRSB"},  {34, "B0"},       {48, "PORT_WB"},
      {49, "S_W0"},    {50, "W0"},      {63, "S_W7"},      {64, "DIRB.0"}, {95, "DIRD.7"},   {97, "DIRSC"},
      {111, "B27"},    {113, "H_W0"},   {126, "W13"},      {127, "H_W7"},  {128, "BIT0"},    {159, "BIT31"},
      {176, "PORT_WA"}, {177, "ATPTR"}, {187, "ATBPTRDEC"}, {189, "PTR"},  {191, "ADCSETUP"}, {192, "FLAG0"},
      {207, "BPTR7"},  {223, "PTR15"},  {239, "B55"},      {242, "W21"},   {249, "FLAGS"},   {253, "PTRL"},
      {254, "W27"},    {255, "PTRH"},
  };
  for (auto &[code, name] : names) EXPECT_STREQ(ext::var_names[code], name) << code;
  std::set<std::string> unique(ext::var_names, ext::var_names + ext::kVarCodes);
  EXPECT_EQ(unique.size(), static_cast<size_t>(ext::kVarCodes));
}

// A predefined variable whose name the table also holds names the same code
// there (B0 is 34 in both, PTRL 253, DIRS.3 is another name of DIRB.0 ...).
TEST(ExtVarNames, AgreeWithTheQ74PredefinedVariables) {
  std::map<std::string, int> codes;
  for (int code = 0; code < ext::kVarCodes; code++) codes[ext::var_names[code]] = code;
  int matched = 0;
  for (size_t i = 0; i < q74_sym_init_count; i++) {
    const sym_init_entry &row = q74_sym_init[i];
    auto it = codes.find(row.name);
    if (row.kind != leaf::T_VAR || it == codes.end()) continue;
    EXPECT_EQ(it->second, row.value) << row.name;
    matched++;
  }
  EXPECT_GT(matched, 200);
}
