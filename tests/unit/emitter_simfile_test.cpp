/*
 * Tests what the emitter writes to the simulation text file. EmitterSim holds a SimCapture, which
 * points ofp at a temporary file for the test and reads back everything written so far. ass_init
 * writes the header and ass_wrapup the end line and trailer; the other ass_ calls write statement
 * lines, numbers, variable and operator names, bracket temporaries and labels. The last two tests
 * cover the switch: with use_ofp_file off nothing is written, and with it on but no file open the
 * run ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "tests/unit/run_ends.h"

using leaf::T_CONST;
using leaf::T_STRING;
using leaf::T_VAR;

namespace {

class EmitterSim : public EmitterTest {
 protected:
  // The capture opens before each test body and closes after it, restoring use_ofp_file to 0.
  SimCapture sim;
};

// The "%d" in the source name appears literally, so the name is copied rather than used as a
// format.
const std::string kHeader =
    "\n#REM\tKORVEL Simulation File"
    "\n#REM\tCompiler Version 4.0"
    "\n#REM\tFrom source: dir.v2/test%d.bas"
    "\n#REM\tWritten by the compiler for a simulator; it is not read back."
    "\n#REM\tLine numbers count from 0, fields are separated by tabs."
    "\n";

TEST_F(EmitterSim, EmptyProgramIsHeaderAndTrailer) {
  ass_init("dir.v2/test%d.bas");
  ass_wrapup();
  // An empty program is the header, then "0" and "end" on their own line, then the trailer with no
  // final newline.
  EXPECT_EQ(sim.text(), kHeader + "\n0\tend\n#REM\tEnd of File");
}

TEST_F(EmitterSim, StatementLine) {
  node *keyword = new_node(64);
  keyword->line = 3;
  node *operand = new_node(T_CONST);
  operand->value = 1;
  // ass_line starts a new line with the keyword's line number, written as is.
  ass_line(keyword);
  ass_text("\thigh\t");
  ass_convar(operand);
  EXPECT_EQ(sim.text(), "\n3\thigh\t1");
}

TEST_F(EmitterSim, LineNumbersAreNeverShifted) {
  node *keyword = new_node(64);
  keyword->line = 0;
  // The line stays 0 even with shifting on, unlike the emitter's LINE records.
  shift_line_numbers = 1;
  ass_line(keyword);
  EXPECT_EQ(sim.text(), "\n0");
}

TEST_F(EmitterSim, TextsAreWrittenUnchanged) {
  // Percent sequences pass through unchanged in both calls.
  ass_text("\t100%s%d%n\t");
  firmware_text("\n#FIRM 00 50% ");
  EXPECT_EQ(sim.text(), "\t100%s%d%n\t\n#FIRM 00 50% ");
}

TEST_F(EmitterSim, Numbers) {
  node *n = new_node(T_CONST);
  n->value = -5;
  ass_const(n);
  ass_text(" ");
  // Only the low 32 bits are printed, as a signed number, so this prints 7.
  n->value = (int64_t{1} << 32) + 7;  // its low 32 bits
  ass_const(n);
  ass_text(" ");
  ass_number(-12);
  ass_text(" ");
  // ass_string prints the low byte: 0x141 gives 0x41 = 65, and -1 gives 255.
  ass_string(0x141);
  ass_text(" ");
  ass_string(-1);
  EXPECT_EQ(sim.text(), "-5 7 -12 65 255");
}

TEST_F(EmitterSim, VariableNamesByCode) {
  struct Case {
    int code;
    const char *name;
  };
  // Each code names one variable, from the pin bits through the byte and word registers to the
  // pointer forms.
  const Case cases[] = {
      {0, "PINB.0"},   {15, "PINC.7"},     {16, "BIT0"},      {31, "BIT15"},   {32, "PINSB"},
      {33, "PINSC"},   {34, "B0"},         {47, "B13"},       {48, "OUTPINSB"}, {49, "S_W0"},
      {50, "W0"},      {62, "W6"},         {63, "S_W7"},      {64, "DIRB.0"},  {79, "DIRC.7"},
      {80, "BIT16"},   {95, "BIT31"},      {96, "DIRSB"},     {97, "DIRSC"},   {98, "B14"},
      {111, "B27"},    {112, "OUTPINSC"},  {113, "H_W0"},     {114, "W7"},     {115, "H_W1"},
      {117, "H_W2"},   {119, "BPTR"},      {121, "ATBPTR"},   {123, "ATBPTRINC"},
      {125, "ATBPTRDEC"}, {126, "W13"},    {127, "ADCSETUP"},
  };
  std::string expected;
  for (const Case &c : cases) {
    ass_var_value(c.code);
    ass_text("|");
    expected += std::string(c.name) + "|";
  }
  EXPECT_EQ(sim.text(), expected);
}

TEST_F(EmitterSim, VariablesBeyondTheTable) {
  // Codes outside 0-127 print nothing here, so the output starts with "|".
  ass_notovar(128);
  ass_notovar(-1);
  ass_text("|");
  // ass_var_value prints "?" for each code out of range.
  ass_var_value(128);
  ass_var_value(-3);
  ass_text("|");
  node *b0 = sym_ref("b0", T_VAR);
  ass_var(b0);
  ass_text("|");
  node *odd = sym_ref("b0", T_VAR);
  // A value of 200, beyond the table, still prints B0.
  odd->value = 200;
  ass_var(odd);
  ass_text("|");
  // A pin name prints in its table form, so pina.3 appears as PINC.3; the string node adds
  // nothing.
  ass_convar(sym_ref("pina.3", T_VAR));
  ass_convar(new_node(T_STRING));
  EXPECT_EQ(sim.text(), "|??|B0|B0|PINC.3");
}

TEST_F(EmitterSim, OperatorsByCode) {
  for (int code = 0; code <= 23; code++) {
    ass_math_value(code);
    ass_text(" ");
  }
  // Codes 0, 1 and 23 have no operator name and print "?".
  EXPECT_EQ(sim.text(),
            "? ? - + * ** MOD / ANDNOT AND ORNOT OR XNOR XOR MIN MAX SL SR */ DIG REV NAND NOR ? ");
}

TEST_F(EmitterSim, FunctionsAndOperatorNodes) {
  for (int code = 0; code <= 10; code++) {
    // Node codes 0-9 print function names and code 10 prints "?".
    ass_unary(new_node(code));
    ass_text(" ");
  }
  node *op = new_node(13);
  // Operator node 13 prints XOR, the same name as code 13 in the table above.
  ass_math(op);
  EXPECT_EQ(sim.text(), "dcd inv ncd sin cos sqr bintobcd bcdtobin nob atan ? XOR");
}

TEST_F(EmitterSim, BracketTemporariesAndLabels) {
  // Level 0 prints bracket_original's name (36 is B2). Levels 1-8 print h_w0 up to h_w7, and
  // levels 9 and -1 print nothing, leaving only the spaces.
  bracket_original = 36;
  for (int level : {0, 1, 2, 8, 9, -1}) {
    ass_bracket(level);
    ass_text(" ");
  }
  ass_label(sym_ref("main", leaf::T_LABEL));
  EXPECT_EQ(sim.text(), "B2 h_w0 h_w1 h_w7   main");
}

TEST(EmitterSimOff, NothingIsWrittenWithoutTheSwitch) {
  // With the switch off and no file, every call returns without writing, so the test passes simply
  // by reaching its end.
  use_ofp_file = 0;
  ofp = nullptr;
  ass_init("x.bas");
  ass_text("%s");
  ass_number(3);
  ass_wrapup();
  SUCCEED();
}

TEST(EmitterSimOff, RequestedFileThatIsNotOpen) {
  use_ofp_file = 1;
  ofp = nullptr;
  // With the switch on but ofp null, the first write ends the run.
  EXPECT_RUN_ENDS(ass_text("x"), 1, "NULL ofp!");
}

}  // namespace
