// korvelq72 on one-line programs: the Q72 part's refusals, each with the
// message, the position where the run ends and what the simulation file
// holds of the statement by then (nothing, or the line it had begun); the
// forms the part keeps; and simulation files that carry no firmware note of
// the Q74 firmware.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/chip_program.h"
#include "tests/program/program_run.h"

using chip_program::Compiled;
using chip_program::Refused;
using program_test::run_fault;

namespace {

// A -s -m run of korvelq72 on `source`, with the simulation file's statement
// lines.
Compiled compile(const std::string &source) {
  // Every test in this file compiles through here, so all of them run the korvelq72 program with
  // the same -s and -m switches.
  return chip_program::compile_statements(chip_program::path("korvelq72"), source, {"-s", "-m"});
}

// Refusals of a statement end the run at the scanner's position, after what
// the statement had written: nothing, its simulation line, or more.
const Refused kRefused[] = {
    {"run 2\n", "line# 1, col# 5", "invalid run program slot on this part!", ""},
    {"run 1\n", "line# 1, col# 5", "invalid run program slot on this part!", ""},
    {"setint 0, 1\n", "line# 1, col# 12", "setint may only be used on C.1 to C.5 on Q72!", "\n0|setint|0|1|2"},
    {"setint 0, 64\n", "line# 1, col# 13", "setint may only be used on C.1 to C.5 on Q72!", "\n0|setint|0|64|2"},
    {"setint and 0, 3, c\n", "line# 1, col# 18", "setint may only be used on C.1 to C.5 on Q72!",
     "\n0|setint|0|3|2"},
    {"setint 2, 2, A\n", "line# 1, col# 14", "setint may only be used on C.1 to C.5 on Q72!", "\n0|setint|2|2|0"},
    {"setint not 2, 2, B\n", "line# 1, col# 18", "setint may only be used on C.1 to C.5 on Q72!",
     "\n0|setintnot|2|2|1"},
    {"setint or 2, 2, D\n", "line# 1, col# 17", "setint may only be used on C.1 to C.5 on Q72!",
     "\n0|setintor|2|2|3"},
    {"high C.6\n", "line# 1, col# 8", "Pin C.6 cannot be an output", "\n0|high|14"},
    {"switchon C.6\n", "line# 1, col# 12", "Pin C.6 cannot be an output", "\n0|high|14"},
    {"low C.6\n", "line# 1, col# 7", "Pin C.6 cannot be an output", "\n0|low|14"},
    {"output C.6\n", "line# 1, col# 10", "Pin C.6 cannot be an output", "\n0|output|14"},
    {"toggle C.6\n", "line# 1, col# 10", "Pin C.6 cannot be an output", "\n0|toggle|14"},
    {"input A.0\n", "line# 1, col# 9", "Pin A.0 cannot be an input", ""},
    {"reverse A.0\n", "line# 1, col# 11", "Pin A.0 cannot be an input", ""},
    {"reverse C.6\n", "line# 1, col# 11", "Pin C.6 cannot be an output", ""},
    {"input A.4\n", "line# 1, col# 6", "This pin does not exist on the Q72!", "\n0|input|20"},
    {"high 40\n", "line# 1, col# 5", "This command requires the pin number in format PORT.PIN!", "\n0|high|40"},
    {"pulsout C.6, 10\n", "line# 1, col# 15", "Pin C.6 cannot be an output", "\n0|pulsout|14|10"},
    {"pwm C.6, 100, 5\n", "line# 1, col# 15", "Pin C.6 cannot be an output", ""},
    {"pwmout C.2, 100, 200\n", "line# 1, col# 20", "Invalid pwmout pin (use C.5)!", ""},
    {"pwmout C.2, off\n", "line# 1, col# 15", "Invalid pwmout pin (use C.5)!", ""},
    {"pwmout pwmdiv16, C.2, 100, 200\n", "line# 1, col# 30", "Invalid pwmout pin (use C.5)!", ""},
    {"pwmout pwmdiv4, C.2\n", "line# 1, col# 20", "Invalid pwmout pin (use C.5)!", "\n0|pokesfr|"},
    {"pwmout pwmdiv16, C.2\n", "line# 1, col# 21", "Invalid pwmout pin (use C.5)!", ""},
    {"pwmduty C.2, 150\n", "line# 1, col# 16", "Invalid pwmout pin (use C.5)!", ""},
    {"ultra C.1, C.6, w0\n", "line# 1, col# 18", "Pin C.6 cannot be used in this command", "\n0|ultra|9"},
    {"ultra C.6, w0\n", "line# 1, col# 14", "Pin C.6 cannot be used in this command", "\n0|ultra|14"},
    {"readtemp C.6, b0\n", "line# 1, col# 16", "Pin C.6 cannot be used in this command", "\n0|readtemp|14|B0"},
    {"readowtemp C.6, b0\n", "line# 1, col# 18", "Pin C.6 cannot be used in this command",
     "\n0|readtemp|14|B0"},
    {"readtemp12 C.6, w0\n", "line# 1, col# 18", "Pin C.6 cannot be used in this command",
     "\n0|readtemp12|14|W0"},
    {"serout C.6, 4, (b0)\n", "line# 1, col# 16", "Pin C.6 cannot be an output", "\n0|serout|14|4|"},
    {"rfout C.1, (b0, b1, b2, b3, b4, b5, b6, b7)\n", "line# 1, col# 12",
     "'rfout' command not supported by this chip, use KVB655 instead", ""},
    {"rfin C.1, b0, b1, b2, b3, b4, b5, b6, b7\n", "line# 1, col# 40",
     "'rfin' command not supported by this chip, use KVB655 instead", ""},
    {"readdac b0\n", "line# 1, col# 10", "'readdac' command not supported by this chip!", ""},
    {"readdac10 w0\n", "line# 1, col# 12", "'readdac10' command not supported by this chip!", ""},
    {"adcconfig 3\n", "line# 1, col# 11", "'adcconfig' command not supported by this chip!", ""},
    {"fvrsetup off\n", "line# 1, col# 12", "'fvrsetup' command not supported by this chip!", ""},
    {"daclevel 5\n", "line# 1, col# 10", "'daclevel' command not supported by this chip!", ""},
    {"dacsetup 1\n", "line# 1, col# 10", "'dacsetup' command not supported by this chip!", ""},
    {"touch [5], C.1, b0\n", "line# 1, col# 18", "'touch' command not supported by this chip!", ""},
    {"touch16 C.1, w0\n", "line# 1, col# 15", "'touch16' command not supported by this chip!", ""},
    {"touch10 [5], C.1, w0\n", "line# 1, col# 20", "'touch16' command not supported by this chip!", ""},
    {"touch C.1, b0 - 5\n", "line# 1, col# 17", "'touch' command not supported in this format by this chip!", ""},
    {"hsersetup 207, 8\n", "line# 1, col# 16", "Disable hserout pin (bit3 = 1) not supported by this chip!",
     "\n0|setupserial|207|8"
     "\n#FIRM C9 Disable hserout pin (bit3 = 1) not supported by this firmware version!line # 0, char # 15"},
    {"hsersetup 207, 24\n", "line# 1, col# 17", "Disable hserout pin (bit3 = 1) not supported by this chip!",
     "\n0|setupserial|207|24"
     "\n#FIRM C9 Disable hserout pin (bit3 = 1) not supported by this firmware version!line # 0, char # 15"},
    {"hsersetup 207, 16\n", "line# 1, col# 17", "Disable hserin pin (bit4 = 1) not supported by this chip!",
     "\n0|setupserial|207|16"
     "\n#FIRM C9 Disable hserin pin (bit4 = 1) not supported by this firmware version!line # 0, char # 15"},
    {"hi2csetup i2cmaster, 0, i2cfast, i2cbyte\n", "line# 1, col# 40",
     "18F14K22 silicon does not support address of 0 or 1", "\n0|setupi2c|master|0|4|0|"},
    {"i2cslave 1, 0, 0\n", "line# 1, col# 16", "18F14K22 silicon does not support address of 0 or 1",
     "\n0|i2cslave|1|0|0|"},
    {"hi2csetup i2cmaster, 3, i2cfast, i2cbyte\n", "line# 1, col# 40",
     "Please use full 8 bit slave address (with bit0 clear)", "\n0|setupi2c|master|3|4|0|"},
    {"readowsn C.6\n", "line# 1, col# 12", "Pin C.6 cannot be used in this command", "\n0|readowsn|14"},
    {"readowsn 14\n", "line# 1, col# 11", "Pin C.6 cannot be used in this command", "\n0|readowsn|14"},
    {"pullup b0\n", "line# 1, col# 10", "'pullup' command only uses constants, not variables!", "\n0|pullupb|B0"},
    {"pullup 3, c\n", "line# 1, col# 11", "'pullup' command not supported on C, use B!", ""},
    {"pullup 70000\n", "line# 1, col# 7", "Values greater than 65535 are not supported!", "\n0|pullupb|70000"},
    {"pullup b0, b\n", "line# 1, col# 12", "'pullup' command only uses constants, not variables!", "\n0|pullupb|B0"},
    {"pullup 3, a\n", "line# 1, col# 11", "'pullup' command not supported on portA!", ""},
    {"pullup 3, d\n", "line# 1, col# 11", "'pullup' command not supported on portD!", ""},
    {"booti2c 1\n", "line# 1, col# 9", "invalid booti2c program slot on this part!", ""},
    {"booti2c 6\n", "line# 1, col# 9", "invalid booti2c program slot on this part!", ""},
    {"hintsetup 1\n", "line# 1, col# 11", "hint0 not available on Q72!", "\n0|hintsetup|1"},
    {"hintsetup 3\n", "line# 1, col# 11", "hint0 not available on Q72!", "\n0|hintsetup|3"},
    {"high A.1\n", "line# 1, col# 5", "This pin does not exist on the Q72!", "\n0|high|17"},
    {"b0 = PINA.0\n", "line# 1, col# 5", "Unknown symbol - PINA.0", "\n0|assign|B0|PINB.0"},
    {"readadc C.4, b0\n", "line# 1, col# 8", "Pin C.4 has no ADC channel!", "\n0|readadc|12|B0"},
    {"readadc 0, b0\n", "line# 1, col# 8", "ADC channel 0 does not exist!", "\n0|readadc|0|B0"},
    {"readadc 12, b0\n", "line# 1, col# 8", "Valid ADC channels are 1-11 only!", "\n0|readadc|12|B0"},
    {"readadc A.0, b0\n", "line# 1, col# 8", "Pin A.0 has no ADC channel!", "\n0|readadc|16|B0"},
    {"readadc D.3, b0\n", "line# 1, col# 8", "Valid ADC channels are 1-11 only!", "\n0|readadc|27|B0"},
};

// Each entry is a fresh one-line compile. The refusal's position text and message go to
// expect_refused, and the simulation lines are compared whole.
TEST(Q72Program, Refusals) {
  for (const Refused &r : kRefused) {
    SCOPED_TRACE(r.source);
    Compiled run = compile(r.source);
    chip_program::expect_refused(run.result, r.position, r.message);
    // Nonempty expectations start with a newline. Most stop at the statement's own line, but the
    // hsersetup entries also expect a #FIRM C9 note after it, and "pwmout pwmdiv4, C.2" expects a
    // begun pokesfr line rather than a pwmout one.
    EXPECT_EQ(run.sim, r.sim);
  }
}

// The forms that the Q72 tests let pass: another value, a variable, a
// further pin of a list, the forms without the test.
TEST(Q72Program, FormsThatPass) {
  // Each source sits beside a refusal above. "run 0" and "run 4" pass where slots 1 and 2 are
  // refused, and "setint 2, 2" passes where "setint 2, 2, A" is refused. "high C.1, C.6" passes
  // where "high C.6" alone is refused, and "input C.6" passes although "output C.6" is refused.
  const char *const sources[] = {
      "run 0\n",
      "run 4\n",
      "run b0\n",
      "setint 2, 2\ninterrupt: return\n",
      "setint 0, 0, c\ninterrupt: return\n",
      "setint and 1, 62\ninterrupt: return\n",
      "setint 1, b0\ninterrupt: return\n",
      "setint not 1, 255\ninterrupt: return\n",
      "setint or 1, 1, c\ninterrupt: return\n",
      "high C.1, C.6\n",
      "switch on C.6\n",
      "high portb C.6\n",
      "input C.6\n",
      "high b0\n",
      "pulsin C.6, 1, w0\n",
      "count C.6, 100, w0\n",
      "ultra C.6, C.1, w0\n",
      "pwmout C.5, off\n",
      "pwmout b0, 100, 200\n",
      "pwmout pwmdiv16, C.5, 100, 200\n",
      "serout b0, N2400, (b0)\n",
      "readowsn C.7\n",
      "hsersetup 10, 7\n",
      "hsersetup 10, b0\n",
      "hi2csetup i2cmaster, 160, i2cfast, i2cbyte\n",
      "hi2csetup i2cmaster, b0, i2cfast, i2cbyte\n",
      "hi2csetup i2cslave, 0\n",
      "booti2c 0\nbooti2c 8\nbooti2c b0\n",
      "hintsetup 0\nhintsetup 6\nhintsetup b0\n",
      "pullup 256\npullup on\npullup off\npullup 255, b\n",
  };
  // The pwmout, readowsn, booti2c, hintsetup and pullup sources likewise pass beside refused
  // values: C.5 against C.2, C.7 against C.6, booti2c 0 and 8 against 1 and 6, hintsetup 0 and 6
  // against 1 and 3, and pullup 256 against 70000.
  for (const char *source : sources) {
    SCOPED_TRACE(source);
    Compiled run = compile(source);
    // This ASSERT ends the whole test on the first run fault, so no later source is compiled after
    // it.
    ASSERT_EQ(run_fault(run.result), "");
    // The stream printed on failure is standard error, where a refusal's message would appear.
    EXPECT_EQ(run.result.status, 0) << run.result.err;
  }
}

// Where the master writes a note of its own firmware, Q72 writes none; only
// the notes of the simulator settings and of end stay.
TEST(Q72Program, NoNotesOfTheMastersFirmware) {
  // One program holds every statement checked and ends in end, so a single simulation file must be
  // free of all these firmware notes at once.
  Compiled run = compile(
      "sleep 0\nsetfreq 96\nsetfreq k31\nsrset\nsrreset\npopram\npeek 300, b0\npoke 300, 5\ncalibadc w0\n"
      "calibadc10 w0\nsrlatch 1, 2\nsrlatch off\nw1 = atan w2\nlet w1 = atan w2\nshiftout C.1, C.2, 1, (b0)\n"
      "hsersetup 10, 7\npwmout C.5, 100, 200\npwmduty C.5, 150\nend\n");
  ASSERT_EQ(run_fault(run.result), "");
  // Status 0 is required first because, as the refusals show, a refused statement ends the run,
  // and later statements would then never reach the simulation file.
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // Any note whose code begins with B counts, whatever follows it.
  EXPECT_EQ(run.sim.find("#FIRM B"), std::string::npos) << run.sim;
  EXPECT_EQ(run.sim.find("#BUG"), std::string::npos) << run.sim;
  // This check shows notes are still written for the simulator settings, so the absences above
  // come from the build and not from a file with no notes at all.
  EXPECT_NE(run.sim.find("#FIX A1 _0.exe "), std::string::npos) << run.sim;
}

// shiftin and shiftout in an idle-high mode (bit 2 of the mode) note it with
// the Q72 firmware's code, before the statement's line.
TEST(Q72Program, IdleHighShiftNote) {
  // Mode 5 is 0b101, so bit 2 is set for the shiftin and its note is expected, while mode 0 leaves
  // the shiftout with no note.
  Compiled run = compile("shiftin C.1, C.2, 5, (b0)\nshiftout C.1, C.2, 0, (b0)\n");
  ASSERT_EQ(run_fault(run.result), "");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // A match at index 0 means the file opens with the note and the shiftin line follows it
  // directly, so the note comes before the statement it concerns.
  EXPECT_EQ(run.sim.find("\n#FIRM C3 'idle high' modes not supported by this firmware version line # 0, char # 0"
                         "\n0|shiftin|9|10|5|"),
            0u)
      << run.sim;
  // The first note's '#' sits at index 1, after the leading newline. Searching from index 2 skips
  // it and can find only a second note, such as one for the shiftout.
  EXPECT_EQ(run.sim.find("#FIRM", 2), std::string::npos) << run.sim;
}

}  // namespace
