// Every legacy program's eeprom (data) directive against the data memory its
// download sends: a byte at the last address sent is kept where the part
// receives it, a byte beyond that address is refused, since it would never
// reach the part, and a start address keeps its own check.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/chip_program.h"

using chip_program::compile;
using chip_program::expect_refused;

namespace {

constexpr char kInvalid[] = "Invalid EEPROM location!";
constexpr char kStart255[] = "Valid EEPROM start address is 0-255";
constexpr char kStart127[] = "Valid EEPROM start address is 0-127";

struct RefusedData {
  const char *program;
  const char *source;
  const char *position;  // "line# L, col# C"
  const char *message;
};

const RefusedData kRefused[] = {
    // The Q40 part takes data addresses 0 to 127, the Q39 part 0 to 63; the
    // start address may still be any of 0 to 255.
    {"korvelq40", "eeprom 128,(1)", "line# 1, col# 13", kInvalid},
    {"korvelq40", "eeprom 120,(\"ABCDEFGHIJ\")", "line# 1, col# 24", kInvalid},
    {"korvelq40", "eeprom 126,(1,2,3)", "line# 1, col# 17", kInvalid},
    {"korvelq40", "eeprom 200,(1)", "line# 1, col# 13", kInvalid},
    {"korvelq40", "eeprom 256,(1)", "line# 1, col# 12", kStart255},
    {"korvelq39", "eeprom 64,(1)", "line# 1, col# 12", kInvalid},
    {"korvelq39", "eeprom 60,(\"ABCDE\")", "line# 1, col# 18", kInvalid},
    {"korvelq39", "eeprom 255,(1)", "line# 1, col# 13", kInvalid},
    {"korvelq39", "eeprom 256,(1)", "line# 1, col# 12", kStart255},
    // The other parts with a data memory of their own take all of it.
    {"korvelq35", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq37", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq37b", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq41", "eeprom 127,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq41b", "eeprom 127,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq41", "eeprom 128,(1)", "line# 1, col# 12", kStart127},
    // The 128-byte shared memory of the Q31 and Q34 parts: the start
    // addresses 128 to 255 pass their check but name image bytes the
    // download never sends.
    {"korvelq31", "eeprom 128,(9)", "line# 1, col# 13", kInvalid},
    {"korvelq31", "eeprom 255,(1,2)", "line# 1, col# 13", kInvalid},
    {"korvelq31", "eeprom 127,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq34", "eeprom 128,(9)", "line# 1, col# 13", kInvalid},
    {"korvelq34", "data 200,(\"AB\")", "line# 1, col# 14", kInvalid},
    // The 256-byte shared memory: every address is sent.
    {"korvelq33", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq32", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq36", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
    {"korvelq38", "eeprom 255,(1,2)", "line# 1, col# 15", kInvalid},
};

TEST(LegacyDataMemory, ByteBeyondTheDownloadIsRefused) {
  for (const RefusedData &r : kRefused) {
    SCOPED_TRACE(std::string(r.program) + ": " + r.source);
    chip_program::Compiled run = compile(chip_program::path(r.program), std::string(r.source) + "\n");
    expect_refused(run.result, r.position, r.message);
  }
}

// A byte at the last address the download sends, and the image byte of the
// file that holds it: the data image (.eee) of a data memory of its own, or
// the shared program image (.obj), where data address a is image byte
// (last address - a).
struct KeptData {
  const char *program;
  const char *source;
  bool own_memory;
  size_t image_byte;
  char value;
};

const KeptData kKept[] = {
    {"korvelq40", "eeprom 127,(1)", true, 127, 1},
    {"korvelq40", "eeprom 120,(\"ABCDEFGH\")", true, 127, 'H'},
    {"korvelq39", "eeprom 63,(1)", true, 63, 1},
    {"korvelq39", "eeprom 59,(\"ABCDE\")", true, 63, 'E'},
    {"korvelq35", "eeprom 255,(1)", true, 255, 1},
    {"korvelq37", "eeprom 255,(1)", true, 255, 1},
    {"korvelq37b", "eeprom 255,(1)", true, 255, 1},
    {"korvelq41", "eeprom 127,(1)", true, 127, 1},
    {"korvelq41b", "eeprom 127,(1)", true, 127, 1},
    // The highest address the header and the end token leave free.
    {"korvelq31", "eeprom 124,(1)", false, 3, 1},
    {"korvelq34", "eeprom 124,(1)", false, 3, 1},
    {"korvelq33", "eeprom 252,(1)", false, 3, 1},
    {"korvelq32", "eeprom 252,(1)", false, 3, 1},
    {"korvelq36", "eeprom 252,(1)", false, 3, 1},
    {"korvelq38", "eeprom 252,(1)", false, 3, 1},
};

TEST(LegacyDataMemory, ByteAtTheLastAddressSentIsKept) {
  for (const KeptData &k : kKept) {
    SCOPED_TRACE(std::string(k.program) + ": " + k.source);
    chip_program::Compiled run = compile(chip_program::path(k.program), std::string(k.source) + "\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    const std::string &image = k.own_memory ? run.eeprom : run.object;
    ASSERT_GT(image.size(), k.image_byte);
    EXPECT_EQ(image[k.image_byte], k.value);
  }
}

}  // namespace
