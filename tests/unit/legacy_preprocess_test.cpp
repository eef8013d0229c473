// The legacy generation's directives, as korvelq33 preprocesses them: the
// working-copy line each one leaves and the settings it makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chips/legacy/q33.h"
#include "frontend/globals.h"
#include "frontend/preprocess.h"
#include "frontend/scanner.h"
#include "tests/unit/preprocess_testing.h"

namespace {

void reset_globals() {
  install(q33);
  freq_multiplier = 1;
  disable_data = 0;
  disable_auto_end = 0;
  firstline.clear();
}

// The working copy of the source, without the final line end that the
// preprocessor adds after the last line.
std::string run(const std::string &source) {
  std::string text = preprocess_test::run(source);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

struct Case {
  const char *source;
  const char *working_copy;
  int freq_multiplier;
};

const char *const kSlotComment = "rem #slot not supported by this part\n";

const Case kCases[] = {
    // #freq: the line stays for the scanner to skip; m8 (any case) is 9600 baud.
    {"#freq m8\n", "#freq m8\n", 2},
    {"#FREQ M8\n", "#FREQ M8\n", 2},
    {"  \t#freq m8\n", "  \t#freq m8\n", 2},
    {"#freq m16\n", "#freq m16\n", 1},
    {"#freq m4\n", "#freq m4\n", 1},
    {"#freq mx\n", "#freq mx\n", 1},
    {"#freq 8\n", "#freq - invalid, use m4, m8 or m16\n", 1},
    {"#freq  m8\n", "#freq - invalid, use m4, m8 or m16\n", 1},
    {"#freq\n", "#freq - invalid, use m4, m8 or m16\n", 1},
    // ... and it acts in a skipped section too.
    {"#ifdef nothing\n#freq m8\n#endif\n", "rem rem #ifdef nothing\nrem #freq m8\nrem #endif\n", 2},
    // #slot: slot 0 becomes a comment; any other value a message the scanner skips.
    {"#slot 0\n", kSlotComment, 1},
    {"#slot\n", kSlotComment, 1},
    {"#slot %0\n", kSlotComment, 1},
    {"#slot 1\n", "#slot - only slot 0 supported!\n", 1},
    {"#slot %1\n", "#slot - only slot 0 supported!\n", 1},
    {"#slot %2\n", "#slot - invalid binary number!\n", 1},
    {"#slot $0\n", "#slot - hex values not currently supported!\n", 1},
    {"#ifdef nothing\n#slot 1\n#endif\n", "rem rem #ifdef nothing\nrem rem #slot not supported by this part\nrem #endif\n", 1},
    {"#slotfile 1\n", "#slotfile 1\n", 1},
    // #simtask: refused through a skipped message, in any state.
    {"#simtask 2\n", "#simtask not supported by this part\n", 1},
    {"#ifdef nothing\n#simtask 2\n#endif\n", "rem rem #ifdef nothing\nrem #simtask not supported by this part\nrem #endif\n", 1},
    // The chip's own name cannot be undefined; the underscored one can.
    {"#undefine Q33\n", "#undefine - not yet defined!\n", 1},
    {"#undefine q33\n", "#undefine - not yet defined!\n", 1},
    {"#undefine _Q33\n#ifdef _Q33\nx\n#endif\n", "rem #undefine _Q33\nrem rem #ifdef _Q33\nrem x\nrem #endif\n", 1},
    {"#korvel q33\n", "rem #korvel q33\n", 1},
    // No #legacy or #revision: such lines pass unchanged.
    {"#legacy\n#revision 1\n", "#legacy\n#revision 1\n", 1},
    // Short and blank lines are commented out inside blocks like any other.
    {"#rem\nx:\n\n#endrem\n", "rem #rem\nrem x:\nrem \nrem #endrem\n", 1},
    {"#ifdef nothing\nb\n#endif\n", "rem rem #ifdef nothing\nrem b\nrem #endif\n", 1},
};

}  // namespace

TEST(LegacyPreprocess, DirectivesAndTheirSettings) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.source);
    reset_globals();
    EXPECT_EQ(run(c.source), c.working_copy);
    EXPECT_EQ(freq_multiplier, c.freq_multiplier);
  }
}

TEST(LegacyPreprocess, NoDataHasNoEffect) {
  reset_globals();
  disable_data = 1;
  EXPECT_EQ(run("#no_data\n"), "rem #no_data\n");
  EXPECT_EQ(disable_data, 0);
}

// Lines, names and ports of any length, and any number of defined names:
// nothing is cut and nothing overflows.
TEST(LegacyPreprocess, NoLimitsOnLinesNamesAndRows) {
  reset_globals();
  std::string name(300, 'n');
  EXPECT_EQ(run("#define " + name + "\n"), "rem #define " + name + "\n");
  std::string port = "/dev/" + std::string(100, 'p');
  reset_globals();
  run("#com " + port + "\n");
  EXPECT_EQ(device, port);
  std::string many;
  for (int i = 0; i < 150; i++) many += "#define name" + std::to_string(i) + "\n";
  reset_globals();
  std::string copy = run(many + "#ifdef name149\nend\n#endif\n");
  EXPECT_TRUE(copy.ends_with("rem #ifdef name149\nend\nrem #endif\n")) << copy.substr(copy.size() - 60);
}
