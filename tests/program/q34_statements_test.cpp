// korvelq34 on the statements its part compiles otherwise than the master's
// and than the Q31 part's: the forms it refuses before writing anything, the
// setint and sertxd refusals after their line, the pin-variable check of the
// one pin writer, the forms it compiles that one of the two refuses (motors,
// pins 6 and 7, peek, poke, readoutputs), the 16 gosub indexes and a
// simulation file without a note of the master's part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/program_run.h"
#include "tests/program/statement_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::repeat;
using program_test::run_fault;

namespace {

fs::path q34() { return fs::path(KV_PROGRAM_Q74).parent_path() / "korvelq34"; }

using statement_run::Compiled;
using statement_run::has_line;

Compiled compile_source(const std::string &source) { return statement_run::compile_source(q34(), source); }

// The statement under test on line 1 (counted from 0), after a label line.
Compiled compile(const std::string &statement) { return statement_run::compile_statement(q34(), statement); }

struct Refused {
  const char *statement;
  const char *message;
  bool line_written;  // the simulation line precedes the refusal (setint, sertxd, the pin writer)
};

const Refused kRefused[] = {
    // The master's refusals of forms the Q31 part compiles.
    {"input 1", "'Input' command not supported by this chip!", false},
    {"output 1", "'Output' command not supported by this chip!", false},
    {"reverse 1", "'Reverse' command not supported by this chip!", false},
    {"pwm 1, 100, 10", "'PWM' command not supported by this chip!", false},
    // The Q31 part's refusals of sensors, servos, outputs and the system.
    {"readadc10 1, w0", "'readadc10' command not supported by this chip!", false},
    {"readowsn 3", "'readowsn' command not supported by this chip!", false},
    {"readtemp 1, b0", "'Readtemp' command not supported by this chip!", false},
    {"readtemp12 1, w0", "'Readtemp12' command not supported by this chip!", false},
    {"servo 1, 100", "'Servo' command not supported by this chip!", false},
    {"servo 1, off", "'Servo' command not supported by this chip!", false},
    {"servopos b1, off", "'Servopos' command not supported by this chip!", false},
    {"servopos 1, 100", "'Servopos' command not supported by this chip!", false},
    {"count 1, 100, w0", "'Count' command not supported by this chip!", false},
    {"infrain2", "'infrain2' command not supported by this chip!", false},
    {"infraout 1, 2", "'infraout' command not supported by this chip!", false},
    {"pwmout 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"hpwm 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"play 1, 2", "'Play' command not supported by this chip!", false},
    {"high portc 1", "'high portc' command not supported by this chip!", false},
    {"let dirsc = 1", "'let dirsc' command not supported by this chip (use dirs?)", false},
    {"serrxd b1", "'serrxd' command not supported by this chip!", false},
    {"setfreq m4", "'setfreq' command not supported by this chip!", false},
    {"disablebod", "'disablebod' command not supported by this chip!", false},
    {"reconnect", "'reconnect' command not supported by this chip!", false},
    // Kept from the master.
    {"calibadc b1", "'calibadc' command not supported by this chip!", false},
    {"pwmduty 2, 100", "'pwmduty' command not supported by this chip, use pwmout!", false},
    // Every setint form with one message; sertxd after its line.
    {"setint 8, 8", "Interrupt command not supported by this chip!", true},
    {"setint and 8, 8", "Interrupt command not supported by this chip!", true},
    {"setint off", "Interrupt command not supported by this chip!", true},
    {"setint or 8, 8", "Interrupt command not supported by this chip!", false},
    {"setint not 8, 8", "Interrupt command not supported by this chip!", false},
    {"sertxd (b1)", "'sertxd' command not supported by this chip!", true},
    // The pin writer: pin variables, not pin numbers.
    {"readadc pin1, b0", "This command requires '1' not the variable 'pin1'!", true},
    {"high 1, pin7", "This command requires '7' not the variable 'pin7'!", true},
    {"pulsout pin6, 100", "This command requires '6' not the variable 'pin6'!", true},
};

// The forms that the master or the Q31 part refuses and this part compiles.
const char *const kCompiled[] = {
    "forward a", "backward a", "halt a", "forward b", "backward b", "halt b",
    "high 6",    "low 7",      "toggle 6", "high 1, 7", "switch on 7", "high portb 6", "high portb 3",
    "pulsout 7, 100", "readadc 7, b0", "sound 7, (100, 10)", "serout 7, N2400, (b1)",
    "serin 6, N2400, b1", "button 7, 1, 1, 1, b2, 1, lab", "pulsin 6, 1, w0",
    "peek 80, b0", "poke 80, b0", "peek 80, word w0", "poke 80, word w0", "readoutputs b0", "hpwm off",
};

}  // namespace

TEST(Q34Statements, RefusedForms) {
  for (const Refused &r : kRefused) {
    SCOPED_TRACE(r.statement);
    Compiled run = compile(r.statement);
    statement_run::expect_refused(run, r.message);
    EXPECT_EQ(has_line(run.sim, 1), r.line_written) << run.sim;
  }
}

TEST(Q34Statements, CompiledForms) {
  for (const char *statement : kCompiled) {
    SCOPED_TRACE(statement);
    statement_run::expect_compiled(compile(statement));
  }
}

// Gosub indexes 0 to 15: sixteen gosubs fit, the seventeenth is refused.
TEST(Q34Statements, SixteenGosubs) {
  Compiled fits = compile_source(repeat("gosub s\n", 16) + "s: return\n");
  ASSERT_EQ(run_fault(fits.result), "");
  EXPECT_EQ(fits.result.status, 0) << fits.result.err;

  Compiled over = compile_source(repeat("gosub s\n", 17) + "s: return\n");
  ASSERT_EQ(run_fault(over.result), "");
  EXPECT_EQ(over.result.status, 1);
  EXPECT_NE(over.result.err.find("line# 17, col# 7"), std::string::npos) << over.result.err;
  EXPECT_NE(over.result.err.find("Error: Only 16 gosub commands allowed!"), std::string::npos) << over.result.err;
}

// No caveat note of the master's part whatever the program holds; the
// simulator settings stay.
TEST(Q34Statements, NoNoteOfTheMastersPart) {
  Compiled run = compile(
      "button 1, 1, 1, 1, b2, 1, lab\npulsout 4, 100\npulsout 3, 100\nserin 1, N300, b1, b2\n"
      "serin 1, T300, (b3), b1, b2\nserout 3, N2400, (b1, 2)\nif bit3 = 1 then\nelseif bit4 = 0 then\n"
      "else\nendif\ndo until bit1 = 1\nloop while bit0 = 1\nselect case bit5\ncase 1\nendselect\n"
      "let b0 = bit3\nlet b1 = - bit2\n#simspeed 10");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  for (const char *mark : {"#FIRM 9", "#BUG"}) EXPECT_EQ(run.sim.find(mark), std::string::npos) << mark << run.sim;
}
