// korvelq35 on the statements its part compiles otherwise than the master's:
// the forms it refuses before writing anything, the forms the master refuses
// or tests otherwise that it compiles, and a simulation file that holds the
// part's own notes and never one of the master's part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/program_run.h"
#include "tests/program/statement_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;

namespace {

fs::path q35() { return fs::path(KV_PROGRAM_Q74).parent_path() / "korvelq35"; }

using statement_run::Compiled;
using statement_run::has_line;

// The statement under test on line 1 (counted from 0), after a label line.
Compiled compile(const std::string &statement) {
  return statement_run::compile_statement(q35(), statement, "interrupt: return\n");
}

struct Refused {
  const char *statement;
  const char *message;
};

const Refused kRefused[] = {
    {"high portc 0", "'high portc' command not supported by this chip!"},
    {"low portc 1", "'low portc' command not supported by this chip!"},
    {"if portc pin1 = 1 then lab", "'if portc' command not supported by this chip!"},
    {"elseif portc pin1 = 1 then", "'elseif portc' command not supported by this chip!"},
    {"else if portc pin1 = 1 then", "'else if portc' command not supported by this chip!"},
    {"readadc10 1, w1", "'readadc10' command not supported by this chip!"},
    {"infraout 1, 5", "'infraout' command not supported by this chip!"},
    {"pwmout 2, 100, 200", "'pwmout' command not supported by this chip!"},
    {"pwmout 2, off", "'pwmout' command not supported by this chip!"},
    {"pwmout pwmdiv4, 2, 100, 200", "'pwmout' command not supported by this chip!"},
    {"pwmout pwmdiv16, 2, 100, 200", "'pwmout' command not supported by this chip!"},
    {"pwmout portc 2, 100, 200", "'pwmout' command not supported by this chip!"},
    {"hpwm 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv4, 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv16, 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"calibadc b1", "'calibadc' command not supported by this chip!"},
    {"play 1, 0", "'Play' command not supported by this chip!"},
    {"tune 0, 1, (1, 2)", "'tune' command not supported by this chip!"},
    {"serrxd b1", "'serrxd' command not supported by this chip!"},
    {"serrxd (1), b1", "'serrxd' command not supported by this chip!"},
    {"serrxd (\"ab\"), b1", "'serrxd' command not supported by this chip!"},
    {"disablebod", "'disablebod' command not supported by this chip!"},
    {"enablebod", "'enablebod' command not supported by this chip!"},
    {"disconnect", "'disconnect' command not supported by this chip!"},
    {"reconnect", "'reconnect' command not supported by this chip!"},
    {"let portc = 5", "'let portc' command not supported by this chip!"},
    {"dirsc = 255", "'let dirsc' command not supported by this chip (use dirs?)"},
    {"trisc = 0", "'let trisc' command not supported by this chip!"},
    {"readmem 0, b1", "'Readmem' command not supported by this chip!"},
    {"writemem 0, b1", "'Writemem' command not supported by this chip!"},
    {"high pin7", "This command requires '7' not the variable 'pin7'!"},
};

// The forms the master refuses or tests otherwise, and those beside the
// refused ones, that this part compiles.
const char *const kCompiled[] = {
    "setint 248, 248", "setint and 255, 0", "forward a", "backward b", "halt a", "infrain", "keyin",
    "keyled 7",        "keyled b0",         "resetowclk 2", "readowclk b1", "readowsn 3", "readtemp 3, b1",
    "readtemp12 3, w1", "count 1, 100, w1", "hpwm off",     "high 7, 6",    "low B.6",    "setfreq m8",
    "calibfreq 3",     "read 0, b1",        "write 0, 5",   "let b1 = T300",
};

}  // namespace

TEST(Q35Statements, RefusedBeforeTheirTokens) {
  for (const Refused &r : kRefused) {
    SCOPED_TRACE(r.statement);
    Compiled run = compile(r.statement);
    statement_run::expect_refused(run, std::string(r.message) + "\n");
  }
}

TEST(Q35Statements, CompiledForms) {
  for (const char *statement : kCompiled) {
    SCOPED_TRACE(statement);
    statement_run::expect_compiled(compile(statement));
  }
}

// The port C refusal of elseif comes before the test for an open if block,
// and serrxd is refused before its list is read.
TEST(Q35Statements, RefusedAsSoonAsRead) {
  Compiled elseif = compile("elseif portc pin1 = 1 then");
  EXPECT_EQ(elseif.result.err.find("Elseif without If"), std::string::npos) << elseif.result.err;
  Compiled serrxd = compile("serrxd b1, nosuchname");
  EXPECT_NE(serrxd.result.err.find("'serrxd' command"), std::string::npos) << serrxd.result.err;
  EXPECT_FALSE(has_line(serrxd.sim, 1)) << serrxd.sim;
}

// The part's notes (infrain2, count, readtemp12, sertxd) where they stand;
// none of the master's part (9B, 9D, 9F).
TEST(Q35Statements, OnlyThePartsNotes) {
  Compiled run = compile(
      "button 1, 1, 1, 1, b2, 1, lab\ncount 1, w1, w0\npulsout 3, 100\nserin 1, 3, b1, b2\n"
      "serout 2, 4, (b1)\nif bit3 = 1 then\nendif\nselect case bit2\ncase 1\nendselect\nlet b1 = bit3\n"
      "readtemp12 3, w0\ninfrain2\nsertxd (\"A\", b1)");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  for (const char *code : {"9B", "9D", "9F"}) EXPECT_EQ(run.sim.find(code), std::string::npos) << code << run.sim;
  // count's note stands before its line, the others after their line.
  EXPECT_NE(run.sim.find("\n#FIRM 54 count line# 2, col# 0\n2\tcount\t1\tW1\tW0"), std::string::npos) << run.sim;
  EXPECT_NE(run.sim.find("\n#FIRM 54 readtemp12 line# 12, col# 0\n12\treadtemp12"), std::string::npos) << run.sim;
  EXPECT_NE(run.sim.find("\n13\tinfrain2\n#FIRM 54 infrain2 line# 13, col# 0\n"), std::string::npos) << run.sim;
  EXPECT_NE(run.sim.find("\n14\tsertxd\t\t\n#FIRM 54 sertxd line# 14, col# 0\n14\t"), std::string::npos) << run.sim;
}

// Without a simulation file no note is written anywhere.
TEST(Q35Statements, NoNoteWithoutSimulationFile) {
  RunResult result = program_test::run_on_source(q35(), "count 1, 100, w1\n", {"-s"}, [](const fs::path &dir) {
    EXPECT_FALSE(fs::exists(dir / "prog.sim"));
    EXPECT_FALSE(fs::exists(dir / "prog.asm"));
  });
  ASSERT_EQ(run_fault(result), "");
  EXPECT_EQ(result.status, 0);
}
