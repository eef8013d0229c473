// korvelq52 on the statements it refuses: each source ends the run with its
// message at the column where the refusal comes, and leaves in the
// simulation file exactly what the statement wrote before it (nothing, the
// start of its line, or its whole line).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::run_fault;

namespace {

// This message ends in its own newline, unlike most here. Because the test appends another newline
// after every message, the entries that use it expect standard error to end with a blank line, as
// do the entries whose literal messages end in \n.
constexpr char kPart[] = "This command is not supported on this Q52 part, use Q51 instead\n";
constexpr char kBptr[] = "Variable BPTR is not available on Q52, use Q51 instead";
constexpr char kSetint[] = "setint may only be used on C.1 to C.4 on Q51!";
constexpr char kTable[] = "'table' command not supported by this chip!";
// The simulation file's header, after which the statements' lines follow.
constexpr char kSimHeaderEnd[] = "fields are separated by tabs.\n";

struct Refused {
  const char *source;  // one line
  const char *message;
  // The number of characters read before the refusal. "swap b1, bptr" gives 9, the length of "swap
  // b1, ", and "input 8" gives 7, its whole length.
  int col;
  // Empty when the statement wrote nothing. Otherwise it starts with a newline and holds the
  // tab-separated fields the statement had written, cut short where the refusal came, as in
  // "\n0\treadadc\t".
  const char *sim;     // what follows the simulation file's header
};

// Several entries share one message constant. The pair "readtemp C.1, b1" and "readtemp C.0, b1"
// expect the same column and simulation text, so neither depends on which pin is named.
const Refused kRefused[] = {
    // Tasks and interrupts.
    {"run 1", "'run' command not supported by this chip (try 'restart')!", 5, ""},
    {"resume 0", kPart, 8, ""},
    {"suspend 1", kPart, 9, ""},
    {"restart 0", kPart, 9, ""},
    {"setint 0, 32", kSetint, 13, "\n0\tsetint\t0\t32\t2"},
    {"setint 0, 1", kSetint, 12, "\n0\tsetint\t0\t1\t2"},
    {"setint and 0, 33", kSetint, 17, "\n0\tsetint\t0\t33\t2"},
    // Assignments: the byte pointer wherever the variable writer writes it.
    {"swap bptr, b1", kBptr, 5, "\n0\tswap\tBPTR\tB1"},
    {"swap b1, bptr", kBptr, 9, "\n0\tswap\tB1\tBPTR"},
    {"let bptr = 5", kBptr, 4, "\n0\tassign\tBPTR\t5"},
    {"let b0 = dcd b1", "unary mathematics command not supported by this chip!", 15, ""},
    // Pins, timing and power.
    {"input C.0", "Pin C.0 cannot be an input", 9, ""},
    {"input 8", "Pin C.0 cannot be an input", 7, ""},
    {"reverse C.0", "Pin C.0 is output only", 11, "\n0\treverse\t0"},
    {"high C.3", "Pin C.3 is input only\n", 5, "\n0\thigh\t3"},
    {"pullup 1", "C.0 pin is output only, so cannot have pullup!", 9, "\n0\tpullupb\t1"},
    {"pullup 160", "C.7 pin does not exist, so cannot have pullup!", 11, "\n0\tpullupb\t160"},
    {"pullup 8192", "C.5 cannot use pullup, as that places chip in permanent new download mode!", 12,
     "\n0\tpullupb\t8192"},
    {"pause_int 100", kPart, 13, ""},
    {"forward A", "'forward' command not supported by this chip!", 9, ""},
    {"backward B", "'backward' command not supported by this chip!", 10, ""},
    {"halt A", "'halt' command not supported by this chip!", 6, ""},
    // Analogue inputs.
    {"readadc C.0, b1", "Pin C.0 does not have ADC capability\n", 8, "\n0\treadadc\t"},
    {"readadc10 C.5, w1", "Pin C.5 does not have ADC capability\n", 10, "\n0\treadadc10\t"},
    {"ultra C.0, b1", "Pin C.0 cannot be used in this command\n", 14, "\n0\tultra\t"},
    {"ultra C.1, C.5, b1", "Pin C.5 cannot be used in this command\n", 18, "\n0\tultra\t"},
    {"readinternaltemp 0, 1, b1", kPart, 25, ""},
    {"readit 0, - 1, b1", kPart, 17, ""},
    {"readtemp C.1, b1", kPart, 16, "\n0\treadtemp\t"},
    {"readtemp C.0, b1", kPart, 16, "\n0\treadtemp\t"},
    {"readtemp12 C.1, w1", kPart, 18, "\n0\treadtemp12\t"},
    // Serial, infrared, keyboard and radio.
    {"kbin b0", "'kbin' command not supported by this chip!", 7, ""},
    {"keyin", "'keyin' command not supported by this chip!", 5, ""},
    {"kbled 1", "'kbled' command not supported by this chip!", 7, ""},
    {"rfin C.1, b0, b1, b2, b3, b4, b5, b6, b7", "'rfin' command not supported by this chip, use KVB655 instead", 40,
     ""},
    {"rfout C.1, (b0, b1, b2, b3, b4, b5, b6, b7)", "'rfout' command not supported by this chip, use KVB655 instead",
     12, ""},
    {"hsersetup off", kPart, 13, ""},
    {"hsersetup 1, 2", kPart, 14, ""},
    {"hserin b0", kPart, 10, "\n0\thserin_simple\tB0"},
    {"hserout 0, (b0)", kPart, 12, ""},
    // Buses.
    {"readi2c 0, (b0)", kPart, 12, ""},
    {"hi2cin (b0)", kPart, 8, ""},
    {"writei2c 0, (b0)", kPart, 13, ""},
    {"hi2cout (b0)", kPart, 9, ""},
    {"hi2cin [160], 0, (b0)", "prefix slave address not supported by this chip!", 18, ""},
    {"hi2csetup off", kPart, 13, ""},
    {"hi2csetup i2cmaster, 160, 0, 0", kPart, 30, ""},
    {"i2cslave 160, 0, 0", kPart, 18, ""},
    {"readowsn C.1", kPart, 12, "\n0\treadowsn\t"},
    // Memory: table data with an address is refused at its '(', readtable
    // before its second variable.
    {"table (1, 2, 3)", kTable, 15, ""},
    {"table 0, (1, 2, 3)", kTable, 10, ""},
    {"readtable 0, b1, b2", "'readtable' command not supported by this chip!", 15, ""},
    {"tablecopy 0, 1", "'tablecopy' command not supported by this chip!", 14, ""},
    // Sound, PWM and servo.
    {"pwmduty 6, 200", "Pin C.6 does not exist on KORVEL-Q51\n", 14, ""},
    {"pwmduty B.3, 200", "Invalid pwmout pin (use C.2)\n", 16, ""},
    {"pwm C.2, 100, 5", "This command is not supported on this Q52 part, use Q51 instead!", 15, ""},
    {"pwmout C.1, 99, 200", "Invalid pwmout pin (use C.2)\n", 7, "\n0\tpwmout\t1\t99\t200"},
    {"play b1, 0", "use song number 0 - 3 only", 11, "\n0\tplay\tB1\t0\t0"},
    {"play C.2, 1, 0", "'play' command not supported in this format!", 14, ""},
    {"tune 0, 4, 1, (1, 2)", "'tune' command not supported in this format!", 15, ""},
    {"servo C.3, 150", "Pin C.3 is input only\n", 6, "\n0\tservo\t3\t150"},
};

TEST(Q52Statements, RefusedAtTheirPoints) {
  for (const Refused &r : kRefused) {
    SCOPED_TRACE(r.source);
    std::string sim;
    // The newline is appended because entries hold a bare line. The callback copies prog.sim out
    // of the directory it is handed, since the checks below need the simulation file's text.
    RunResult run = program_test::run_on_source(KV_PROGRAM_Q52, std::string(r.source) + "\n", {"-s", "-m"},
                                                [&sim](const fs::path &dir) { sim = read_file(dir / "prog.sim"); });
    // ASSERT returns from the whole test, so a run fault stops all the remaining entries as well
    // as this one.
    ASSERT_EQ(run_fault(run), "");
    EXPECT_EQ(run.status, 1);
    // For the "input 8" entry this gives "line# 1, col# 7\n\nError: Pin C.0 cannot be an input\n".
    // Only this tail is compared, so the echoed line and caret before it are not checked.
    std::string tail = "line# 1, col# " + std::to_string(r.col) + "\n\nError: " + r.message + "\n";
    EXPECT_TRUE(run.err.ends_with(tail)) << run.err;
    size_t header_end = sim.find(kSimHeaderEnd);
    // A file without the header ends the test here; otherwise the substring below would start from
    // npos plus the header's length.
    ASSERT_NE(header_end, std::string::npos) << sim;
    // The comparison is exact: a statement that wrote more or less than the expected part of its
    // line fails, and an empty expectation requires the file to end right at the header.
    EXPECT_EQ(sim.substr(header_end + std::strlen(kSimHeaderEnd)), r.sim);
  }
}

}  // namespace
