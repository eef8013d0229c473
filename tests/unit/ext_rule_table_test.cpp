// The extended generation's statement tables: the master refuses the task
// statements, the older key and infrared forms, the memory statements of
// other chips, the port C assignments and the pin, motor, timing, analogue
// and port forms this chip lacks; a chip's build written as
// the master's profile plus edits replaces a routine, refuses a form the
// master compiles and lifts one of the master's refusals, while the master's
// tables stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "chips/extended/q74.h"
#include "extended/action_table.h"
#include "extended/parser.hpp"
#include "frontend/refusals.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

int test_run_calls = 0;

// The test chip's run: counted, and written as the master writes reset.
void test_run(node *keyword, node *slot) {
  test_run_calls++;
  free_node(slot);
  ext::c_reset(keyword);
}

constexpr char kGotoRefusal[] = "'goto' command not supported by this test chip!";
constexpr Refusal kAddedRefusals[] = {{ext::key(ext::Act::c_goto), kGotoRefusal}};
constexpr int kLiftedRefusals[] = {ext::key(ext::Act::c_resume)};
constexpr ext::Refusals test_refusals =
    refusal_table<ext::kActionCount>(ext::master_refusal_list, kAddedRefusals, kLiftedRefusals);

constexpr ext::Actions test_actions = [] {
  ext::Actions actions = ext::master_actions;
  actions.c_run = test_run;
  return actions;
}();

constexpr ExtendedChip test_chip = [] {
  ExtendedChip chip = q74;
  chip.statements.actions = &test_actions;
  chip.statements.refusals = &test_refusals;
  return chip;
}();

void compile(const std::string &source) {
  scan_test::start(source);
  ext_parse();
}

class ExtRuleTable : public ext_test::Test {};

TEST_F(ExtRuleTable, TheMasterRefusesTheTaskStatements) {
  struct Case {
    const char *source;
    const char *message;
  };
  const Case cases[] = {
      {"resume 1\n", "'resume' command not supported by this chip!"},
      {"restart b0\n", "'restart' command not supported by this chip!"},
      {"suspend 0\n", "'suspend' command not supported by this chip!"},
      {"kbin [5, x], #b0\nx:\n", "'kbin with # not supported by this chip!"},
      {"keyin\n", "'keyin' command not supported - use kbin!"},
      {"infrain\n", "'infrain' command not supported - use irin!"},
      {"infrain2\n", "'infrain2' command not supported - use irin!"},
      {"infraout 1, 2\n", "'infraout' command not supported - use irout!"},
      {"high portc 1, 2\n", "'high portc' command not supported by this chip!"},
      {"low portc b0\n", "'low portc' command not supported by this chip!"},
      {"forward c\n", "'forward c' command not supported by this chip!"},
      {"backward c\n", "'backward c' command not supported by this chip!"},
      {"halt c\n", "'halt c' command not supported by this chip!"},
      {"forward d\n", "'forward d' command not supported by this chip!"},
      {"backward d\n", "'backward d' command not supported by this chip!"},
      {"halt d\n", "'halt d' command not supported by this chip!"},
      {"pot B.1, 100, b0\n", "'Pot' command not supported by this chip!"},
      {"nap 1\n", "'Nap' command not supported by this chip!"},
      {"hibernate 1\n", "'hibernate' command not supported by this chip!"},
      {"touch B.1, b0 - 5\n", "'touch' command not supported in this format by this chip!"},
      {"pullup 3, a\n", "'pullup' command not supported on portA!"},
      {"pullup 3, c\n", "'pullup' command not supported on portC!"},
      {"pullup 3, d\n", "'pullup' command not supported on portD!"},
      {"readoutputs b0\n", "'readoutputs' command not supported by this chip, use pinsB!"},
      {"readpinsc b0\n", "'readportc' command not supported by this chip, use pinsC!"},
      {"resetowclk B.1\n", "'resetowclk' command not supported. Use i2c with DS1307 instead!"},
      {"readowclk B.1\n", "'readowclk' command not supported. Use i2c with DS1307 instead!"},
      {"pwmout portc 1, 99, 200\n", "'portc' command not supported by this chip!"},
      {"tablecopy 1, 2\n", "'tablecopy' command not supported by this chip!"},
      {"readmem 1, b0\n", "'Readmem' command not supported by this chip!"},
      {"writemem 1, b0\n", "'Writemem' command not supported by this chip!"},
      {"readinternaltemp 1, 2, b0\n", "'readinternaltemp' command not supported by this chip!"},
      {"readit 1, -2, b0\n", "'readinternaltemp' command not supported by this chip!"},
      {"inputtype 1\n", "'inputtype' command not supported by this chip!"},
      {"let portc = 3\n", "This command not supported by this chip!"},
      {"portc = 3\n", "This command not supported by this chip!"},
      {"trisc = 0\n", "trisc command not supported by this chip!"},
      {"let trisc = 0\n", "trisc command not supported by this chip!"},
  };
  // The scanner has no word for the refused dirsc form (dirsc is a
  // variable here), so no source reaches it.
  EXPECT_STREQ(ext::master_refusals.message[ext::key(ext::Act::c_dirsc_assign)],
               "This command not supported by this chip!");
  const int unreachable = 1;
  // Two sources for each of readinternaltemp, portc and trisc.
  const int second_forms = 3;
  int refused = 0;
  for (const char *message : ext::master_refusals.message) refused += message != nullptr;
  EXPECT_EQ(refused, static_cast<int>(std::size(cases)) - second_forms + unreachable);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_RUN_ENDS(compile(c.source), 1, scan_test::literally(std::string("Error: ") + c.message + "\n"));
  }
}

TEST_F(ExtRuleTable, AChipReplacesARoutine) {
  install(test_chip);
  compile("run 1\n");
  EXPECT_EQ(test_run_calls, 1);
  EXPECT_EQ(ext_test::image_bits(23, next), ext_test::bits(63, 6) + "1");
}

TEST_F(ExtRuleTable, AChipRefusesAFormTheMasterCompiles) {
  install(test_chip);
  EXPECT_RUN_ENDS(compile("goto x\nx:\n"), 1, scan_test::literally(std::string("Error: ") + kGotoRefusal + "\n"));
  EXPECT_EQ(ext::master_refusals.message[ext::key(ext::Act::c_goto)], nullptr);
}

// A lifted refusal reaches the routine, which is the loud stand-in until
// the statement is built.
TEST_F(ExtRuleTable, ALiftedRefusalReachesTheRoutine) {
  install(test_chip);
  EXPECT_RUN_ENDS(compile("resume 1\n"), 1, "Internal error: the 'resume' statement is not built yet");
  EXPECT_NE(ext::master_refusals.message[ext::key(ext::Act::c_resume)], nullptr);
}

}  // namespace
