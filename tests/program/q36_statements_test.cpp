// korvelq36 on the statements its part compiles otherwise than the master's:
// the forms it refuses before writing anything, the forms the master refuses
// or tests otherwise that it compiles, the token bits of the statements it
// encodes otherwise, and a simulation file that holds the part's own notes
// and never one of the master's part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/program/statement_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;

namespace {

fs::path q36() { return fs::path(KV_PROGRAM_Q74).parent_path() / "korvelq36"; }

using statement_run::Compiled;
using statement_run::has_line;

// The statement under test on line 1 (counted from 0), after a label line.
Compiled compile(const std::string &statement) {
  return statement_run::compile_statement(q36(), statement, "interrupt: return\n");
}

// The program bits of a one-statement source: from the first program bit
// to the end token, which is left out.
std::string program_bits(const std::string &statement) {
  std::string obj;
  RunResult result = program_test::run_on_source(q36(), statement + "\n", {"-s", "-o"}, [&obj](const fs::path &dir) {
    if (fs::exists(dir / "prog.obj")) obj = read_file(dir / "prog.obj");
  });
  if (!run_fault(result).empty() || result.status != 0 || obj.size() < 3) return "failed: " + result.err;
  std::string bits;
  for (unsigned char c : obj)
    for (int b = 7; b >= 0; b--) bits += (c >> b & 1) ? '1' : '0';
  constexpr size_t kFirstBit = 19, kEndBits = 5;
  size_t end = static_cast<unsigned char>(obj[1]) * 8u + (static_cast<unsigned char>(obj[2]) >> 5);
  return bits.substr(kFirstBit, end - kEndBits - kFirstBit);
}

struct Refused {
  const char *statement;
  const char *message;
};

const Refused kRefused[] = {
    {"high portc 0", "'high portc' command not supported by this chip!"},
    {"high portc 5, 6", "'high portc' command not supported by this chip!"},
    {"low portc 1", "'low portc' command not supported by this chip!"},
    {"if portc pin1 = 1 then lab", "'if portc' command not supported by this chip!"},
    {"elseif portc pin1 = 1 then", "'elseif portc' command not supported by this chip!"},
    {"else if portc pin1 = 1 then", "'else if portc' command not supported by this chip!"},
    {"let portc = 5", "'let portc' command not supported by this chip!"},
    {"portc = 5", "'let portc' command not supported by this chip!"},
    {"let dirsc = 255", "'let dirsc' command not supported by this chip (use dirs?)"},
    {"dirsc = 255", "'let dirsc' command not supported by this chip (use dirs?)"},
    {"let trisc = 0", "'let trisc' command not supported by this chip!"},
    {"trisc = 0", "'let trisc' command not supported by this chip!"},
    {"hpwm 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"hpwmout 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv4, 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv16, 0, 0, 0, 100, 200", "'hpwm' command not supported by this chip!"},
    {"hpwm pwmdiv64, 0, 0, 0, 100, 200", "'pwmdiv64' command not supported by this chip!"},
    {"disablebod", "'disablebod' command not supported by this chip!"},
    {"enablebod", "'enablebod' command not supported by this chip!"},
    {"setint or 1, 1", "'setint or' command not supported by this chip!"},
    {"setint not 1, 1", "'setint not' command not supported by this chip!"},
    {"pwmout 2, 100, 200", "Invalid pwmout pin!"},
    {"pwmout 4, off", "Invalid pwmout pin!"},
    {"pwmout pwmdiv4, 2, 100, 200", "Invalid pwmout pin!"},
    {"pwmout pwmdiv16, 0, 100, 200", "Invalid pwmout pin!"},
    {"pwmout pwmdiv64, 3, 100, 200", "'pwmdiv64' command not supported by this chip!"},
    {"infrain", "'infrain' command not supported by this chip!"},
    {"readi2c 1, (b0)", "'readi2c' command not supported by this chip!"},
    {"high pin6", "This command requires '6' not the variable 'pin6'!"},
    {"low outpin7", "This command requires '7' not the variable 'pin7'!"},
    {"let b1 = pin3", "Unknown symbol - pin3"},
    {"let b1 = input4", "Unknown symbol - input4"},
    {"eeprom 256, (1)", "Valid EEPROM start address is 0-255"},
};

// The forms the master refuses or tests otherwise, and those beside the
// refused ones, that this part compiles.
const char *const kCompiled[] = {
    "setint 255, 8",   "setint and 8, 8",  "setint off",       "forward a",      "backward a",        "halt a",
    "forward b",       "backward b",       "halt b",           "keyin",          "keyled 7",          "keyled b0",
    "readowsn 3",      "readtemp 3, b1",   "readtemp12 3, w1", "hpwm off",       "pwmout portc 1, 2, 3",
    "pwmout 3, off",   "pwmout b0, 1, 2",  "pwmout pwmdiv4, 3, 1, 2",            "high 7, 6",         "low B.6",
    "toggle 7",        "readadc10 1, w1",  "let b1 = dir7 + dirc.0 + keyvalue", "b2 = C.7 + output6",
};

// Token bits: command token (5), operand fields (flag, size class, value),
// variable codes (6).
struct Encoded {
  const char *statement;
  const char *bits;
};

const Encoded kEncoded[] = {
    // token 7, the pin, the variable: no resolution bit
    {"readadc 1, b1", "00111" "1001" "100011"},
    // token 7, sub-code 149, the pin, the variable
    {"readadc10 1, b1", "00111" "11010010101" "1001" "100011"},
    {"infrain2", "00111" "11010000101"},
    // token 3, sub-code 143, the clock constant 112
    {"setfreq m8", "00011" "11010001111" "11001110000"},
    {"setfreq m4", "00011" "11010001111" "11001100000"},
    {"keyin", "00111" "11010000001"},
    {"keyled 3", "00111" "11010000010" "1010011"},
    {"forward a", "00000" "1010100" "00001" "1010101"},
    {"halt b", "00001" "1010110" "00001" "1010111"},
    {"high 6", "00000" "1010110"},
    // pwmout keeps the master's sub-code 132
    {"pwmout 3, 1, 1", "00111" "11010000100" "1010011" "1001" "1001"},
};

}  // namespace

TEST(Q36Statements, RefusedBeforeTheirTokens) {
  for (const Refused &r : kRefused) {
    SCOPED_TRACE(r.statement);
    Compiled run = compile(r.statement);
    statement_run::expect_refused(run, r.message);
  }
}

TEST(Q36Statements, CompiledForms) {
  for (const char *statement : kCompiled) {
    SCOPED_TRACE(statement);
    statement_run::expect_compiled(compile(statement));
  }
}

TEST(Q36Statements, TokenBits) {
  for (const Encoded &e : kEncoded) {
    SCOPED_TRACE(e.statement);
    EXPECT_EQ(program_bits(e.statement), e.bits);
  }
  // setint and is setint.
  EXPECT_EQ(program_bits("setint and 255, 8\ninterrupt:"), program_bits("setint 255, 8\ninterrupt:"));
}

// high portc is refused before its list is read; the port C conditions
// before the test for an open if block.
TEST(Q36Statements, RefusedAsSoonAsRead) {
  Compiled high = compile("high portc 0, nosuchname");
  EXPECT_NE(high.result.err.find("'high portc' command"), std::string::npos) << high.result.err;
  EXPECT_FALSE(has_line(high.sim, 1)) << high.sim;
  Compiled elseif = compile("elseif portc pin1 = 1 then");
  EXPECT_EQ(elseif.result.err.find("Elseif without If"), std::string::npos) << elseif.result.err;
}

// The part's notes (infrain2, count, readtemp12, sertxd) where they stand;
// none of the master's part (9B, 9D, 9F).
TEST(Q36Statements, OnlyThePartsNotes) {
  Compiled run = compile(
      "button 1, 1, 1, 1, b2, 1, lab\ncount 1, w1, w0\npulsout 3, 100\nserin 1, 3, b1, b2\n"
      "serout 2, 4, (b1)\nif bit3 = 1 then\nendif\nselect case bit2\ncase 1\nendselect\nlet b1 = bit3\n"
      "readtemp12 3, w0\ninfrain2\nsertxd (\"A\", b1)");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  for (const char *code : {"#FIRM 9", "#BUG"}) EXPECT_EQ(run.sim.find(code), std::string::npos) << code << run.sim;
  EXPECT_NE(run.sim.find("\n#FIRM 54 count line# 2, col# 0\n2\tcount\t1\tW1\tW0"), std::string::npos) << run.sim;
  EXPECT_NE(run.sim.find("\n#FIRM 54 readtemp12 line# 12, col# 0\n12\treadtemp12"), std::string::npos) << run.sim;
  EXPECT_NE(run.sim.find("\n13\tinfrain2\n#FIRM 54 infrain2 line# 13, col# 0\n"), std::string::npos) << run.sim;
  EXPECT_NE(run.sim.find("\n14\tsertxd\t\t\n#FIRM 54 sertxd line# 14, col# 0\n14\t"), std::string::npos) << run.sim;
}

// Without a simulation file the notes change no bit.
TEST(Q36Statements, NotesWriteNoBits) {
  const char *source = "infrain2\ncount 1, 100, w1\nreadtemp12 3, w0\nsertxd (\"A\")";
  std::string with_sim, without_sim;
  for (bool sim : {true, false}) {
    std::vector<std::string> args = {"-s", "-o"};
    if (sim) args.push_back("-m");
    std::string &obj = sim ? with_sim : without_sim;
    RunResult result = program_test::run_on_source(q36(), source, args, [&obj](const fs::path &dir) {
      obj = read_file(dir / "prog.obj");
    });
    ASSERT_EQ(run_fault(result), "");
    ASSERT_EQ(result.status, 0) << result.err;
  }
  EXPECT_FALSE(with_sim.empty());
  EXPECT_EQ(with_sim, without_sim);
}
