// The extended generation's directives: #slot, #revision and #no_table of
// its own, no #legacy, its four defined names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "chips/q74.h"
#include "frontend/globals.h"
#include "frontend/preprocess.h"

namespace {

std::string temp_path(const char *what) {
  static int counter = 0;
  return testing::TempDir() + "extpre_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + what;
}

std::string read_file(const std::string &path) {
  FILE *f = fopen(path.c_str(), "rb");
  std::string text;
  if (!f) return "<missing>";
  for (int c; (c = getc(f)) != EOF;) text.push_back(static_cast<char>(c));
  fclose(f);
  return text;
}

class ExtDirectives : public testing::Test {
 protected:
  void SetUp() override {
    install(q74);
    slot = 0;
    revision = 0;
    disable_table = disable_data = 0;
  }

  // The working copy of the source.
  static std::string run(const std::string &source) {
    std::string in = temp_path(".bas"), out = temp_path(".ba~");
    FILE *f = fopen(in.c_str(), "wb");
    fwrite(source.data(), 1, source.size(), f);
    fclose(f);
    FILE *src = fopen(in.c_str(), "r");
    FILE *wc = fopen(out.c_str(), "w");
    preprocess(src, wc);
    std::string text = read_file(out);
    remove(in.c_str());
    remove(out.c_str());
    return text;
  }
};

// The slot a #slot line sets, or the message its line becomes.
struct SlotCase {
  const char *source;
  int slot;                 // as the 8-bit slot holds it
  const char *working_copy;
};

const SlotCase kSlots[] = {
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

TEST_F(ExtDirectives, Slot) {
  for (const SlotCase &c : kSlots) {
    SCOPED_TRACE(c.source);
    SetUp();
    EXPECT_EQ(run(c.source), c.working_copy);
    EXPECT_EQ(slot, c.slot);
  }
}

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
  struct Case {
    const char *source;
    int revision;
    const char *working_copy;
  };
  const Case cases[] = {
      {"#revision 3\n", 3, "rem #revision 3\n\n"},
      {"#revision 3\n#revision 300\n", 44, "rem #revision 3\nrem #revision 300\n\n"},
      {"#revision %11", 3, "rem #revision %11\n"},
      {"#revision %11\r\n", 3, "rem #revision %11\r\n\n"},
      {"#revision1", 1, "rem #revision1\n"},
      {"#revision %12\n", 0, "#revision - invalid binary number!\n\n"},
      {"#revision $3\n", 0, "#revision - hex values not currently supported!\n\n"},
      {"#ifdef nothing\n#revision 7\n#endif\n", 0, "rem rem #ifdef nothing\nrem rem #revision 7\nrem #endif\n\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    EXPECT_EQ(run(c.source), c.working_copy);
    EXPECT_EQ(revision, c.revision);
  }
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
