// The extended generation's serial, one-wire, uni, radio, key input,
// infrared, bus transfer, shift, sound and lookup statements: the fields of
// every form, built here from the layouts of the commands, and the checks of
// the list statements.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "extended/parser.hpp"
#include "tests/unit/ext_fields.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace ext_fields;

// Field texts of '0' and '1' beyond the shared ones.
std::string address(int a) { return bits(a, 15); }
const std::string kOn = "1", kOff = "0";
// A 15-bit field that holds the bit address right after the statement, and
// one that holds the bit address right after itself.
const std::string kNextAddress(15, '#');
const std::string kAfterField(15, '@');

constexpr int kB3 = 37;

// The expected fields with the address fields filled in.
std::string resolve(std::string fields) {
  size_t at = fields.find('@');
  if (at != std::string::npos)
    fields.replace(at, kAfterField.size(), address(kStart + static_cast<int>(at + kAfterField.size())));
  at = fields.find('#');
  if (at != std::string::npos)
    fields.replace(at, kNextAddress.size(), address(kStart + static_cast<int>(fields.size())));
  return fields;
}

// The fields of each case with its address fields filled in.
void expect_resolved_fields(std::span<const Case> cases) {
  for (const Case &test : cases) {
    SCOPED_TRACE(test.source);
    EXPECT_EQ(compile(test.source), resolve(test.fields));
  }
}

class ExtLists : public ext_test::Test {};

TEST_F(ExtLists, SerialInput) {
  // Each label stands at the program's first bit.
  const Case cases[] = {
      {"serin B.0, 2, b1\n", tok(20) + k(0) + k(2) + kOff + kOff + kOff + v(kB1) + kOff},
      {"serin B.0, 2, b1, #b2\n",
       tok(20) + k(0) + k(2) + kOff + kOff + kOff + v(kB1) + kOn + kOn + v(kB2) + kOff},
      {"l1: serin [1000, l1], B.0, 2, b1\n",
       tok(20) + k(0) + k(2) + kOn + k(1000) + address(kStart) + kOff + kOff + v(kB1) + kOff},
      {"serin [1000], B.0, 2, b1\n",
       tok(20) + k(0) + k(2) + kOn + k(1000) + kNextAddress + kOff + kOff + v(kB1) + kOff},
      // A constant first qualifier: its address field holds the address after it.
      {"serin B.0, 2, (5)\n",
       tok(20) + k(0) + k(2) + kOff + kOn + k(5) + kAfterField + kOff + kOff},
      {"serin B.0, 2, (b3, 7), b1\n",
       tok(20) + k(0) + k(2) + kOff + kOn + cv(kB3) + kAfterField + kOn + k(7) + kOff + kOn +
           kOff + v(kB1) + kOff},
      // A string: its first character, the address field, then the others.
      {"serin B.0, 2, (\"ok\"), b1, #b2\n",
       tok(20) + k(0) + k(2) + kOff + kOn + k('o') + kAfterField + kOn + k('k') + kOff + kOn +
           kOff + v(kB1) + kOn + kOn + v(kB2) + kOff},
      {"serin [9], B.0, 2, (\"ab\", 3)\n",
       tok(20) + k(0) + k(2) + kOn + k(9) + kNextAddress + kOn + k('a') + kAfterField +
           kOn + k('b') + kOn + k(3) + kOff + kOff},
      {"serrxd b0\n", tok(42) + kOff + kOff + kOff + v(kB0) + kOff},
      {"serrxd (\"A\"), b0\n",
       tok(42) + kOff + kOn + k('A') + kAfterField + kOff + kOn + kOff + v(kB0) + kOff},
      {"serrxd [5], b0\n", tok(42) + kOn + k(5) + kNextAddress + kOff + kOff + v(kB0) + kOff},
      {"l2: serrxd [5, l2], (b1), #b0\n",
       tok(42) + kOn + k(5) + address(kStart) + kOn + cv(kB1) + kAfterField + kOff +
           kOn + kOn + v(kB0) + kOff},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, HardwareSerialInput) {
  const Case cases[] = {
      {"hserin 1, b2\n", tok(34) + k(1) + cv(kB2) + kOff + kOff},
      {"hserin 1, 2, (b3)\n", tok(34) + k(1) + k(2) + kOff + kOn + cv(kB3)},
      {"l3: hserin [5, l3], 1, 2\n", tok(34) + k(1) + k(2) + kOn + k(5) + address(kStart) + kOff},
      {"l4: hserin [5, l4], 1, 2, (7)\n", tok(34) + k(1) + k(2) + kOn + k(5) + address(kStart) + kOn + k(7)},
      {"hserin [500], 0, 4\n", tok(34) + k(0) + k(4) + kOn + k(500) + kNextAddress + kOff},
      {"hserin [500], 0, 4, (b0)\n", tok(34) + k(0) + k(4) + kOn + k(500) + kNextAddress + kOn + cv(kB0)},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, SerialOutput) {
  const Case cases[] = {
      {"serout B.1, 4, (b0, #b1)\n", tok(19) + k(1) + k(4) + cv(kB0) + kOff + kOn + cv(kB1) + kOn + kOff},
      // sertxd: a serout on pin 20 with the baud mode 7.
      {"sertxd (\"hi\", 13, #b0)\n",
       tok(19) + k(20) + k(7) + k('h') + kOff + kOn + k('i') + kOff + kOn + k(13) + kOff + kOn + cv(kB0) + kOn + kOff},
      {"hserout 0, (b0)\n", tok(35) + k(0) + cv(kB0) + kOff + kOff},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, OneWireAndUni) {
  const Case cases[] = {
      {"owin B.1, 0, (b1, b2)\n", tok(38) + k(1) + k(0) + kOff + v(kB1) + kOn + v(kB2) + kOff},
      {"owout B.1, 0, (\"hi\", b0)\n",
       tok(39) + k(1) + k(0) + kOff + k('h') + kOn + k('i') + kOn + cv(kB0) + kOff},
      // uniin: the count of the variables in an 8-bit constant field.
      {"uniin B.1, 160, 3, (b0, b1)\n",
       tok(38) + k(1) + k(160) + kOn + k(3) + kOff + "1" + "10" + bits(2, 8) + v(kB0) + kOn + v(kB1) + kOff},
      {"uniin B.1, 160, 3, 4, b3, (b0)\n",
       tok(38) + k(1) + k(160) + kOn + k(3) + kOn + k(4) + cv(kB3) + "1" + "10" + bits(1, 8) + v(kB0) + kOff},
      {"uniout B.1, 160, 9\n", tok(39) + k(1) + k(160) + kOn + k(9) + kOff},
      {"uniout B.1, 160, 9, (b0)\n", tok(39) + k(1) + k(160) + kOn + k(9) + kOn + cv(kB0) + kOff},
      {"uniout B.1, 160, 9, 4, 5, (b0)\n",
       tok(39) + k(1) + k(160) + kOn + k(9) + kOn + k(4) + kOn + k(5) + kOn + cv(kB0) + kOff},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, Radio) {
  std::string rfin = tok(28) + k(167) + k(2);
  for (int i = 0; i < 8; i++) rfin += v(kB0 + i);
  const Case cases[] = {
      // Eight data items with nothing between them and no end bit.
      {"rfout B.2, (b0, b1, \"abcdef\")\n",
       tok(28) + k(166) + k(2) + cv(kB0) + cv(kB1) + k('a') + k('b') + k('c') + k('d') + k('e') + k('f')},
      {"rfin B.2, b0, b1, b2, b3, b4, b5, b6, b7\n", rfin},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, KeyInputAndInfrared) {
  const Case cases[] = {
      // Without brackets: 65535 and the address of the command's own token.
      {"kbin b0\n", tok(57) + k(65535) + address(kStart) + v(kB0)},
      {"kbin [100], b0\n", tok(57) + k(100) + kNextAddress + v(kB0)},
      {"l5: kbin [100, l5], b0\n", tok(57) + k(100) + address(kStart) + v(kB0)},
      {"keyled b1\n", tok(56) + cv(kB1)},
      // The infrared pin comes before the bracket value.
      {"irin C.0, b1\n", tok(32) + k(8) + k(65535) + address(kStart) + v(kB1)},
      {"irin [100], C.0, b1\n", tok(32) + k(8) + k(100) + kNextAddress + v(kB1)},
      {"l6: irin [100, l6], C.0, b1\n", tok(32) + k(8) + k(100) + address(kStart) + v(kB1)},
      {"irout B.3, 1, b2\n", tok(33) + k(3) + k(1) + cv(kB2)},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, BusTransfers) {
  const Case cases[] = {
      {"hi2cin 0, (b0, b1)\n", tok(49) + kOff + kOn + k(0) + v(kB0) + kOn + v(kB1) + kOff},
      {"hi2cin [160], 0, (b0, b1)\n", tok(49) + kOn + k(160) + kOn + k(0) + v(kB0) + kOn + v(kB1) + kOff},
      {"hi2cin (b0)\n", tok(49) + kOff + kOff + v(kB0) + kOff},
      {"hi2cin [b3], (b0)\n", tok(49) + kOn + cv(kB3) + kOff + v(kB0) + kOff},
      {"hi2cout 0, (b0)\n", tok(48) + kOff + k(0) + kOn + cv(kB0) + kOff},
      {"hi2cout [160], 0, (b0, 5)\n", tok(48) + kOn + k(160) + k(0) + kOn + cv(kB0) + kOn + k(5) + kOff},
      {"hi2cout (b0)\n", tok(48) + kOff + cv(kB0) + kOff},
      {"hi2cout [160], (\"ab\")\n", tok(48) + kOn + k(160) + k('a') + kOn + k('b') + kOff},
      {"hspiout (b0, 1)\n", tok(51) + cv(kB0) + kOn + k(1) + kOff},
      {"hspiin (b0)\n", tok(50) + v(kB0) + kOff},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, ShiftSoundAndLookup) {
  const Case cases[] = {
      // The bit count first, 8 when none is written.
      {"shiftout B.1, B.2, 0, (b0 / 4, 7)\n",
       tok(41) + k(1) + k(2) + k(0) + k(4) + cv(kB0) + kOn + k(8) + k(7) + kOff},
      {"shiftin B.1, B.2, b2, (b0, b1 / 12)\n",
       tok(40) + k(1) + k(2) + cv(kB2) + k(8) + v(kB0) + kOn + k(12) + v(kB1) + kOff},
      // The second value of a pair first.
      {"sound B.0, (100, 50, b1, 3)\n", tok(18) + k(0) + k(50) + k(100) + kOn + k(3) + cv(kB1) + kOff},
      // The target's code in the 8 bits after the value; a string is one
      // item per character.
      {"lookup b0, (\"ab\", 7), b1\n",
       tok(22) + cv(kB0) + v(kB1) + k('a') + kOn + k('b') + kOn + k(7) + kOff},
      {"lookdown 3, (b2, 2), b0\n", tok(13) + k(3) + v(kB0) + cv(kB2) + kOn + k(2) + kOff},
  };
  expect_resolved_fields(cases);
}

// Strings are walked by their length: a zero byte is a character, and every
// character is an unsigned byte written in the size class its value needs.
TEST_F(ExtLists, StringsAreWalkedByLengthAsUnsignedBytes) {
  const Case cases[] = {
      {"hi2cout (\"a\\0b\")\n", tok(48) + kOff + k('a') + kOn + k(0) + kOn + k('b') + kOff},
      {"hi2cout [160], (\"\xE9!\")\n", tok(48) + kOn + k(160) + "1" + "10" + bits(233, 8) + kOn + k('!') + kOff},
      {"sertxd (\"\\0\\0\")\n", tok(19) + k(20) + k(7) + k(0) + kOff + kOn + k(0) + kOff + kOff},
      {"lookup 0, (\"\\0\xFF\"), b0\n", tok(22) + k(0) + v(kB0) + k(0) + kOn + k(255) + kOff},
      {"rfout B.2, (\"\\0\\0\\0\\0\\0\\0\\0\\0\")\n",
       tok(28) + k(166) + k(2) + k(0) + k(0) + k(0) + k(0) + k(0) + k(0) + k(0) + k(0)},
      {"serin B.0, 2, (\"\\0\xE9\")\n",
       tok(20) + k(0) + k(2) + kOff + kOn + k(0) + kAfterField + kOn + k(233) + kOff + kOff},
  };
  expect_resolved_fields(cases);
}

TEST_F(ExtLists, UniinCountsUpTo255Variables) {
  std::string list = "b0";
  for (int i = 1; i < 255; i++) list += ", b0";
  compile_here("uniin B.1, 160, 3, (" + list + ")\n");
  int count_field = kStart + static_cast<int>((tok(38) + k(1) + k(160) + kOn + k(3) + kOff + "110").size());
  EXPECT_EQ(ext_test::image_bits(count_field, count_field + 8), bits(255, 8));
}

TEST_F(ExtLists, Refusals) {
  std::string vars = "b0";
  for (int i = 1; i < 256; i++) vars += ", b0";
  const Refused cases[] = {
      {"uniout B.1, 160, 3\n", "This uni command requires uniin not uniout"},
      {"uniout B.1, 160, 6, (b0)\n", "This uni command requires uniin not uniout"},
      {"uniout B.1, 160, 5, 1, 2, (b0)\n", "This uni command requires uniin not uniout"},
      {"uniin B.1, 160, 108, (b0)\n", "This uni command requires uniout not uniin"},
      {"uniin B.1, 160, 103, 1, 2, (b0)\n", "This uni command requires uniout not uniin"},
      // The count field holds 8 bits: 256 variables would be counted as none.
      {"uniin B.1, 160, 3, (" + vars + ")\n", "uniin command must have no more than 255 variables"},
      {"rfout B.2, (b0)\n", "rfout command must have exactly 8 bytes of data"},
      {"rfout B.2, (b0, \"abcdefgh\")\n", "rfout command must have exactly 8 bytes of data"},
      {"lookdown b0, (1, 2), q\n", "Unknown symbol - q"},
      {"sound B.0, (100)\n", "syntax error"},
      {"sound B.0, (100, 50, 7)\n", "syntax error"},
  };
  expect_refusals(cases);
}

// A uni command held in a variable is not checked.
TEST_F(ExtLists, UniCommandsInVariablesAreNotChecked) {
  EXPECT_EQ(compile_here("uniout B.1, 160, b3\n"), tok(39) + k(1) + k(160) + kOn + cv(kB3) + kOff);
}

}  // namespace
