// The directive preprocessor: source text in, working-copy text and the
// directive globals out.
#include "frontend/preprocess.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "chips/multitasking/q54.h"
#include "frontend/globals.h"
#include "frontend/scanner.h"
#include "preprocess_testing.h"
#include "tests/unit/run_ends.h"

namespace {

using preprocess_test::read_file;
using preprocess_test::run;
using preprocess_test::temp_path;
using preprocess_test::write_source;

// reset_globals restores this port, and tests compare device against it to show that a directive
// left the port unchanged.
const char *const kDefaultDevice = "/dev/tty.usbserial-0000101D";

// Sets the directive globals as start-up leaves them.
void reset_globals() {
  // Reinstalling q54 undoes any other profile a test installed, as ChipProfileValues does; the
  // defined names and the per-chip messages come from the installed profile.
  install(q54);
  disable_data = 0;
  disable_auto_end = 0;
  disable_debug = 0;
  legacy_image = 0;
  slot = 0;
  device = kDefaultDevice;
  comstring.clear();
  firstline.clear();
}

struct Case {
  const char *name;
  std::string source;
  std::string expected;  // the working copy
};

class Preprocess : public testing::Test {
 protected:
  void SetUp() override { reset_globals(); }

  // The globals are reset before each case so that switches, the port and the slot set by one
  // source do not carry into the next.
  void expect_cases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      reset_globals();
      EXPECT_EQ(run(c.source), c.expected) << c.name;
    }
  }
};

TEST_F(Preprocess, ProgramLinesPassUnchangedWithFinalLineBreak) {
  // Every source line passes through, and one extra line break is added at the end. A source
  // without a final break gets just one break: "high 1" becomes "high 1\n", and the empty source
  // becomes "\n". Hash words the preprocessor does not know are left for the scanner unchanged.
  expect_cases({
      {"plain", "high b.1\nlow b.1\n", "high b.1\nlow b.1\n\n"},
      {"no final line break", "high b.1", "high b.1\n"},
      {"empty source", "", "\n"},
      {"blank lines", "\n\n  \n", "\n\n  \n\n"},
      {"unknown hash words reach the scanner",
       "#title My program\n#slotfile 1\n#asmstring \"x\"\n#sim speed\n#gosubs 16\n#terminal 4800\n"
       "#remark\n#asmx\n#slot1\n",
       "#title My program\n#slotfile 1\n#asmstring \"x\"\n#sim speed\n#gosubs 16\n#terminal 4800\n"
       "#remark\n#asmx\n#slot1\n\n"},
  });
}

TEST_F(Preprocess, DirectiveTable) {
  const std::string invalid = " - invalid type for this compiler!\n";
  // An accepted directive is written back as "rem " plus its line, indent and trailing comment
  // kept. A refused one is written without rem, followed by its message, as with "#korvel Q55".
  // "#korvel mine" is accepted because "#define MINE" made it a defined name, matched in any case.
  expect_cases({
      {"korvel", "#korvel Q54\n", "rem #korvel Q54\n\n"},
      {"korvel any case, comment", "#KORVEL _q54 ' part\n", "rem #KORVEL _q54 ' part\n\n"},
      {"korvel ends at CR", "#korvel Q54\r\n", "rem #korvel Q54\r\n\n"},
      {"korvel other part", "#korvel q54_c\n", "#korvel q54_c" + invalid + "\n"},
      {"korvel Q55", "#korvel Q55\n", "#korvel Q55" + invalid + "\n"},
      {"korvel no word", "#korvel\n", "#korvel " + invalid + "\n"},
      {"korvel defined name", "#define MINE\n#korvel mine\n", "rem #define MINE\nrem #korvel mine\n\n"},
      {"com", "#com /dev/ttyUSB0\n", "rem #com /dev/ttyUSB0\n\n"},
      {"com without port", "#com\n", "#com - no port!\n\n"},
      {"com with comment only", "#com 'x\n", "#com - no port!\n\n"},
      {"switches", "#no_data\n#no_end\n#legacy\n#no_debug\n",
       "rem #no_data\nrem #no_end\nrem #legacy\nrem #no_debug\n\n"},
      {"indented directive keeps its indent", "  \t#no_end\n", "rem   \t#no_end\n\n"},
      {"no_table", "#no_table\n", "#no_table - not supported!\n\n"},
      {"region", "#region Setup\n#endregion\n", "rem #region Setup\nrem #endregion\n\n"},
      {"define without word", "#define\n", "#define - no symbol!\n\n"},
      {"define before separator", "#define ,FOO\n", "#define - no symbol!\n\n"},
      {"undefine without word", "#undefine \t\n", "#undefine - no symbol!\n\n"},
      {"undefine unknown", "#undefine NOPE\n", "#undefine - not yet defined!\n\n"},
      {"undefine known", "#define FOO\n#undefine foo\n", "rem #define FOO\nrem #undefine foo\n\n"},
      {"ifdef without word", "#ifdef\nhigh 1\n#endif\n", "#ifdef - no symbol!\nhigh 1\nrem #endif\n\n"},
      {"ifndef without word", "#ifndef\nhigh 1\n#endif\n",
       "#ifndef - no symbol!\nhigh 1\nrem #endif\n\n"},
      {"freq", "#freq m8\nhigh 1\n", "#freq not supported by this part\nhigh 1\n\n"},
      {"revision", "#revision 2\n", "#revision - not supported on Q5 parts!\n\n"},
      {"else at depth 0", "#else\nhigh 1\n", "#else without #ifdef/#ifndef\nhigh 1\n\n"},
      {"endif at depth 0", "#endif\n#endif\n",
       "#endif without #ifdef/#ifndef\n#endif without #ifdef/#ifndef\n\n"},
  });
}

TEST_F(Preprocess, SwitchDirectivesSetGlobals) {
  // Each switch sets its global to 1. #com sets both comstring and device to the port word and
  // drops the trailing comment.
  run("#no_data\n#no_end\n#legacy\n#no_debug\n#com /dev/ttyUSB0 ' port\n");
  EXPECT_EQ(disable_data, 1);
  EXPECT_EQ(disable_auto_end, 1);
  EXPECT_EQ(legacy_image, 1);
  EXPECT_EQ(disable_debug, 1);
  EXPECT_EQ(comstring, "/dev/ttyUSB0");
  EXPECT_EQ(device, "/dev/ttyUSB0");

  reset_globals();
  run("#com\n");
  EXPECT_EQ(device, "");  // the port named by #com, even when empty

  reset_globals();
  // A program line and #region leave every directive global at its start-up value.
  run("high 1\n#region\n");
  EXPECT_EQ(disable_data, 0);
  EXPECT_EQ(device, kDefaultDevice);
}

// Directive words match as prefixes; only #rem, #asm and #slot need a blank,
// tab or line end after them.
TEST_F(Preprocess, PrefixMatching) {
  // "#comport" matches #com, since no blank is needed after the word, and the rest of the word,
  // "port", becomes the device; "#comment" likewise gives "ment".
  EXPECT_EQ(run("#comport\n"), "rem #comport\n\n");
  EXPECT_EQ(device, "port");
  reset_globals();
  EXPECT_EQ(run("#comment text\n"), "rem #comment text\n\n");
  EXPECT_EQ(device, "ment");
  reset_globals();
  run("#no_dataX\n#No_EndY\n#NO_DEBUGGING\n#legacyfile\n");
  EXPECT_EQ(disable_data, 1);
  EXPECT_EQ(disable_auto_end, 1);
  EXPECT_EQ(disable_debug, 1);
  EXPECT_EQ(legacy_image, 1);
  reset_globals();
  // "#defineFOO" defines FOO, and "#ifdef foo" finds it in the other case.
  EXPECT_EQ(run("#defineFOO\n#ifdef foo\nhigh 1\n#endif\n"),
            "rem #defineFOO\nrem #ifdef foo\nhigh 1\nrem #endif\n\n");
  reset_globals();
  // #rem, #asm and #slot here are followed by a newline or a tab. Their closers still match as
  // prefixes: "#endremark" closes the rem block and "#endasmx" closes the asm block. The asm
  // opener is written with "rem asm ", its closer with "rem ".
  EXPECT_EQ(run("#rem\n#endremark\nhigh 1\n#asm\tx\n#endasmx\n#slot\t1\n"),
            "rem #rem\nrem #endremark\nhigh 1\nrem asm #asm\tx\nrem #endasmx\nrem #slot\t1\n\n");
  EXPECT_EQ(slot, 1);
}

TEST_F(Preprocess, WordRule) {
  struct WordCase {
    std::string line;
    std::string port;
  };
  const std::string long_name(300, 'p');
  // The word ends at a blank, tab, quote, comma, semicolon, backtick or the line end; colons,
  // dashes, dots and slashes stay in it. A 300-character word and bytes above 127 are kept whole.
  const std::vector<WordCase> cases = {
      {"#com  \tCOM3\n", "COM3"},
      {"#com COM3' main port\n", "COM3"},
      {"#com COM3,x\n", "COM3"},
      {"#com COM3;x\n", "COM3"},
      {"#com COM3`x\n", "COM3"},
      {"#com COM3\tx\n", "COM3"},
      {"#com COM3 x\n", "COM3"},
      {"#com COM3", "COM3"},
      {"#com /dev/tty.usb-1:2\n", "/dev/tty.usb-1:2"},
      {"#com " + long_name + "\n", long_name},
      {"#com /dev/tty\xC3\xA9\n", "/dev/tty\xC3\xA9"},
  };
  for (const WordCase &c : cases) {
    reset_globals();
    run(c.line);
    EXPECT_EQ(comstring, c.port) << c.line;
    EXPECT_EQ(device, c.port) << c.line;
  }
  // The word of #define ends at the first separator.
  reset_globals();
  // Only FOO is defined, so the BAR section is skipped: its #ifdef line gets "rem rem " and its
  // body "rem ".
  EXPECT_EQ(run("#define FOO,BAR\n#ifdef FOO\na1 1\n#endif\n#ifdef BAR\nb1 1\n#endif\n"),
            "rem #define FOO,BAR\nrem #ifdef FOO\na1 1\nrem #endif\n"
            "rem rem #ifdef BAR\nrem b1 1\nrem #endif\n\n");
}

// States: 0 outside, 1 taken, 2 not taken, 3 inside a skipped branch.
TEST_F(Preprocess, ConditionalNesting) {
  // A directive line gets "rem rem " when the state after it is 2 or 3, and a single "rem " when
  // it is 0 or 1; every program line in state 2 or 3 gets "rem ". Q54 and _Q54 are defined by the
  // installed profile and are matched in any case.
  const std::string source =
      "#ifdef Q54\n"   // 1
      "a1 x\n"
      "#else\n"        // 2
      "b1 x\n"
      "#endif\n"       // 0
      "#ifndef q54\n"  // 2
      "c1 x\n"
      "#ifdef _Q54\n"  // 3: an inner conditional in a skipped branch
      "d1 x\n"
      "#else\n"        // still 3: the inner #else switches nothing on
      "e1 x\n"
      "#endif\n"       // back to 2
      "f1 x\n"
      "#else\n"        // 1
      "g1 x\n"
      "#endif\n"       // 0
      "h1 x\n";
  const std::string expected =
      "rem #ifdef Q54\n"
      "a1 x\n"
      "rem rem #else\n"
      "rem b1 x\n"
      "rem #endif\n"
      "rem rem #ifndef q54\n"
      "rem c1 x\n"
      "rem rem #ifdef _Q54\n"
      "rem d1 x\n"
      "rem rem #else\n"
      "rem e1 x\n"
      "rem rem #endif\n"
      "rem f1 x\n"
      "rem #else\n"
      "g1 x\n"
      "rem #endif\n"
      "h1 x\n"
      "\n";
  EXPECT_EQ(run(source), expected);
}

TEST_F(Preprocess, DefinedNames) {
  // Q54 is predefined; #undefine removes it, and "#korvel Q54" defines it again. With no break
  // after the last #endif, the only break that follows it is the one added at the end.
  expect_cases({
      {"undefine a predefined name", "#undefine Q54\n#ifdef Q54\nhigh 1\n#endif\n",
       "rem #undefine Q54\nrem rem #ifdef Q54\nrem high 1\nrem #endif\n\n"},
      {"korvel defines again", "#undefine Q54\n#korvel Q54\n#ifdef Q54\nhigh 1\n#endif\n",
       "rem #undefine Q54\nrem #korvel Q54\nrem #ifdef Q54\nhigh 1\nrem #endif\n\n"},
      {"define any case", "#define Fast\n#ifndef FAST\nhigh 1\n#endif\n",
       "rem #define Fast\nrem rem #ifndef FAST\nrem high 1\nrem #endif\n\n"},
      {"ifdef at the end of the source", "#ifdef Q54\nhigh 1\n#endif",
       "rem #ifdef Q54\nhigh 1\nrem #endif\n"},
  });
}

// Thousands of names: each is found in any case, #undefine and a second
// #define act on the name's one row, and a name never defined is unknown.
TEST_F(Preprocess, ManyDefinedNames) {
  // Names with i divisible by 3 are undefined, and those divisible by 6 are defined again. For
  // example, 291 is divisible by 3 but not by 6, so its section is skipped, while 0 is defined
  // again and taken. Flipping the case checks that matching ignores case.
  const int kNames = 20000;
  auto name = [](int i) { return "Name_" + std::to_string(i) + (i % 2 ? "x" : "Y"); };
  auto flipped = [](std::string n) {
    for (char &c : n) c = static_cast<char>(isupper(static_cast<unsigned char>(c)) ? tolower(c) : toupper(c));
    return n;
  };
  std::string source, expected;
  auto line = [&](const std::string &in, const std::string &out) {
    source += in + "\n";
    expected += out + "\n";
  };
  for (int i = 0; i < kNames; i++) line("#define " + name(i), "rem #define " + name(i));
  for (int i = 0; i < kNames; i += 3) line("#undefine " + flipped(name(i)), "rem #undefine " + flipped(name(i)));
  for (int i = 0; i < kNames; i += 6) line("#define " + flipped(name(i)), "rem #define " + flipped(name(i)));
  for (int i = 0; i < kNames; i += 97) {
    // Defined unless undefined and not defined again.
    bool defined = i % 3 != 0 || i % 6 == 0;
    std::string word = i % 2 ? flipped(name(i)) : name(i);
    // A section not taken comments out its own #ifdef line a second time.
    line("#ifdef " + word, (defined ? "rem #ifdef " : "rem rem #ifdef ") + word);
    line("high 1", defined ? "high 1" : "rem high 1");
    line("#endif", "rem #endif");
  }
  // Name_20000Y is never defined, so #undefine reports it. #korvel accepts a defined name given in
  // flipped case and refuses an unknown one.
  line("#undefine " + name(kNames), "#undefine - not yet defined!");
  line("#korvel " + flipped(name(5)), "rem #korvel " + flipped(name(5)));
  line("#korvel " + name(kNames), "#korvel " + name(kNames) + " - invalid type for this compiler!");
  EXPECT_EQ(run(source), expected + "\n");
}

// In a skipped section a directive is only commented out: no effect.
TEST_F(Preprocess, SkippedSectionHasNoEffect) {
  // Setting the slot to 1 first means a skipped "#slot 0" that took effect would show as 0.
  slot = 1;
  const std::string out = run(
      "#ifdef NOPE\n#no_data\n#no_end\n#legacy\n#no_debug\n#com COM9\n#define BAR\n#slot 0\n"
      "#korvel Q99\n#no_table\n#undefine Q54\n#freq m8\n#revision 1\n#endif\n"
      "#ifdef BAR\n#else\n#ifdef Q54\n#endif\n#endif\n");
  // Inside NOPE, the directives get "rem rem " and change nothing, but #freq and #revision are
  // still written with their messages behind one "rem ". BAR was never defined, because its
  // #define was skipped, so "#ifdef BAR" is not taken and its #else switches the section on.
  EXPECT_EQ(out,
            "rem rem #ifdef NOPE\nrem rem #no_data\nrem rem #no_end\nrem rem #legacy\n"
            "rem rem #no_debug\nrem rem #com COM9\nrem rem #define BAR\nrem rem #slot 0\n"
            "rem rem #korvel Q99\nrem rem #no_table\nrem rem #undefine Q54\n"
            "rem #freq not supported by this part\nrem #revision - not supported on Q5 parts!\n"
            "rem #endif\nrem rem #ifdef BAR\nrem #else\nrem #ifdef Q54\nrem #endif\nrem #endif\n\n");
  EXPECT_EQ(disable_data, 0);
  EXPECT_EQ(disable_auto_end, 0);
  EXPECT_EQ(legacy_image, 0);
  EXPECT_EQ(disable_debug, 0);
  EXPECT_EQ(device, kDefaultDevice);
  EXPECT_EQ(slot, 1);
}

TEST_F(Preprocess, RemAndAsmBlocks) {
  expect_cases({
      {"rem block", "#rem\nhigh 1\n#no_data\n#endrem\nlow 1\n",
       "rem #rem\nrem high 1\nrem #no_data\nrem #endrem\nlow 1\n\n"},
      {"asm block", "#asm\nmovwf 1\n#endasm\nlow 1\n",
       "rem asm #asm\nrem asm movwf 1\nrem #endasm\nlow 1\n\n"},
      {"asm inside rem", "#rem\n#asm\n#endrem\nlow 1\n#endasm\nhigh 1\n",
       "rem #rem\nrem #asm\nrem asm rem #endrem\nrem asm low 1\nrem #endasm\nhigh 1\n\n"},
      {"blocks inside a skipped section", "#ifdef NOPE\n#rem\nx1 1\n#endrem\n#endif\n",
       "rem rem #ifdef NOPE\nrem #rem\nrem x1 1\nrem rem #endrem\nrem #endif\n\n"},
      {"endrem without rem", "#endrem\n", "#endrem (without #rem)\n\n"},
      {"endasm without asm", "#endasm\n", "#endasm (without #asm)\n\n"},
      {"endasm inside rem", "#rem\n#endasm\n#endrem\n",
       "rem #rem\nrem #endasm (without #asm)\nrem #endrem\n\n"},
      {"a nested #rem stays inside the block", "#rem\n#rem\nx1 1\n#endrem\nhigh 1\n",
       "rem #rem\nrem #rem (without previous #endrem)\nrem x1 1\nrem #endrem\nhigh 1\n\n"},
  });
  reset_globals();
  // Directives inside rem and asm blocks set no globals, so the slot keeps its reset value 0.
  run("#rem\n#no_data\n#slot 1\n#endrem\n#asm\n#no_end\n#endasm\n");
  EXPECT_EQ(disable_data, 0);
  EXPECT_EQ(disable_auto_end, 0);
  EXPECT_EQ(slot, 0);
}

// Lines of two characters or fewer (after leading blanks and tabs, the line
// break counted) pass unchanged, even in blocks and skipped sections.
TEST_F(Preprocess, ShortLinesPassUnchanged) {
  // "ab" with its break is three characters and gets "rem ". "a", the empty line, "#" and " \t b"
  // (blanks and tab skipped, leaving "b" and the break) pass unchanged. "  ab" is commented out,
  // since "ab\n" is three characters.
  expect_cases({
      {"in a rem block", "#rem\na\n\n \t b\n#\nab\n#endrem\n",
       "rem #rem\na\n\n \t b\n#\nrem ab\nrem #endrem\n\n"},
      {"in an asm block", "#asm\na\n#endasm\n", "rem asm #asm\na\nrem #endasm\n\n"},
      {"in a skipped section", "#ifdef NOPE\na\n  b\n  ab\n#endif\n",
       "rem rem #ifdef NOPE\na\n  b\nrem   ab\nrem #endif\n\n"},
      {"last line without break", "#rem\nab", "rem #rem\nab\n#rem without #endrem\n\n"},
  });
}

TEST_F(Preprocess, SlotForms) {
  struct SlotCase {
    std::string source;
    std::string expected;  // working copy
    int slot;              // slot afterwards; it starts at -1
  };
  const std::string rem = "rem ";
  const std::string range = "#slot - Q54 only has slots 0 and 1 !\n\n";
  const std::string once = "#slot can only be used once!\n\n";
  // 99 and +1 are accepted and set slot 1, while 2, -1 and 256 are refused with the range message.
  // An empty number gives 0. Binary digits may be spaced apart but may not be followed by a
  // comment. A refused first #slot still counts as used, so "#slot 5" then "#slot 1" leaves -1 and
  // also reports the once rule.
  const std::vector<SlotCase> cases = {
      {"#slot 0\n", "rem #slot 0\n\n", 0},
      {"#slot 1\n", "rem #slot 1\n\n", 1},
      {"#SLOT\t1\n", "rem #SLOT\t1\n\n", 1},
      {"#slot 99\n", "rem #slot 99\n\n", 1},
      {"#slot 1 ' main program\n", "rem #slot 1 ' main program\n\n", 1},
      {"#slot\n", "rem #slot\n\n", 0},
      {"#slot +1\n", "rem #slot +1\n\n", 1},
      {"#slot %1\n", "rem #slot %1\n\n", 1},
      {"#slot % 0 1 \n", "rem #slot % 0 1 \n\n", 1},
      {"#slot %1", "rem #slot %1\n", 1},  // last line without a line break
      {"#slot %\n", "rem #slot %\n\n", 0},
      {"#slot $1\n", "#slot - hex values not currently supported!\n\n", -1},
      {"#slot %12\n", "#slot - invalid binary number!\n\n", -1},
      {"#slot %1 ' x\n", "#slot - invalid binary number!\n\n", -1},
      {"#slot 2\n", range, -1},
      {"#slot -1\n", range, -1},
      {"#slot 256\n", range, -1},
      {"#slot 257\n", range, -1},
      {"#slot -255\n", range, -1},
      {"#slot 355\n", range, -1},
      {"#slot %100000001\n", range, -1},
      {"#slot 99999999999999999999999\n", range, -1},
      {"#slot 0\n#slot 0\n", "rem #slot 0\n" + once, 0},
      {"#slot 1\n#slot $1\n", "rem #slot 1\n" + once, 1},
      {"#slot 0\n#slot 5\n", "rem #slot 0\n" + range, 0},  // the range message stands last
      {"#slot 5\n#slot 1\n", range.substr(0, range.size() - 1) + once, -1},
  };
  for (const SlotCase &c : cases) {
    reset_globals();
    // Starting from -1 rather than the reset value 0 shows which forms leave the slot untouched.
    slot = -1;
    EXPECT_EQ(run(c.source), c.expected) << c.source;
    EXPECT_EQ(slot, c.slot) << c.source;
  }
}

TEST_F(Preprocess, EndOfSourceMessages) {
  // Each open block is reported on its own line after the last source line, conditional first,
  // then rem, then asm, followed by the added final break.
  expect_cases({
      {"open ifdef", "#ifdef Q54\nhigh 1\n", "rem #ifdef Q54\nhigh 1\n#ifdef/#ifndef without #endif\n\n"},
      {"open rem", "#rem\n", "rem #rem\n#rem without #endrem\n\n"},
      {"open asm", "#asm\n", "rem asm #asm\n#asm without #endasm\n\n"},
      {"all three in order", "#ifdef Q54\n#asm\n#rem\n",
       "rem #ifdef Q54\nrem asm #asm\nrem #rem\n"
       "#ifdef/#ifndef without #endif\n#rem without #endrem\n#asm without #endasm\n\n"},
      // The messages get lines of their own after a last line without a break.
      {"open rem, no final break", "#rem", "rem #rem\n#rem without #endrem\n\n"},
      {"open ifdef, no final break", "#ifdef NOPE\nhigh 1",
       "rem rem #ifdef NOPE\nrem high 1\n#ifdef/#ifndef without #endif\n\n"},
      {"closed blocks", "#ifdef Q54\n#endif\n#rem\n#endrem\n#asm\n#endasm\n",
       "rem #ifdef Q54\nrem #endif\nrem #rem\nrem #endrem\nrem asm #asm\nrem #endasm\n\n"},
  });
}

// No fixed limits: long lines stay one line, many names and deep nesting work.
TEST_F(Preprocess, NoFixedLimits) {
  const std::string long_line = "sertxd(\"" + std::string(1000, 'x') + "\")\n";
  // A line of more than 1000 characters stays one line in plain, rem and asm text alike.
  EXPECT_EQ(run(long_line + "high 1\n"), long_line + "high 1\n\n");
  reset_globals();
  EXPECT_EQ(run("#rem\n" + long_line + "#endrem\n"),
            "rem #rem\nrem " + long_line + "rem #endrem\n\n");
  reset_globals();
  EXPECT_EQ(run("#asm\n" + long_line + "#endasm\n"),
            "rem asm #asm\nrem asm " + long_line + "rem #endasm\n\n");

  // A directive word far into a long line is no directive.
  reset_globals();
  const std::string tail = std::string(254, 'x') + "#no_data\n";
  // The line passes unchanged, and disable_data stays 0.
  EXPECT_EQ(run(tail), tail + "\n");
  EXPECT_EQ(disable_data, 0);

  // A long name in #define and #ifdef.
  reset_globals();
  const std::string name(400, 'N');
  EXPECT_EQ(run("#define " + name + "\n#ifdef " + name + "\nhigh 1\n#endif\n"),
            "rem #define " + name + "\nrem #ifdef " + name + "\nhigh 1\nrem #endif\n\n");

  // 300 names and a nesting 300 deep.
  reset_globals();
  // 300 taken #ifdef levels, with a section that is not taken at level 301, show that the state is
  // kept however deep the nesting goes.
  std::string source, expected;
  for (int i = 0; i < 300; i++) {
    source += "#define N" + std::to_string(i) + "\n";
    expected += "rem #define N" + std::to_string(i) + "\n";
  }
  for (int i = 0; i < 300; i++) {
    source += "#ifdef N" + std::to_string(i) + "\n";
    expected += "rem #ifdef N" + std::to_string(i) + "\n";
  }
  source += "high 1\n#ifdef NOPE\nlow 1\n#endif\n";
  expected += "high 1\nrem rem #ifdef NOPE\nrem low 1\nrem #endif\n";
  for (int i = 0; i < 300; i++) {
    source += "#endif\n";
    expected += "rem #endif\n";
  }
  EXPECT_EQ(run(source), expected + "\n");
}

TEST_F(Preprocess, BytesPassIntact) {
  const char raw[] = "sertxd(\"\0\xC3\xFF\x91\x01\")\r\n";
  // sizeof raw - 1 drops only the array's terminating zero; the embedded zero byte stays, where
  // building from a plain char pointer would stop at it.
  const std::string line(raw, sizeof raw - 1);
  EXPECT_EQ(run(line), line + "\n");
  reset_globals();
  EXPECT_EQ(run("#rem\n" + line + "#endrem\n"), "rem #rem\nrem " + line + "rem #endrem\n\n");
  reset_globals();
  // Four bytes including the break is more than two, so this line of zeros gets "rem " like any
  // other skipped line.
  const std::string nul_only("\0\0\0\n", 4);
  EXPECT_EQ(run("#ifdef NOPE\n" + nul_only + "#endif\n"),
            "rem rem #ifdef NOPE\nrem " + nul_only + "rem #endif\n\n");
}

TEST_F(Preprocess, FirstLineIsTheFirstLineWritten) {
  // firstline holds the first line as written to the working copy: a directive in its rem form, a
  // last line with its added break, "\n" for an empty source, and a 600-character line whole.
  run("#no_data\nhigh 1\n");
  EXPECT_EQ(firstline, "rem #no_data\n");
  reset_globals();
  run("high 1");
  EXPECT_EQ(firstline, "high 1\n");
  reset_globals();
  run("");
  EXPECT_EQ(firstline, "\n");
  reset_globals();
  const std::string long_line = std::string(600, 'y') + "\n";
  run("#ifdef NOPE\n" + long_line);
  EXPECT_EQ(firstline, "rem rem #ifdef NOPE\n");
  reset_globals();
  run(long_line);
  EXPECT_EQ(firstline, long_line);
}

// The directive values that differ per chip come from the chip profile.
TEST_F(Preprocess, ChipProfileValues) {
  // In this copy of q54, Q54 is no longer a defined name, so "#korvel Q54" is refused and "#ifdef
  // Q54" is skipped. With legacy_directive off, #legacy is written back unchanged with no message
  // and leaves legacy_image at 0.
  MultitaskChip other = q54;
  static constexpr const char *names[] = {"Q53", "_Q53"};
  other.front.defined_names = names;
  other.front.legacy_directive = false;
  other.front.slot_range_message = "#slot - Q53 range\n";
  other.front.revision_message = "#revision - Q53\n";
  install(other);
  EXPECT_EQ(run("#korvel q53\n#korvel Q54\n#ifdef _Q53\nhigh 1\n#endif\n#ifdef Q54\nlow 1\n#endif\n"
                "#legacy\n#slot 2\n#revision 1\n"),
            "rem #korvel q53\n#korvel Q54 - invalid type for this compiler!\n"
            "rem #ifdef _Q53\nhigh 1\nrem #endif\nrem rem #ifdef Q54\nrem low 1\nrem #endif\n"
            "#legacy\n#slot - Q53 range\n#revision - Q53\n\n");
  EXPECT_EQ(legacy_image, 0);
}

TEST_F(Preprocess, BothFilesAreClosed) {
  std::string in = write_source("high 1\n"), out = temp_path(".ba~");
  FILE *src = fopen(in.c_str(), "r");
  FILE *wc = fopen(out.c_str(), "w");
  scan_in = src;  // as the driver holds them
  ofp = wc;
  // preprocess closes both files and clears the globals that held them.
  preprocess(src, wc);
  EXPECT_EQ(scan_in, nullptr);
  EXPECT_EQ(ofp, nullptr);
  EXPECT_EQ(read_file(out), "high 1\n\n");
  remove(in.c_str());
  remove(out.c_str());
}

// A working copy that cannot be written in full ends the run: compiling a
// cut-short copy would pass as success.
TEST_F(Preprocess, WriteFailureEndsTheRun) {
  std::string in = write_source("high 1\n");
  EXPECT_RUN_ENDS(
      {
        FILE *src = fopen(in.c_str(), "r");
        FILE *wc = fopen("/dev/full", "w");
        preprocess(src, wc);
      },
      1, "Can't write ba~ file");
  remove(in.c_str());
}

}  // namespace
