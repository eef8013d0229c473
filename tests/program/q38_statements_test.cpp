// korvelq38 on the statements its part compiles otherwise than the master's:
// the forms it refuses before writing anything (port C, pwm outputs,
// servopos with a position), the setint, one-wire and pin-variable checks,
// the forms next to refused ones that still compile, and a simulation file
// that never holds a note of the master's part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/program_run.h"
#include "tests/program/statement_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;

namespace {

fs::path q38() { return fs::path(KV_PROGRAM_Q74).parent_path() / "korvelq38"; }

using statement_run::Compiled;
using statement_run::has_line;

// The statement under test on line 1 (counted from 0), after a label line.
Compiled compile(const std::string &statement) {
  return statement_run::compile_statement(q38(), statement, "interrupt: return\n");
}

// line_written: the simulation line precedes the check (setint, the pin writer).
const statement_run::RefusedForm kRefused[] = {
    {"high portc 0", "'high portc' command not supported by this chip!", false},
    {"high portc 3", "'high portc' command not supported by this chip!", false},
    {"low portc 1", "'low portc' command not supported by this chip!", false},
    {"if portc pin1 = 1 then lab", "'if portc' command not supported by this chip!", false},
    {"if pin1 = 1 then lab\nelseif portc pin1 = 1 then\nendif", "'elseif portc' command not supported by this chip!",
     false},
    {"if pin1 = 1 then lab\nelse if portc pin1 = 1 then\nendif",
     "'else if portc' command not supported by this chip!", false},
    {"servopos 2, 150", "'Servopos' command not supported in Q38 mode!", false},
    {"pwmout 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout 2, off", "'pwmout' command not supported by this chip!", false},
    {"pwmout pwmdiv4, 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout pwmdiv16, 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout portc 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout pwmdiv64, 2, 100, 400", "'pwmdiv64' command not supported by this chip!", false},
    {"hpwm 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"hpwm pwmdiv4, 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"hpwm pwmdiv16, 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"let portc = 1", "'let portc' command not supported by this chip!", false},
    {"portc = 1", "'let portc' command not supported by this chip!", false},
    {"let dirsc = 1", "'let dirsc' command not supported by this chip (use dirs?)", false},
    {"dirsc = 1", "'let dirsc' command not supported by this chip (use dirs?)", false},
    {"let trisc = 1", "'let trisc' command not supported by this chip!", false},
    {"trisc = 1", "'let trisc' command not supported by this chip!", false},
    {"setint %00000001, %00000001", "Pin 0 cannot be used as an interrupt pin!", true},
    {"setint %11000001, %11000001", "Pin 0 cannot be used as an interrupt pin!", true},
    {"setint %11000000, %11000000", "Pin 7 cannot be used as an interrupt pin!", true},
    {"setint and %01000000, %01000000", "Pin 6 cannot be used as an interrupt pin!", true},
    {"readtemp 6, b0", "Invalid readtemp pin!", false},
    {"readtemp12 6, w0", "Invalid readtemp12 pin!", false},
    {"readowsn 6", "Invalid readowsn pin!", false},
    {"high pin7", "This command requires '7' not the variable 'pin7'!", true},
    {"low pin0", "This command requires '0' not the variable 'pin0'!", true},
};

// The forms beside the refused ones, and those the master refuses or tests
// otherwise, that this part compiles.
const char *const kCompiled[] = {
    "hpwm off",
    "servopos b1, off",
    "servo 2, off",
    "setint %00111110, %00111110",
    "setint and %00100000, %00100000",
    "setint b0, %11000001",
    "readtemp 3, b0",
    "readtemp12 3, w0",
    "readowsn 3",
    "readtemp 7, b0",
    "readtemp b1, b0",
    "high 0, 6, 7",
    "calibadc b1",
    "calibadc10 b2",
    "setfreq m8",
    "let dir7 = 1",
};

}  // namespace

TEST(Q38Statements, RefusedBeforeTheirTokens) {
  for (const statement_run::RefusedForm &r : kRefused) {
    SCOPED_TRACE(r.statement);
    // The statement's own line is the last one: nothing after it is written.
    statement_run::expect_refused_form(compile(r.statement), r);
  }
}

TEST(Q38Statements, CompiledForms) {
  for (const char *statement : kCompiled) {
    SCOPED_TRACE(statement);
    statement_run::expect_compiled(compile(statement));
  }
}

// No note of the master's part (9B, 9D, 9F) whatever the program holds.
TEST(Q38Statements, NoNoteOfTheMastersPart) {
  Compiled run = compile(
      "button 1, 1, 1, 1, b2, 1, lab\ncount 1, w1, w0\npulsout 4, 100\nserin 1, N4800, b1, b2\n"
      "serin 1, T4800, (b3), b1, b2\nserout 3, N2400, (b1, 2)\nif bit3 = 1 then\nelseif bit4 = 0 then\n"
      "else\nendif\nloop1: do until bit1 = 1\nloop\nselect case bit5\ncase 1\nendselect\nlet b0 = bit3\n"
      "let b1 = - bit2\nreadtemp12 3, w0\nread 1, b1");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  for (const char *code : {"9B", "9D", "9F"}) EXPECT_EQ(run.sim.find(code), std::string::npos) << code << run.sim;
  EXPECT_NE(run.sim.find("#FIRM 3C button"), std::string::npos);
  EXPECT_NE(run.sim.find("#FIRM 3C count"), std::string::npos);
  EXPECT_NE(run.sim.find("#FIRM 3B read"), std::string::npos);
}
