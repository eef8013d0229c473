// The Q73 builds' data and routines: the predefined symbols as the master's
// with the parts' differences, the bit writers that step over the reserved
// program byte, the word clash check and pin operand of 7-bit codes, the
// wrap-up's end, filler jumps and check byte, the firmware A.0 fix, the
// download image header and the page ordering with the markers.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "chips/extended/q73.h"
#include "extended/generation.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "tests/unit/chip_testing.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using ext_test::bits;
using ext_test::constant;
using ext_test::image_bits;
using ext_test::named;
using leaf::T_CONST;
using leaf::T_VAR;

constexpr int kReserved = 16384;  // the first bit of the reserved byte
constexpr int kAfterReserved = 16392;

std::string upper(std::string text) {
  for (char &ch : text) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
  return text;
}

class Q73 : public testing::Test {
 protected:
  void SetUp() override { use(q73); }
  void TearDown() override { disable_auto_end = 0; }
  static void use(const ExtendedChip &chip) {
    ext_test::reset();
    install(chip);
    scan_test::load_symbols();
  }
};

// ---- Predefined symbols ----

// Against the master's table: 249 rows gone, 44 new, 141 with the parts'
// values, the other 276 as the master has them.
TEST(Q73Symbols, DifferenceFromTheMaster) {
  std::map<std::string, sym_init_entry> master, q;
  for (const sym_init_entry &row : q74_sym_init) master[upper(row.name)] = row;
  for (const sym_init_entry &row : q73_symbols.rows) EXPECT_TRUE(q.emplace(upper(row.name), row).second) << row.name;
  int removed = 0, changed = 0, added = 0;
  for (const auto &[name, row] : master) {
    auto it = q.find(name);
    if (it == q.end()) {
      removed++;
      continue;
    }
    EXPECT_EQ(it->second.kind, row.kind) << name;
    EXPECT_EQ(it->second.flags, row.flags) << name;
    if (it->second.value != row.value) changed++;
  }
  for (const auto &[name, row] : q) added += master.count(name) ? 0 : 1;
  EXPECT_EQ(removed, 249);
  EXPECT_EQ(changed, 141);
  EXPECT_EQ(added, 44);
}

TEST_F(Q73, LoadedTable) {
  chip_test::expect_not_loaded(
      {"Q74", "PINB.0", "C.0", "A.4", "B28", "W14", "@BPTR", "OUTPINSC", "DIRSC", "M16", "UNI_READ"});
  chip_test::expect_loaded({
      {"Q76", 1, T_VAR},      {"pin3", 3, T_VAR},     {"OUTPUT7", 7, T_CONST}, {"input0", 0, T_VAR},
      {"B0", 34, T_VAR},      {"B2", 98, T_VAR},      {"b27", 111, T_VAR},     {"W1", 114, T_VAR},
      {"@PTR", 96, T_VAR},    {"@ptrdec", 71, T_VAR}, {"PINSC", 32, T_VAR},    {"OUTPINS", 48, T_VAR},
      {"A.5", 5, T_CONST},    {"K31", 1, T_CONST},    {"T600", 2, T_CONST},    {"I2CSLOW", 137, T_CONST},
      {"HINTALLFLAG", 11, T_VAR},
  });
}

// ---- Bit writers and the reserved byte ----

// A 6-bit token begun at 16380 ends after the reserved byte, which stays 0;
// stepping back over it finds where it began.
TEST_F(Q73, FieldSplitAroundTheReservedByte) {
  next = 16380;
  emit_bits(0x3F, 6);
  EXPECT_EQ(next, 16394);
  EXPECT_EQ(image_bits(16380, kReserved), "1111");
  EXPECT_EQ(MEM[2048], 0);
  EXPECT_EQ(image_bits(kAfterReserved, 16394), "11");
  EXPECT_EQ(bits_before(6), 16380);
  next = kAfterReserved;
  EXPECT_EQ(bits_before(6), 16378);
  EXPECT_EQ(bits_before(1), 16383);
}

// A label field reserved across the byte, filled later with the same split.
TEST_F(Q73, ReservedFieldFilledAcrossTheByte) {
  next = 16376;
  inc_next(15);
  EXPECT_EQ(next, 16399);
  insert_bits(16376, 0x7FFF, 15);
  EXPECT_EQ(image_bits(16376, kReserved), "11111111");
  EXPECT_EQ(MEM[2048], 0);
  EXPECT_EQ(image_bits(kAfterReserved, 16399), "1111111");
  next = 16376;
  EXPECT_EQ(bits_after(15), 16399);
  EXPECT_EQ(bits_after(8), kAfterReserved);
  EXPECT_EQ(bits_after(7), 16383);
}

TEST_F(Q73, ReusedReservedBitIsACompilerError) {
  MEM[2048] = 0x80;
  next = kReserved;
  EXPECT_RUN_ENDS(emit_bit(1), 1, "compiler error - byte 2048!");
}

// ---- Variable codes: clash check and pin operands ----

TEST_F(Q73, WordClashOfSevenBitCodes) {
  const WordClash cases[] = {
      {"w1", 98, "Variable b2 clashes with variable w1!", 0},
      {"w1", 99, "Variable b3 clashes with variable w1!", 0},
      {"w1", 114, "Word variable w1 used twice!", 0},
      {"w1", 36, nullptr, 98},
      {"w12", 46, "Variable b24 clashes with variable w12!", 0},
      {"w13", 111, "Variable b27 clashes with variable w13!", 0},
      {"w0", 35, "Variable b1 clashes with variable w0!", 0},
      {"w2", 34, nullptr, 36},
  };
  for (const WordClash &c : cases) expect_word_clash(named(c.word), c);
  for (const char *not_word : {"b3", "s_w0", "ptr"})
    EXPECT_RUN_ENDS(check_clash(named(not_word), 0), 1, "Word variable required!");
}

TEST_F(Q73, PinOperands) {
  EXPECT_RUN_ENDS(emit_convar_pin(named("pin3")), 1,
                  scan_test::literally("This command requires '3' not the variable 'pin3'!"));
  emit_convar_pin(named("b0"));
  emit_convar_pin(constant(3));
  emit_convar_pin_adc(constant(40));
  EXPECT_EQ(image_bits(23, next), "0" + bits(34, 7) + "1" + "01" + bits(3, 4) + "1" + "10" + bits(40, 8));
}

// ---- Wrap-up ----

// The korvelq73 end: a jump to itself, begun where the cursor stood.
TEST_F(Q73, EndJumpsToItselfAcrossTheReservedByte) {
  next = 16380;
  ext::wrap_up();
  EXPECT_EQ(image_bits(16380, kReserved) + image_bits(kAfterReserved, kAfterReserved + 2 + 15),
            bits(25, 6) + bits(16380, 15));
}

TEST_F(Q73, EmptyProgramHeader) {
  ext::wrap_up();
  const uint8_t q73_image[] = {0xF8, 0x00, 0x58, 0xC8, 0x01, 0x70};
  for (size_t i = 0; i < sizeof q73_image; i++) EXPECT_EQ(MEM[i], q73_image[i]) << i;
  use(q73b);
  ext::wrap_up();
  const uint8_t q73b_image[] = {0xFA, 0x00, 0x3D, 0xF8};
  for (size_t i = 0; i < sizeof q73b_image; i++) EXPECT_EQ(MEM[i], q73b_image[i]) << i;
}

// Ten gosubs at 16300: four jumps to themselves fill up to the reserved
// byte, and the tables begin after it.
TEST_F(Q73, FillerJumpsKeepTheTablesOffTheReservedByte) {
  disable_auto_end = 1;
  next = 16300;
  next_gosub = 11;
  ext::wrap_up();
  std::string fillers;
  for (int at = 16300; at < kReserved; at += 21) fillers += bits(25, 6) + bits(static_cast<uint32_t>(at), 15);
  EXPECT_EQ(image_bits(16300, kReserved), fillers);
  EXPECT_EQ(next, kAfterReserved + 15 * 11);
  EXPECT_EQ(MEM[0], static_cast<uint8_t>(~((kAfterReserved + 15 * 11) / 8)));
}

TEST_F(Q73, FillerOnlyWhereTheTablesWouldCrossTheByte) {
  const struct {
    int cursor;
    int after_fill;
  } cases[] = {{16370, 16370 + 21 + 8}, {16369, 16369}, {kAfterReserved, kAfterReserved}};
  for (const auto &c : cases) {
    use(q73);
    disable_auto_end = 1;
    next = c.cursor;
    ext::wrap_up();
    EXPECT_EQ(next, c.after_fill) << c.cursor;  // no table follows without gosub or setint
  }
}

// ---- The firmware A.0 fix ----

TEST_F(Q73, FixAfterAPortBPinDestination) {
  check_need_fix(named("b0"));
  do_need_fix();
  EXPECT_EQ(next, 23);
  check_need_fix(named("outpins"));
  do_need_fix();
  std::string want = bits(24, 6) + "1" + "10" + bits(128, 8) + bits(48, 7) + "00" + "001" + bits(23 + 78, 15) +
                     bits(0, 6) + "1" + "01" + bits(7, 4) + bits(25, 6) + bits(23 + 91, 15) + bits(1, 6) + "1" + "01" +
                     bits(7, 4);
  EXPECT_EQ(next - 23, 91);
  EXPECT_EQ(image_bits(23, next), want);
}

TEST_F(Q73, Q73bNotesTheMissingFix) {
  use(q73b);
  SimCapture sim;
  node *pins = named("pins");
  pins->line = 4;
  pins->col = 2;
  check_need_fix(pins);
  do_need_fix();
  EXPECT_EQ(next, 23);
  node *ptrinc = named("@ptrinc");
  ptrinc->line = 5;
  check_need_fix(ptrinc);
  EXPECT_EQ(sim.text(), "\n#FIX A1 _0.exe line # 4, char # 2"
                        "\n#FIRM A2 @ptrinc cannot be destination variable line # 5, char # 0");
}

// ---- Download image header and page ordering ----

TEST(Q73Header, FixedBytes) {
  for (const auto &[chip, low, high] : {std::tuple{&q73, 0xA0, 0xA0}, std::tuple{&q73b, 0xA1, 0xA9}}) {
    install(*chip);
    membin_header_constants();
    uint8_t want[256] = {};
    memcpy(want, "KORVEL-Q73", 10);
    want[32] = static_cast<uint8_t>(low);
    want[33] = static_cast<uint8_t>(high);
    const uint8_t speed[] = {0x00, 0x00, 0x12, 0xC0, 0, 8, 1};
    memcpy(want + 48, speed, sizeof speed);
    const uint8_t command[] = {1, 0x69, 2, 0xAA, 0, 0};
    memcpy(want + 64, command, sizeof command);
    const uint8_t pages[] = {1, 0x0F, 1, 1, 1, 1, 1, 1, 1};
    memcpy(want + 80, pages, sizeof pages);
    for (int i = 0; i < 256; i++) EXPECT_EQ(MEMBIN[i], want[i]) << "byte " << i;
  }
}

// The reserved byte's marker alone does not send page 8; a program byte
// after it does. The page count goes into header bytes 68 and 82.
TEST_F(Q73, MarkerDoesNotCountPage8) {
  const struct {
    int program_byte;
    int pages;
  } cases[] = {{2047, 8}, {2049, 9}, {5, 1}};
  for (const auto &c : cases) {
    use(q73);
    MEM[c.program_byte] = 1;
    EXPECT_EQ(extended_link_steps.page_order(), 3) << c.program_byte;
    EXPECT_EQ(pagecount, c.pages) << c.program_byte;
    EXPECT_EQ(MEMBIN[68], c.pages);
    EXPECT_EQ(MEMBIN[82], c.pages);
    EXPECT_EQ(MEMBIN[69], 0);
  }
}

}  // namespace
