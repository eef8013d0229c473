// korvelq39 on the statements its part compiles otherwise than the master's:
// the forms it refuses (setint and sertxd after their simulation-file line,
// the others before anything is written), the forms the master refuses that
// it compiles, pins 6 and 7, and a simulation file that never holds a note
// of the master's part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/program_run.h"
#include "tests/program/statement_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;

namespace {

fs::path q39() { return fs::path(KV_PROGRAM_Q74).parent_path() / "korvelq39"; }

using statement_run::Compiled;
using statement_run::has_line;

// The statement under test on line 1 (counted from 0), after a label line.
Compiled compile(const std::string &statement) { return statement_run::compile_statement(q39(), statement); }

// line_written: the simulation line precedes the refusal (setint, sertxd).
using Refused = statement_run::RefusedForm;

constexpr const char *kNoInterrupt = "Interrupt command not supported by this chip!";

const Refused kRefused[] = {
    {"setint %00000001, %00000001", kNoInterrupt, true},
    {"setint and %00000001, %00000001", kNoInterrupt, true},
    {"setint or %00000001, %00000001", kNoInterrupt, false},
    {"setint not %00000001, %00000001", kNoInterrupt, false},
    {"setint off", kNoInterrupt, true},
    {"high portc 0", "'high portc' command not supported by this chip!", false},
    {"low portc 1", "'low portc' command not supported by this chip!", false},
    {"if portc pin1 = 1 then lab", "'if portc' command not supported by this chip!", false},
    {"if pin1 = 1 then lab\nelseif portc pin1 = 1 then\nendif", "'elseif portc' command not supported by this chip!",
     false},
    {"if pin1 = 1 then lab\nelse if portc pin1 = 1 then\nendif",
     "'else if portc' command not supported by this chip!", false},
    {"let portc = 1", "'let portc' command not supported by this chip!", false},
    {"portc = 1", "'let portc' command not supported by this chip!", false},
    {"let dirsc = 1", "'let dirsc' command not supported by this chip (use dirs?)", false},
    {"dirsc = 1", "'let dirsc' command not supported by this chip (use dirs?)", false},
    {"let trisc = 1", "'let trisc' command not supported by this chip!", false},
    {"trisc = 1", "'let trisc' command not supported by this chip!", false},
    {"count 1, 100, w0", "'Count' command not supported by this chip!", false},
    {"setfreq m8", "'setfreq' command not supported by this chip!", false},
    {"calibfreq 3", "'calibfreq' command not supported by this chip!", false},
    {"calibfreq - 3", "'calibfreq' command not supported by this chip!", false},
    {"disablebod", "'disablebod' command not supported by this chip!", false},
    {"enablebod", "'enablebod' command not supported by this chip!", false},
    {"disconnect", "'disconnect' command not supported by this chip!", false},
    {"reconnect", "'reconnect' command not supported by this chip!", false},
    {"readadc10 1, w0", "'readadc10' command not supported by this chip!", false},
    {"readtemp 3, b0", "'Readtemp' command not supported by this chip!", false},
    {"readtemp12 3, w0", "'Readtemp12' command not supported by this chip!", false},
    {"infrain2", "'infrain2' command not supported by this chip!", false},
    {"infraout 1, 5", "'infraout' command not supported by this chip!", false},
    {"serrxd b0", "'serrxd' command not supported by this chip!", false},
    {"serrxd (b1), b0", "'serrxd' command not supported by this chip!", false},
    {"serrxd (\"A\"), b0", "'serrxd' command not supported by this chip!", false},
    {"sertxd (b0)", "'sertxd' command not supported by this chip!", true},
    {"readowsn 3", "'readowsn' command not supported by this chip!", false},
    {"pwmout 2, off", "'pwmout' command not supported by this chip!", false},
    {"pwmout 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout pwmdiv4, 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout pwmdiv16, 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"pwmout portc 2, 100, 400", "'pwmout' command not supported by this chip!", false},
    {"hpwm 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"hpwm pwmdiv4, 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"hpwm pwmdiv16, 0, 0, 0, 100, 400", "'hpwm' command not supported by this chip!", false},
    {"play 1, 0", "'Play' command not supported by this chip!", false},
    {"tune 0, 0, (1, 2)", "'tune' command not supported by this chip!", false},
    // The master's refusals that stay.
    {"pwm 1, 100, 400", "'PWM' command not supported by this chip!", false},
    {"reverse 1", "'Reverse' command not supported by this chip!", false},
    // Pin variables are refused after the line, as in the master.
    {"high pin7", "This command requires '7' not the variable 'pin7'!", true},
    {"readadc pin6, b0", "This command requires '6' not the variable 'pin6'!", true},
};

// The forms the master refuses that the part compiles, and the pins the
// master's writer refuses.
const char *const kCompiled[] = {
    "forward a", "backward a", "halt a",      "forward b",           "backward b",      "halt b",
    "infrain",   "readmem 1, b0", "writemem 1, 5", "high 6, 7", "low 7", "toggle 6", "sound 7, (100, 50)",
    "readadc 1, b1",
};

}  // namespace

TEST(Q39Statements, RefusedForms) {
  for (const statement_run::RefusedForm &r : kRefused) {
    SCOPED_TRACE(r.statement);
    statement_run::expect_refused_form(compile(r.statement), r);
  }
}

TEST(Q39Statements, CompiledForms) {
  for (const char *statement : kCompiled) {
    SCOPED_TRACE(statement);
    statement_run::expect_compiled(compile(statement));
  }
}

// No firmware note whatever the program holds; the simulator settings stay.
TEST(Q39Statements, NoNoteOfTheMastersPart) {
  Compiled run = compile(
      "button 1, 1, 1, 1, b2, 1, lab\npulsout 4, 100\nserin 1, N2400, b1, b2\n"
      "serin 1, T2400, (b3), b1, b2\nserout 3, N2400, (b1, 2)\nif bit3 = 1 then\nelseif bit4 = 0 then\n"
      "else\nendif\nloop1: do until bit1 = 1\nloop\nselect case bit5\ncase 1\nendselect\nlet b0 = bit3\n"
      "let b1 = - bit2\nread 1, b1\ndebug");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  for (const char *code : {"#FIRM 9", "#BUG"}) EXPECT_EQ(run.sim.find(code), std::string::npos) << code << run.sim;
  EXPECT_NE(run.sim.find("#FIRM 00 debug"), std::string::npos) << run.sim;
}
