// The extended generation's directives: #slot, #revision and #no_table of
// its own, no #legacy, its four defined names.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "chips/extended/q74.h"
#include "frontend/globals.h"
#include "frontend/preprocess.h"
#include "preprocess_testing.h"

namespace {

using preprocess_test::run;

// The setting a directive line makes, or the message its line becomes.
struct SettingCase {
  const char *source;
  int setting;  // as the setting's type holds it
  const char *working_copy;
};

class ExtDirectives : public testing::Test {
 protected:
  void SetUp() override {
    install(q74);
    slot = 0;
    revision = 0;
    disable_table = disable_data = 0;
  }

  // Each source from a fresh start: its working copy and the setting it
  // leaves.
  template <typename Setting>
  void expect_settings(std::span<const SettingCase> cases, const Setting &setting) {
    for (const SettingCase &c : cases) {
      SCOPED_TRACE(c.source);
      SetUp();
      EXPECT_EQ(run(c.source), c.working_copy);
      EXPECT_EQ(setting, c.setting);
    }
  }
};

// The slot a #slot line sets (as the 8-bit slot holds it), or the message
// its line becomes.
const SettingCase kSlots[] = {
    {"#slot 3\n", 3, "rem #slot 3\n\n"},
    {"#slot %101\n", 5, "rem #slot %101\n\n"},
    {"#slot 255\n", -1, "rem #slot 255\n\n"},
    {"#SLOT\t %11\r\n", 3, "rem #SLOT\t %11\r\n\n"},
    {"#slot %11", 3, "rem #slot %11\n"},
    {"#slot 300\n", 0, "#slot - invalid slot number!\n\n"},
    {"#slot 4294967299\n", 0, "#slot - invalid slot number!\n\n"},
    {"#slot -1\n", 0, "#slot - invalid slot number!\n\n"},
    {"#slot %100000000\n", 0, "#slot - invalid slot number!\n\n"},
    {"#slot %102\n", 0, "#slot - invalid binary number!\n\n"},
    {"#slot $1\n", 0, "#slot - hex values not currently supported!\n\n"},
    {"#slot 1\n#slot 1\n", 1, "rem #slot 1\n#slot can only be used once!\n\n"},
    {"#slot 1\n#slot 300\n", 1, "rem #slot 1\n#slot - invalid slot number!\n\n"},
    {"#slotx 1\n", 0, "#slotx 1\n\n"},
};

TEST_F(ExtDirectives, Slot) { expect_settings(kSlots, slot); }

// A #slot line in a section that #ifdef skips neither sets the slot nor
// counts as the one #slot line.
TEST_F(ExtDirectives, SlotInASkippedSectionHasNoEffect) {
  EXPECT_EQ(run("#ifdef Q72\n#slot 1\n#endif\n"), "rem rem #ifdef Q72\nrem rem #slot 1\nrem #endif\n\n");
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(run("#ifndef Q74\n#slot 1\n#else\n#slot 2\n#endif\n"),
            "rem rem #ifndef Q74\nrem rem #slot 1\nrem #else\nrem #slot 2\nrem #endif\n\n");
  EXPECT_EQ(slot, 2);
}

TEST_F(ExtDirectives, RevisionTheLastOneWins) {
  const SettingCase cases[] = {
      {"#revision 3\n", 3, "rem #revision 3\n\n"},
      {"#revision 3\n#revision 300\n", 44, "rem #revision 3\nrem #revision 300\n\n"},
      {"#revision %11", 3, "rem #revision %11\n"},
      {"#revision %11\r\n", 3, "rem #revision %11\r\n\n"},
      {"#revision1", 1, "rem #revision1\n"},
      {"#revision %12\n", 0, "#revision - invalid binary number!\n\n"},
      {"#revision $3\n", 0, "#revision - hex values not currently supported!\n\n"},
      {"#ifdef nothing\n#revision 7\n#endif\n", 0, "rem rem #ifdef nothing\nrem rem #revision 7\nrem #endif\n\n"},
  };
  expect_settings(cases, revision);
}

TEST_F(ExtDirectives, NoTableAlsoStopsTheData) {
  EXPECT_EQ(run("#ifdef nothing\n#no_table\n#endif\n"), "rem rem #ifdef nothing\nrem rem #no_table\nrem #endif\n\n");
  EXPECT_EQ(disable_table, 0);
  EXPECT_EQ(run("#no_table\n"), "rem #no_table\n\n");
  EXPECT_EQ(disable_table, 1);
  EXPECT_EQ(disable_data, 1);
}

TEST_F(ExtDirectives, NamesAndTheDirectivesItDoesNotKnow) {
  EXPECT_EQ(run("#korvel q77\n#ifdef _Q74\nhigh 1\n#endif\n"), "rem #korvel q77\nrem #ifdef _Q74\nhigh 1\nrem #endif\n\n");
  EXPECT_EQ(run("#korvel q54\n"), "#korvel q54 - invalid type for this compiler!\n\n");
  EXPECT_EQ(run("#legacy\n"), "#legacy\n\n");
  EXPECT_EQ(legacy_image, 0);
}

}  // namespace
