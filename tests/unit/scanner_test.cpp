// The scanner with the multitasking generation's rules: tokens, names,
// comments, strings, positions and the errors that end a scan.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/globals.h"
#include "frontend/scanner.h"
#include "multitasking/keywords.h"
#include "scan_helpers.h"
#include "tests/unit/run_ends.h"

using scan_test::codes;
using scan_test::kNewline;
using scan_test::literally;
using scan_test::next_token;
using scan_test::scan_all;
using scan_test::start;
using scan_test::Token;

namespace {

constexpr int C = leaf::T_CONST;
constexpr int V = leaf::T_VAR;
constexpr int S = leaf::T_STRING;

// Every keyword and operator with its token code; a code with several
// words has them all as aliases.
struct Keyword {
  int code;
  const char *words;
};
const Keyword kKeywords[] = {
    {35, "#"}, {37, "% //"}, {38, "&"}, {40, "("}, {41, ")"}, {42, "*"}, {43, "+"}, {44, ","},
    {45, "- neg"}, {47, "/"}, {58, ":"}, {61, "is ="}, {64, "high switchon"},
    {65, "low switchoff"}, {66, "touch16"}, {67, "tune"}, {68, "toggle"}, {69, "irin"},
    {70, "irout"}, {71, "readadc"}, {72, "pulsout"}, {73, "pulsin"}, {74, "for"}, {75, "read"},
    {76, "write"}, {77, "disconnect"}, {78, "gosub call"}, {79, "pause"}, {80, "random"},
    {81, "readtemp readowtemp"}, {82, "sound"}, {83, "serout"}, {84, "serin"}, {85, "let"},
    {86, "pwmout"}, {87, "next"}, {88, "if"}, {89, "goto"}, {90, "branch"}, {91, "["},
    {92, "setint"}, {93, "]"}, {94, "^ xor"}, {95, "pokesfr"}, {123, "{"}, {124, "|"}, {125, "}"},
    {259, "and"}, {260, "or"}, {261, "<> !="}, {262, "<= =<"}, {263, "<"}, {264, ">= =>"},
    {265, ">"}, {266, ">>"}, {267, "<<"}, {268, "*/"}, {269, "**"}, {270, "min"}, {271, "max"},
    {272, "^/ xornot xnor"}, {273, "|/ ornot"}, {274, "&/ andnot"}, {275, "return"},
    {276, "sleep"}, {277, "debug"}, {278, "input"}, {279, "output"}, {280, "reverse"},
    {281, "run _run _secretrun"}, {282, "suspend"}, {283, "resume"}, {284, "restart"},
    {285, "reconnect"}, {286, "disablebod"}, {287, "enablebod"}, {288, "reset"}, {289, "end"},
    {290, "lookup"}, {291, "lookdown"}, {292, "button"}, {293, "servo"}, {294, "play"},
    {295, "count"}, {296, "setfreq"}, {297, "readi2c i2cread hi2cin"},
    {298, "writei2c i2cwrite hi2cout"}, {299, "i2cslave slavei2c"}, {300, "hserin"},
    {301, "hserout"}, {302, "kbin"}, {303, "keyled kbled"}, {304, "readowsn"}, {305, "symbol"},
    {306, "to"}, {307, "then"}, {308, "step"}, {309, "data eeprom"}, {311, "forward"},
    {312, "backward"}, {313, "halt"}, {314, "switch"}, {315, "on"}, {316, "off"}, {317, "wait"},
    {318, "a"}, {319, "b"}, {320, "peeksfr"}, {321, "pauseus"}, {322, "peek"}, {323, "poke"},
    {324, "serrcv serrxd"}, {325, "sertxd"}, {326, "readadc10"}, {327, "calibadc10"},
    {328, "calibadc"}, {329, "readtemp12"}, {330, "porta"}, {331, "portb"}, {332, "portc"},
    {334, "trisc"}, {335, "readmem"}, {336, "writemem"}, {337, "readowclk"}, {338, "resetowclk"},
    {339, "pot"}, {340, "infrain"}, {341, "infrain2"}, {342, "infraout"}, {343, "keyin"},
    {344, "pwm"}, {345, "calibfreq"}, {346, "stop"}, {347, "readoutputs"}, {348, "nand"},
    {349, "not"}, {350, "nor"}, {351, "else"}, {352, "elseif"}, {353, "endif"}, {354, "select"},
    {355, "case"}, {356, "endselect"}, {357, "do"}, {358, "loop"}, {359, "until"}, {360, "while"},
    {361, "exit"}, {362, "word"}, {363, "byte"}, {364, "inc"}, {365, "dec"}, {366, "bcdtoascii"},
    {367, "bintoascii"}, {368, "hi2csetup"}, {369, "i2cmaster"}, {370, "hsersetup"}, {371, "swap"},
    {372, "hpwm hpwmout"}, {373, "pwmduty"}, {374, "hpwmduty"}, {375, "lett"}, {376, "servopos"},
    {377, "readportc readpinsc"}, {378, "pullup"}, {379, "srlatch"}, {380, "srset"},
    {381, "srreset"}, {382, "setbit"}, {383, "clearbit"}, {384, "togglebit"}, {385, "bit"},
    {386, "set"}, {387, "clear"}, {388, "pwmdiv4"}, {389, "pwmdiv16"}, {390, "pwmdiv64"},
    {391, "readdac"}, {392, "readdac10"}, {393, "dacsetup"}, {394, "daclevel"}, {395, "adcconfig"},
    {396, "fvrsetup"}, {397, "disabletime"}, {398, "enabletime"}, {399, "touch"}, {400, "nap"},
    {401, "_peek _secretpeek"}, {402, "_poke _secretpoke"}, {403, "_sticky_task"}, {404, "c"},
    {405, "d"}, {407, "pop _pop"}, {408, "push _push"}, {409, "popram _restore"},
    {410, "pushram _backup"}, {411, "pushram_clr _backup_clr"}, {412, "_backup_pop"},
    {413, "_backup_pop_clr _backup_clr_pop"}, {414, "rfout"}, {415, "rfin"},
    {416, "readinternaltemp readit"}, {417, "inputtype"}, {418, "tablecopy"}, {419, "pause_int"},
    {420, "ultra"}, {421, "owin"}, {422, "owout"}, {423, "shiftin shin spiin"},
    {424, "shiftout shout spiout"}, {425, "hshin hspiin"}, {426, "hshout hspiout"},
    {427, "thisisdummyunary"}, {428, "uniin"}, {429, "uniout"}, {430, "tmr3setup"},
    {431, "compsetup"}, {432, "hintsetup"}, {433, "booti2c"}, {434, "readrevision"},
    {435, "readfirmware"}, {436, "readsilicon"}, {437, "hspisetup"}, {438, "setintflags"},
    {439, "table"}, {440, "readtable"}, {441, "settimer"}, {442, "get"}, {443, "put"},
    {444, "doze"}, {445, "hibernate"}, {446, "~ inv"}, {447, "sin"}, {448, "cos"},
    {449, "atan atn"},
};

std::vector<std::string> split(const std::string &words) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < words.size()) {
    size_t blank = words.find(' ', pos);
    if (blank == std::string::npos) blank = words.size();
    out.push_back(words.substr(pos, blank - pos));
    pos = blank + 1;
  }
  return out;
}

std::string upper(std::string s) {
  for (char &c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

// The tokens of a source with their constant values, as "code" or
// "1=value" (constants) or "3=text" (strings).
std::vector<std::string> show(const std::string &source) {
  std::vector<std::string> out;
  for (const Token &t : scan_all(source)) {
    if (t.code == C)
      out.push_back("1=" + std::to_string(t.value));
    else if (t.code == S)
      out.push_back("3=" + t.text);
    else
      out.push_back(std::to_string(t.code));
  }
  return out;
}

using Shown = std::vector<std::string>;

}  // namespace

TEST(Scanner, EveryKeywordInAnyCase) {
  for (const Keyword &k : kKeywords) {
    for (const std::string &word : split(k.words)) {
      std::string source = word + " " + upper(word) + "\n";
      std::vector<Token> tokens = scan_all(source);
      ASSERT_EQ(tokens.size(), 3u) << word;
      EXPECT_EQ(tokens[0].code, k.code) << word;
      EXPECT_EQ(tokens[1].code, k.code) << upper(word);
      EXPECT_EQ(tokens[1].node_col, static_cast<int>(word.size()) + 1) << word;
      EXPECT_EQ(tokens[2].code, kNewline) << word;
    }
  }
}

TEST(Scanner, KeywordNodesHoldTheLowBitsOfTheCode) {
  start("  ENDSELECT\n");
  Token t = next_token();
  EXPECT_EQ(t.code, 356);
  EXPECT_EQ(scan_value->tok, 356 & 0xFF);
  EXPECT_EQ(scan_value->flags, F_USED);
  EXPECT_EQ(t.node_col, 2);
  EXPECT_EQ(col, 11);
}

TEST(Scanner, PinNamesAreConstants) {
  EXPECT_EQ(show("HIGH B.1\nhigh b.1\n"), (Shown{"64", "1=1", "258", "64", "1=1", "258"}));
  std::vector<Token> tokens = scan_all("high b.1\n");
  EXPECT_EQ(tokens[1].text, "B.1");
  EXPECT_EQ(tokens[1].node_col, 5);
}

TEST(Scanner, KeywordsNamesAndLabels) {
  struct Case {
    const char *source;
    Shown tokens;
  } cases[] = {
      {"end:\n", {"289", "58", "258"}},
      {"b1:\n", {"4", "258"}},                      // a variable, ':' taken in
      {"high. \n", {"4", "258"}},                   // the undefined name high.
      {"high.\n", {"4", "258"}},
      {"high_x high1 highx _high\n", {"4", "4", "4", "4", "258"}},
      {"A.0 a_0 ax0 a.0,\n", {"406", "406", "406", "406", "44", "258"}},
      {"a.01 a.0x\n", {"4", "4", "258"}},
      {"a b c d\n", {"318", "319", "404", "405", "258"}},
      {"rem\n", {"4", "258"}},                      // a name, not a comment
      {"loop1: goto loop1\n", {"2", "89", "4", "258"}},  // defined later
      {"@bptr @\n", {"4", "4", "258"}},
      {"#title #\n", {"470", "35", "258"}},
      {"b0=b1<>b2<=3\n", {"4", "61", "4", "261", "4", "262", "1=3", "258"}},
      {"b0 = b0 // 10 % 10\n", {"4", "61", "4", "37", "1=10", "37", "1=10", "258"}},
  };
  for (const Case &c : cases) EXPECT_EQ(show(c.source), c.tokens) << c.source;
}

// The words are looked up where flex has matched a whole name, so a word
// is a keyword only where the whole name is one and no ':' follows it.
TEST(Scanner, KeywordsAreWholeNames) {
  constexpr int L = leaf::T_LABEL;
  constexpr int NL = kNewline;
  struct Case {
    const char *source;
    std::vector<int> codes;
  } cases[] = {
      {"high( high\thigh,high=\n", {T_HIGH, '(', T_HIGH, T_HIGH, ',', T_HIGH, '=', NL}},
      {"high:\n", {T_HIGH, ':', NL}},             // a keyword wins over a label
      {"high1 high_ highx high.1\n", {V, V, V, V, NL}},
      {"highs: high.:\n", {L, L, NL}},
      {"end endif endifs endselect ends\n", {T_END, T_ENDIF, V, T_ENDSELECT, V, NL}},
      {"readadc readadc10 readadc1 readadc100\n", {T_READADC, T_READADC10, V, V, NL}},
      {"pause pauseus pause_int pause_\n", {T_PAUSE, T_PAUSEU, T_PAUSE_INT, V, NL}},
      {"_run _runs _sticky_task\n", {T_RUN, V, T_STICKY_TASK, NL}},
      {"XoR NeG Is AnD oR andnot xnor\n", {'^', '-', '=', T_LOG_AND, T_LOG_OR, T_ANDNOT, T_XORNOT, NL}},
      {"b0=b1 andb2\n", {V, '=', V, V, NL}},
      {"rem\trem x\nremx rem:\n", {NL, V, L, NL}},
  };
  for (const Case &c : cases) EXPECT_EQ(codes(c.source), c.codes) << c.source;
}

// The pin word: a, any one character but the line break, and 0, before a
// delimiter; it wins over the name of the same length and over 'a'.
TEST(Scanner, PinWordForms) {
  constexpr int A0 = T_A0;
  constexpr int NL = kNewline;
  struct Case {
    std::string source;
    std::vector<int> codes;
  } cases[] = {
      {"a 0 a=0,a,0+a;0\n", {A0, A0, ',', A0, '+', A0, NL}},
      {"a00 A#0 a\"0 a\t0\n", {A0, A0, A0, A0, NL}},
      {"a_0: a.0:\n", {A0, ':', A0, ':', NL}},
      {"a.0. a.00 a_0x a0 a 1\n", {V, V, V, V, T_A, C, NL}},
      {std::string("a\0" "0 a0\0\n", 7), {A0, V, -1}},
  };
  for (const Case &c : cases) {
    if (c.codes.back() == -1) {
      // The NUL after "a0" is refused once the name is taken.
      EXPECT_RUN_ENDS(codes(c.source), 1, "Illegal character: \\('\\^@'");
      continue;
    }
    EXPECT_EQ(codes(c.source), c.codes) << c.source;
  }
}

// Words made of '#' and letters: a keyword before a delimiter, else the
// '#' token and what follows; "#gosubs" and any character skips the line.
TEST(Scanner, HashWords) {
  constexpr int NL = kNewline;
  struct Case {
    const char *source;
    std::vector<int> codes;
  } cases[] = {
      {"#title #TITLE: #title(\n", {T_TITLE, T_TITLE, ':', T_TITLE, '(', NL}},
      {"#titles #title1 #title_\n", {'#', V, '#', V, '#', V, NL}},
      {"##title # title\n", {'#', T_TITLE, '#', V, NL}},
      {"#simtask 1 #slotfile\n", {T_SIMTASK, C, T_SLOTFILE, NL}},
      {"#slot 1\n", {'#', V, C, NL}},                 // no such skipped line here
      {"#freq\n#sim\n", {'#', V, NL, '#', V, NL}},   // without their blank
      {"#gosubsx\n#gosubs_1\n#GOSUBS1 2\nhigh\n", {NL, NL, NL, T_HIGH, NL}},
  };
  for (const Case &c : cases) EXPECT_EQ(codes(c.source), c.codes) << c.source;
}

// Two operator characters are one operator where the table has them, else
// the first is taken alone and the second starts the next token.
TEST(Scanner, TwoCharacterOperators) {
  constexpr int NL = kNewline;
  struct Case {
    const char *source;
    std::vector<int> codes;
  } cases[] = {
      {"<> != <= =< >= => >> << */ ** ^/ |/ &/ //\n",
       {T_LOG_NE, T_LOG_NE, T_LOG_LE, T_LOG_LE, T_LOG_GE, T_LOG_GE, T_SR, T_SL, T_MULT_M, T_MULT_H,
        T_XORNOT, T_ORNOT, T_ANDNOT, '%', NL}},
      {"<=> =<> >>= **/ //%\n",
       {T_LOG_LE, T_LOG_G, T_LOG_LE, T_LOG_G, T_SR, '=', T_MULT_H, '/', '%', '%', NL}},
      {"%% (- ~~ -%1 #(\n", {'%', '%', '(', '-', T_INV, T_INV, '-', C, '#', '(', NL}},
      {"< > ! =\n", {T_LOG_L, T_LOG_G, -1}},
  };
  for (const Case &c : cases) {
    if (c.codes.back() == -1) {
      EXPECT_RUN_ENDS(codes(c.source), 1, literally("line# 1, col# 4\n\nError: Illegal character: ('!' (0x21))"));
      continue;
    }
    EXPECT_EQ(codes(c.source), c.codes) << c.source;
  }
  // '.' and '?' are operator characters that no operator is made of.
  EXPECT_RUN_ENDS(codes("b0 = 1 .?\n"), 1, literally("col# 7\n\nError: Illegal character: ('.'"));
}

// Where the input ends right after a name (no line break), the name rules
// need a character after it: a keyword before a '.' is still taken, any
// other name is refused at its first character.
TEST(Scanner, NameAtTheEndOfTheInput) {
  EXPECT_RUN_ENDS(codes("b0 = 1\nhigh.x"), 1, literally("line# 2, col# 4\n\nError: Illegal character: ('.' (0x2E))"));
  EXPECT_RUN_ENDS(codes("b0 = 1\nb.1"), 1, literally("line# 2, col# 1\n\nError: Illegal character: ('.' (0x2E))"));
  EXPECT_RUN_ENDS(codes("b0 = 1\nhighx"), 1, literally("line# 2, col# 0\n\nError: Illegal character: ('h' (0x68))"));
  EXPECT_RUN_ENDS(codes("b0 = 1\nabc.d"), 1, literally("line# 2, col# 0\n\nError: Illegal character: ('a' (0x61))"));
}

TEST(Scanner, NamesHaveTheirSymbols) {
  std::vector<Token> tokens = scan_all("b1: high. 0b2 counter\n");
  EXPECT_EQ(tokens[0].text, "B1");
  EXPECT_EQ(tokens[0].code, V);
  EXPECT_EQ(scan_value, nullptr);  // the newline has no node
  EXPECT_EQ(tokens[1].text, "high.");
  EXPECT_EQ(tokens[2].code, C);
  EXPECT_EQ(tokens[2].value, 0);
  EXPECT_EQ(tokens[3].text, "B2");
  EXPECT_EQ(tokens[4].text, "counter");
  EXPECT_EQ(tokens[4].node_col, 14);
}

TEST(Scanner, NumberNotations) {
  struct Case {
    const char *source;
    Shown tokens;
  } cases[] = {
      {"%10 %1010 %102\n", {"1=2", "1=10", "1=2", "1=2", "258"}},
      {"0b101 0B11 0b2\n", {"1=5", "1=3", "1=0", "4", "258"}},
      {"10 007 65535\n", {"1=10", "1=7", "1=65535", "258"}},
      {"$1F 0x1f 0XaB $ff\n", {"1=31", "1=31", "1=171", "1=255", "258"}},
      {"b0 = '\\12'\n", {"4", "61", "1=10", "258"}},
      {"b0 = '\\12' \n", {"4", "61", "258"}},  // not at the line end: a comment
      {"b0 = 'A'\n", {"4", "61", "258"}},
      {"b0 = \"A\"\n", {"4", "61", "1=65", "258"}},
      {"99999999999999999999\n", {"1=9223372036854775807", "258"}},
  };
  for (const Case &c : cases) EXPECT_EQ(show(c.source), c.tokens) << c.source;
}

TEST(Scanner, StringConstants) {
  struct Case {
    std::string source;
    Shown tokens;
  } cases[] = {
      {"\"AB\" \"\" \"A\"\n", {"3=AB", "1=0", "1=65", "258"}},
      {"\"a;b'c\" ; \"not a string\n", {"3=a;b'c", "258"}},
      {"\"a\\\"b\" \"x\\\"y\\\"z\"\n", {"3=a\"b", "3=x\"y\"z", "258"}},
      {"\"\xE9\xFF\x91\"\n", {"3=\xE9\xFF\x91", "258"}},
      {std::string("\"a\0b\"\n", 6), {std::string("3=a\0b", 5), "258"}},
      {"\"", {}},  // the input ends inside the string
  };
  for (const Case &c : cases) EXPECT_EQ(show(c.source), c.tokens) << c.source;
}

TEST(Scanner, StringErrors) {
  EXPECT_RUN_ENDS(scan_all("b0 = \"abc\n"), 1,
                  literally("Error: Missing speech mark at end of line or incorrect use of \\ "
                            "character."));
  EXPECT_RUN_ENDS(scan_all("\"a\\\"b\\\"c\\\"d\"\n"), 1, "Error: Unexpected end-of-file in backslash processing!");
  EXPECT_RUN_ENDS(scan_all("\"" + std::string(255, 'x') + "\"\n"), 1, "Error: String constant too long!");
}

TEST(Scanner, CommentsAndSkippedLines) {
  const char *comments[] = {
      "rem foo",   "REM\tfoo ?",  "; foo ?",      "' foo",      "` foo",
      "\x91 foo",  "#freq m8",    "#FREQ not supported by this part",
      "#sim x ?",  "#gosubs 4 ?", "#GOSUBSx",
  };
  for (const char *comment : comments) {
    std::string source = std::string(comment) + "\nhigh b.1\n";
    std::vector<Token> tokens = scan_all(source);
    ASSERT_EQ(tokens.size(), 4u) << comment;
    EXPECT_EQ(tokens[0].code, kNewline) << comment;
    EXPECT_EQ(tokens[0].line_num, 0) << comment;
    EXPECT_EQ(tokens[1].code, 64) << comment;
    EXPECT_EQ(tokens[1].node_line, 1) << comment;
  }
  EXPECT_EQ(show("b0 = 1 rem x\nb0 = 2 ' x\n"), (Shown{"4", "61", "1=1", "258", "4", "61", "1=2", "258"}));
  EXPECT_EQ(show("#simspeed 5 #simtask\n"), (Shown{"461", "1=5", "462", "258"}));
}

// "#gosubs" and its line break hide the next line from the parser; that
// line still counts, so the lines after it keep their numbers.
TEST(Scanner, HiddenGosubsLineIsCounted) {
  std::vector<Token> tokens = scan_all("#gosubs\nhidden ? line\nhigh b.1\nlow b.2\n");
  ASSERT_EQ(tokens.size(), 7u);
  EXPECT_EQ(tokens[0].code, kNewline);
  EXPECT_EQ(tokens[0].line_num, 1);
  EXPECT_EQ(tokens[1].code, 64);
  EXPECT_EQ(tokens[1].node_line, 2);
  EXPECT_EQ(tokens[4].code, 65);
  EXPECT_EQ(tokens[4].node_line, 3);
  EXPECT_EQ(tokens[4].line_text, "low b.2");
}

// A line break directly after the opening quote (or after an escaped quote)
// is copied to standard output and the string goes on with the next line,
// which is counted like any other.
TEST(Scanner, StringGoesOnAfterLineBreak) {
  testing::internal::CaptureStdout();
  std::vector<Token> tokens = scan_all("b0 = \"\nAB\" b1 = \"a\\\"\nb\"\nhigh b.1\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\n");
  ASSERT_EQ(tokens.size(), 10u);
  EXPECT_EQ(tokens[2].code, S);
  EXPECT_EQ(tokens[2].text, "AB");
  EXPECT_EQ(tokens[2].node_line, 1);
  EXPECT_EQ(tokens[5].text, "a\"b");
  EXPECT_EQ(tokens[5].node_line, 2);
  EXPECT_EQ(tokens[6].code, kNewline);
  EXPECT_EQ(tokens[6].line_num, 2);
  EXPECT_EQ(tokens[7].code, 64);
  EXPECT_EQ(tokens[7].node_line, 3);
  EXPECT_EQ(tokens[7].line_text, "high b.1");
  EXPECT_EQ(tokens[2].line_text, "AB\" b1 = \"a\\\"");
}

TEST(Scanner, ContinuedLineKeepsLineNumbers) {
  std::vector<Token> tokens = scan_all("high _\n b.1\nlow b.2\n");
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[1].code, C);
  EXPECT_EQ(tokens[1].node_line, 1);
  EXPECT_EQ(tokens[1].node_col, 1);
  EXPECT_EQ(tokens[2].line_num, 1);
  EXPECT_EQ(tokens[3].code, 65);
  EXPECT_EQ(tokens[3].node_line, 2);
  // A '_' that ends a name is part of the name, not a continuation.
  EXPECT_EQ(show("b0 = x_\n"), (Shown{"4", "61", "4", "258"}));
}

TEST(Scanner, ContinuedLineEchoesItsFirstLine) {
  EXPECT_RUN_ENDS(scan_all("b0 = 1\nhigh _\nb.1 ?\n"), 1,
                  literally("high _\n    ^\nline# 3, col# 4\n\nError: Illegal character: "));
}

// The parser sees the end of a line while the line number still names it,
// with the column one past the line break.
TEST(Scanner, NewlineStandsOnItsOwnLine) {
  start("b0 = 1\n\n  b1 = 2\n");
  std::vector<Token> tokens;
  std::vector<int> cols;
  for (Token t = next_token(); t.code != 0; t = next_token()) {
    tokens.push_back(t);
    cols.push_back(col);
  }
  ASSERT_EQ(tokens.size(), 9u);
  EXPECT_EQ(tokens[3].code, kNewline);
  EXPECT_EQ(tokens[3].line_num, 0);
  EXPECT_EQ(cols[3], 7);
  EXPECT_EQ(tokens[4].code, kNewline);
  EXPECT_EQ(tokens[4].line_num, 1);
  EXPECT_EQ(cols[4], 1);
  EXPECT_EQ(tokens[5].node_line, 2);
  EXPECT_EQ(tokens[5].node_col, 2);
  EXPECT_EQ(tokens[8].code, kNewline);
  EXPECT_EQ(tokens[8].line_num, 2);
  EXPECT_EQ(cols[8], 9);
  EXPECT_EQ(line_num, 3);
}

TEST(Scanner, LongLinesAreKeptWhole) {
  std::string long_line = "b1 = 2 ; " + std::string(300, 'x');
  start("b0 = 1\n" + long_line + "\n" + std::string(40000, ' ') + "high b.1\n");
  for (int i = 0; i < 5; i++) next_token();
  EXPECT_EQ(line_buf, long_line);
  Token t = next_token();
  for (; t.code != 64; t = next_token()) ASSERT_NE(t.code, 0);
  EXPECT_EQ(t.node_line, 2);
  EXPECT_EQ(col, 40004);
  EXPECT_EQ(line_buf.size(), 40008u);
}

// Tokens of a megabyte and more (comments, blanks, the skipped lines, the
// line that starts the next line) are taken whole, wherever the input's
// refills fall, and the position after them is right.
TEST(Scanner, MegabyteTokensAreTakenWhole) {
  const size_t n = (size_t{1} << 20) + 12345;
  const std::string body(n, 'x');
  struct Case {
    const char *name;
    std::string line;  // a whole line ahead of "high b.1"
    std::vector<int> codes;
  } cases[] = {
      {"apostrophe", "b0 = 1 '" + body, {V, '=', C, kNewline}},
      {"semicolon", ";" + body, {kNewline}},
      {"rem", "rem " + body, {kNewline}},
      {"#freq", "#freq " + body, {kNewline}},
      {"blanks", "b0 = 1" + std::string(n, ' '), {V, '=', C, kNewline}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Token> tokens = scan_all("low b.2\n" + c.line + "\nhigh b.1\n");
    // low, b.2 and the line break; the long line; high, b.1 and the line break.
    ASSERT_EQ(tokens.size(), 3 + c.codes.size() + 3);
    for (size_t i = 0; i < c.codes.size(); i++) EXPECT_EQ(tokens[3 + i].code, c.codes[i]) << i;
    const Token &newline = tokens[2 + c.codes.size()];
    EXPECT_EQ(newline.code, kNewline);
    EXPECT_EQ(newline.line_num, 1);
    EXPECT_EQ(newline.line_text, c.line);
    const Token &high = tokens[3 + c.codes.size()];
    EXPECT_EQ(high.code, 64);
    EXPECT_EQ(high.node_line, 2);
    EXPECT_EQ(high.node_col, 0);
  }
}

// NUL bytes are text like any other in comments, strings and the echo line,
// also by the hundred thousand; the scanner ends a token after each NUL and
// goes on, and the result is that of one token.
const std::string kNul(1, '\0');
const std::string kManyNuls(100000, '\0');

TEST(ScannerNul, CommentsOfNulBytes) {
  for (const char *head : {"; ", "rem ", "' ", "` ", "#freq ", "#sim ", "#gosubs "}) {
    start(head + kManyNuls + "x" + kNul + "\nhigh b.1\n");
    Token newline = next_token();
    EXPECT_EQ(newline.code, kNewline) << head;
    EXPECT_EQ(col, static_cast<int>(strlen(head) + kManyNuls.size() + 3)) << head;
    Token high = next_token();
    EXPECT_EQ(high.code, 64) << head;
    EXPECT_EQ(high.node_line, 1) << head;
    EXPECT_EQ(high.line_text, "high b.1") << head;
  }
  // A NUL after the character form makes the whole line a comment.
  EXPECT_EQ(show("'\\12'" + kNul + "\n"), (Shown{"258"}));
  EXPECT_EQ(show("'\\12'\n"), (Shown{"1=10", "258"}));
}

TEST(ScannerNul, StringsHoldNulBytes) {
  std::string three = "\"a" + kNul + "\\\"b" + kNul + "\\\"c" + kNul + "\"\n";
  EXPECT_EQ(show(three), (Shown{"3=a" + kNul + "\"b" + kNul + "\"c" + kNul, "258"}));
  std::string hundred(100, '\0');
  EXPECT_EQ(show("\"" + hundred + "\" \"" + kNul + "\"\n"), (Shown{"3=" + hundred, "1=0", "258"}));
  // Pieces keep their bounds over NUL bytes: a third escaped quote is
  // refused, a string without its closing quote too.
  EXPECT_RUN_ENDS(scan_all("\"\\\"" + kNul + "\\\"" + kNul + "\\\"x\"\n"), 1,
                  "Error: Unexpected end-of-file in backslash processing!");
  EXPECT_RUN_ENDS(scan_all("\"ab" + kManyNuls + "\n"), 1, "String constant too long!");
  EXPECT_RUN_ENDS(scan_all("\"ab" + kNul + "\n"), 1, literally("line# 1, col# 4\n\nError: Missing speech mark"));
  // The input may end right after a NUL byte.
  EXPECT_RUN_ENDS(scan_all("\"ab" + kNul), 1, "Error: Missing speech mark");
  EXPECT_EQ(show("\"a\\\"b" + kNul), Shown{});
}

TEST(ScannerNul, EchoLineHoldsTheWholeLine) {
  std::string line = "b2 = 3 ; x" + kNul + "\ty" + kManyNuls + "z";
  std::vector<Token> tokens = scan_all("b0 = 1\n" + line + "\nb1 = 2\n");
  ASSERT_EQ(tokens.size(), 12u);
  EXPECT_EQ(tokens[4].node_line, 1);
  EXPECT_EQ(tokens[4].line_text, line);
  EXPECT_EQ(tokens[7].code, kNewline);
  EXPECT_EQ(tokens[7].line_num, 1);
  EXPECT_EQ(tokens[8].node_line, 2);
  EXPECT_EQ(tokens[8].line_text, "b1 = 2");
  // A string going on over a line break, and a hidden line.
  testing::internal::CaptureStdout();
  tokens = scan_all("b0 = \"\nA" + kNul + "B\"\n#gosubs\nc" + kNul + "\td\nhigh b.1\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
  ASSERT_EQ(tokens.size(), 8u);
  EXPECT_EQ(tokens[2].text, "A" + kNul + "B");
  EXPECT_EQ(tokens[2].line_text, "A" + kNul + "B\"");
  EXPECT_EQ(tokens[4].code, kNewline);
  EXPECT_EQ(tokens[4].line_num, 3);
  EXPECT_EQ(tokens[4].line_text, "c" + kNul + "\td");
  EXPECT_EQ(tokens[5].node_line, 4);
  // A line of NUL bytes is refused at its first byte, also at the end of
  // the input.
  EXPECT_RUN_ENDS(scan_all("x\n" + kManyNuls + "\n"), 1,
                  literally("line# 2, col# 0\n\nError: Illegal character: ('^@' (0x00))"));
  EXPECT_RUN_ENDS(scan_all("x\n" + kNul + "y" + kNul), 1,
                  literally("line# 2, col# 0\n\nError: Illegal character: ('^@' (0x00))"));
}

TEST(Scanner, NameOf32CharactersIsRefused) {
  std::string name31(31, 'n');
  EXPECT_EQ(show(name31 + "\n"), (Shown{"4", "258"}));
  EXPECT_RUN_ENDS(scan_all("b0 = " + name31 + "x\n"), 1, "Error: Symbol too long - " + name31 + "x");
  EXPECT_RUN_ENDS(scan_all(name31 + ":\n"), 1, "Error: Symbol too long - " + name31 + ":");
}

TEST(Scanner, IllegalCharacters) {
  struct Case {
    std::string text;
    const char *shown;
  } cases[] = {
      {"?", "'?' (0x3F)"},   {"\r", "'^M' (0x0D)"},  {"\xC3", "(0xC3)"}, {"!", "'!' (0x21)"},
      {".", "'.' (0x2E)"},   {"\\", "'\\' (0x5C)"},  {"$", "'$' (0x24)"},
      {std::string(1, '\0'), "'^@' (0x00)"},
  };
  for (const Case &c : cases) {
    std::string line = "b0 " + c.text + " 1";
    std::string message = line + "\n   ^\nline# 2, col# 3\n\nError: Illegal character: (" +
                          c.shown + ")\n\n";
    EXPECT_RUN_ENDS(scan_all("b0 = 1\n" + line + "\n"), 1, literally(message)) << c.shown;
  }
}

TEST(Scanner, CarriageReturnLineEndsAreRefused) {
  firstline = "high b.1\r\n";
  EXPECT_RUN_ENDS(scan_all("high b.1\r\n"), 1,
                  literally("line# 1, col# 8\n\nError: Illegal character: ('^M' (0x0D))\n"));
}

// A read failure of the input is fatal: one line on standard error, status
// 2, and the exit routine does not run (the working copy stays).
TEST(Scanner, ReadFailureIsFatal) {
  char name[] = "/tmp/kv_scan_XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  out_file2 = name;
  EXPECT_EXIT(
      {
        scan_test::load_symbols();
        scan_restart(fopen("/", "r"));  // a directory: every read fails
        scan_next();
      },
      testing::ExitedWithCode(2), "^input in flex scanner failed\n$");
  EXPECT_EQ(remove(name), 0) << "the working copy was left in place";
}

namespace {

// An endless comment line: ';' and then 'x' for ever (up to a bound).
[[maybe_unused]] ssize_t endless_comment(void *cookie, char *buf, size_t size) {
  auto *sent = static_cast<size_t *>(cookie);
  constexpr size_t kBound = size_t{64} << 20;
  if (*sent >= kBound) return 0;
  memset(buf, 'x', size);
  if (*sent == 0) buf[0] = ';';
  *sent += size;
  return static_cast<ssize_t>(size);
}

// Address space in use now, in bytes.
[[maybe_unused]] size_t address_space() {
  size_t pages = 0;
  FILE *f = fopen("/proc/self/statm", "r");
  if (f) {
    if (fscanf(f, "%zu", &pages) != 1) pages = 0;
    fclose(f);
  }
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Scans an endless comment with the address space limited to what is in use
// plus `headroom` bytes.
[[maybe_unused]] void scan_endless_comment(size_t headroom) {
  scan_test::load_symbols();
  size_t sent = 0;
  cookie_io_functions_t io{endless_comment, nullptr, nullptr, nullptr};
  FILE *in = fopencookie(&sent, "r", io);
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = address_space() + headroom;
  setrlimit(RLIMIT_AS, &limit);
  scan_restart(in);
  scan_next();
}

}  // namespace

// A token the input buffer cannot be enlarged to hold is fatal: flex's own
// message on standard error and status 2.
TEST(Scanner, InputBufferOverflowIsFatal) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
  EXPECT_EXIT(scan_endless_comment(size_t{1} << 20), testing::ExitedWithCode(2),
              "^fatal error - scanner input buffer overflow\n$");
#endif
}
