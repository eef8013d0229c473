// The extended generation's timing, analogue, register, system, set-up,
// servo and one-wire statements: the fields of every form, built here from
// the command layouts; the line records of the statements that write
// several commands; the firmware notes and their positions; the refusals.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "extended/actions.h"
#include "tests/unit/ext_fields.h"

namespace {

using namespace ext_fields;

// A register write of a constant address and a read into a variable.
std::string reg_write(int reg) { return tok(28) + k(reg) + "1"; }
// Both helpers build the same token 28 command with a constant register address. The last bit
// tells a write from a read: reg_write ends in "1" and the caller appends the value, while
// reg_read ends in "0" and then names the variable that receives the value. For example,
// reg_read(14, kB0) is what readrevision b0 must produce.
std::string reg_read(int reg, int var) { return tok(28) + k(reg) + "0" + v(var); }

// Before each test the fixture reinstalls the Q74 build with a zeroed image and no records, then
// loads the symbols, so every case compiles from the cursor just after the program header.
class ExtTiming : public ext_test::Test {};

// wait counts in units of 1000 pauses, so wait 65 becomes pause 65000. sleep and doze share token
// 29 and differ only in their last bit: 0 for sleep, 1 for doze. A positive calibfreq writes the
// constant straight to register 155, while a negative one first computes the value into h_w0.
TEST_F(ExtTiming, TimingPowerAndClock) {
  const Case cases[] = {
      {"pause 10\n", tok(15) + k(10)},
      {"pause w1\n", tok(15) + cv(kW1)},
      {"pauseus w1\n", tok(36) + cv(kW1)},
      {"wait 65\n", tok(15) + k(65000)},
      {"wait 0\n", tok(15) + k(0)},
      {"sleep 1\n", tok(29) + k(1) + "0"},
      {"doze 1\n", tok(29) + k(1) + "1"},
      {"doze b0\n", tok(29) + cv(kB0) + "1"},
      {"setfreq m8\n", tok(59) + k(98)},
      {"setfreq b0\n", tok(59) + cv(kB0)},
      // The value into register 155, then a pause of 2.
      {"calibfreq 5\n", reg_write(155) + k(5) + tok(15) + k(2)},
      // h_w0 = 64 - X, register 155 = h_w0, pause 2.
      {"calibfreq -5\n", tok(21) + k(64) + v(kHW0) + op(1) + "1" + k(5) + op(2) + "0" + reg_write(155) + "0" +
                             v(kHW0) + tok(15) + k(2)},
      {"calibfreq - b1\n", tok(21) + k(64) + v(kHW0) + op(1) + "1" + cv(kB1) + op(2) + "0" + reg_write(155) +
                               "0" + v(kHW0) + tok(15) + k(2)},
  };
  // Each case pairs a source text with the concatenated field strings of the commands it must
  // produce, in the order they are written.
  expect_fields(cases);
}

// Every command of calibfreq records the keyword's line.
TEST_F(ExtTiming, CalibfreqCommandsRecordTheKeywordsLine) {
  // The leading newline puts calibfreq on the second source line, so a recorded 2 at each command
  // shows the record came from the keyword's line.
  compile("\ncalibfreq -5\n");
  // The expected field strings hold one character per image bit, so the length of the first
  // command's string is the bit offset where the register write begins.
  int second = kStart + static_cast<int>((tok(21) + k(64) + v(kHW0) + op(1) + "1" + k(5) + op(2) + "0").size());
  // The third command, the pause, starts after the register write of h_w0.
  int third = second + static_cast<int>((reg_write(155) + "0" + v(kHW0)).size());
  EXPECT_EQ(LINE[kStart], 2);
  EXPECT_EQ(LINE[second], 2);
  EXPECT_EQ(LINE[third], 2);
}

// Pin names become ADC channel numbers: B.1 is 10, B.0 is 12, S.A4 is 9 and D.7 is 27. A bare
// number passes through as the channel. The bit after the channel picks a byte result (0) or a
// word result (1). calibadc reads channel 15 and readdac reads channel 30. touch uses channel 29
// with the pin's channel after it, and 50 fills the place of an absent bracketed value.
TEST_F(ExtTiming, AnalogueReads) {
  const Case cases[] = {
      {"readadc B.1, b0\n", tok(7) + k(10) + "0" + v(kB0)},
      {"readadc10 B.0, w0\n", tok(7) + k(12) + "1" + v(kW0)},
      {"readadc S.A4, b0\n", tok(7) + k(9) + "0" + v(kB0)},
      {"readadc D.7, b0\n", tok(7) + k(27) + "0" + v(kB0)},
      {"readadc 5, b0\n", tok(7) + k(5) + "0" + v(kB0)},
      {"readadc b1, b0\n", tok(7) + cv(kB1) + "0" + v(kB0)},
      // A name made by the program keeps its number.
      {"symbol KNOB = B.0\nreadadc KNOB, b0\n", tok(7) + k(0) + "0" + v(kB0)},
      {"calibadc b1\n", tok(7) + k(15) + "0" + v(kB1)},
      {"calibadc10 w1\n", tok(7) + k(15) + "1" + v(kW1)},
      {"readdac b2\n", tok(7) + k(30) + "0" + v(kB2)},
      {"readdac10 w1\n", tok(7) + k(30) + "1" + v(kW1)},
      {"touch B.1, b0\n", tok(7) + k(29) + k(10) + k(50) + "0" + v(kB0)},
      {"touch [7], B.1, b0\n", tok(7) + k(29) + k(10) + k(7) + "0" + v(kB0)},
      {"touch16 C.2, w0\n", tok(7) + k(29) + k(14) + k(50) + "1" + v(kW0)},
      {"touch10 [b1], 3, w0\n", tok(7) + k(29) + k(3) + cv(kB1) + "1" + v(kW0)},
  };
  // The channel fields are checked in each form's own order.
  expect_fields(cases);
}

// Every form except compsetup is one register write, at the address the case names. The off forms
// write 0 and pullup on writes 255. srlatch with a second operand writes register 71 and then
// register 70. pullup with port b matches pullup with no port.
TEST_F(ExtTiming, RegisterStatements) {
  const Case cases[] = {
      {"adcconfig 3\n", reg_write(34) + k(3)},
      {"fvrsetup b0\n", reg_write(66) + cv(kB0)},
      {"fvrsetup off\n", reg_write(66) + k(0)},
      {"daclevel 5\n", reg_write(64) + k(5)},
      {"dacsetup 6\n", reg_write(65) + k(6)},
      {"dacsetup off\n", reg_write(65) + k(0)},
      {"srlatch 1, b0\n", reg_write(71) + k(1) + reg_write(70) + cv(kB0)},
      {"srlatch off\n", reg_write(71) + k(0)},
      {"pullup 7\n", reg_write(124) + k(7)},
      {"pullup 7, b\n", reg_write(124) + k(7)},
      {"pullup on\n", reg_write(124) + k(255)},
      {"pullup off\n", reg_write(124) + k(0)},
      {"booti2c 1\n", reg_write(12) + k(1)},
      {"hintsetup 2\n", reg_write(13) + k(2)},
      {"tmr3setup 3\n", reg_write(177) + k(3)},
      {"readrevision b0\n", reg_read(14, kB0)},
      {"readfirmware b1\n", reg_read(15, kB1)},
      {"readsilicon b2\n", reg_read(9, kB2)},
      {"compsetup 1, b0\n", tok(43) + k(1) + cv(kB0)},
  };
  // Register addresses are compared bit for bit, so a wrong address fails the case.
  expect_fields(cases);
}

// Token 44 carries a subcode for each system command. Token 31 is shared by settimer, hsersetup,
// hspisetup and hi2csetup, which are told apart by the two bits after the first operand (11, 10,
// 01, 00). settimer count ends in 1. In master mode hi2csetup adds a 0 and then two more operands,
// with i2cfast written as 4. i2cslave builds the same fields as the master form.
TEST_F(ExtTiming, SystemAndSetUpCommands) {
  const Case cases[] = {
      {"reconnect\n", tok(44) + k(2)},
      {"disconnect\n", tok(44) + k(3)},
      {"disablebod\n", tok(44) + k(4)},
      {"enablebod\n", tok(44) + k(5)},
      {"srset\n", tok(44) + k(8)},
      {"srreset\n", tok(44) + k(9)},
      {"settimer 3\n", tok(31) + k(3) + "11" + "0"},
      {"settimer count b0\n", tok(31) + cv(kB0) + "11" + "1"},
      {"settimer off\n", tok(31) + k(0) + "11" + "0"},
      {"hsersetup 10, 24\n", tok(31) + k(10) + "10" + k(24)},
      {"hsersetup off\n", tok(31) + k(0) + "10" + k(0)},
      {"hspisetup 1, b0\n", tok(31) + k(1) + "01" + cv(kB0)},
      {"hspisetup off\n", tok(31) + k(0) + "01" + k(0)},
      {"hi2csetup off\n", tok(31) + k(0) + "00"},
      {"hi2csetup i2cslave, 161\n", tok(31) + k(161) + "00" + "1"},
      {"hi2csetup i2cmaster, 160, i2cfast, 0\n", tok(31) + k(160) + "00" + "0" + k(4) + k(0)},
      {"hi2csetup i2cmaster, b0, 1, 0\n", tok(31) + cv(kB0) + "00" + "0" + k(1) + k(0)},
      {"i2cslave 160, 1, b1\n", tok(31) + k(160) + "00" + "0" + k(1) + cv(kB1)},
  };
  // The two selector bits keep token 31's forms apart.
  expect_fields(cases);
}

// servo and servopos share token 55. After the pin and position, one bit tells servo (0) from
// servopos (1). servo then adds a bit saying whether a bracketed value follows; with [500] that
// bit is 1 and 500 comes last. The off forms become token 1 with the pin alone, which the
// simulation file shows as low.
TEST_F(ExtTiming, ServoAndReadowsn) {
  const Case cases[] = {
      {"servo 7, 150\n", tok(55) + k(7) + k(150) + "0" + "0"},
      {"servo b0, 150\n", tok(55) + cv(kB0) + k(150) + "0" + "0"},
      {"servo [500], 1, 150\n", tok(55) + k(1) + k(150) + "0" + "1" + k(500)},
      {"servopos b1, 100\n", tok(55) + cv(kB1) + k(100) + "1"},
      {"servo 1, off\n", tok(1) + k(1)},
      {"servopos 2, off\n", tok(1) + k(2)},
      {"readowsn C.1\n", tok(61) + k(9)},
  };
  // Any pin operand, constant or variable, keeps the same layout.
  expect_fields(cases);
}

// Each command line gives a counter, a name and tab-separated operands, and firmware notes come
// before the line of the command they concern. A note counts source lines from 0, so touch on the
// second line reads line # 1.
TEST_F(ExtTiming, SimulationLines) {
  ext_test::SimCapture sim;
  // All eight statements are compiled in one run so the counter runs 0 to 7.
  compile(
      "wait 65\ntouch [7], B.1, b0\nreadadc10 B.0, w0\ndacsetup off\nservopos b1, 100\nservo 1, off\n"
      "hi2csetup i2cmaster, 160, 1, 0\nsettimer count 4\n");
  EXPECT_EQ(sim.text(),
            "\n0\twait\t65"
            "\n#FIRM B3 touch not supported by this firmware version. line # 1, char # 0"
            "\n1\ttouch\t\t9\tB0"
            "\n2\treadadc10\t12\tW0"
            "\n#FIRM B3 dacsetup not supported by this firmware version. line # 3, char # 0"
            "\n3\tDACSETUP\t0"
            "\n4\tservo\t35\t100"
            "\n5\tlow\t1"
            "\n6\tsetupi2c\tmaster\t160\t1\t0\t"
            "\n7\tsetuptimercount\t4\t");
}

// Some notes are written twice, as #FIRM B1 and #BUG BA with the same text. A constant hsersetup
// mode with bit 3 set adds the hserout note and one with bit 4 set adds the hserin note: 24 has
// both bits, 8 only bit 3, and a variable mode adds neither. char # 14 is the column where the
// mode operand starts.
TEST_F(ExtTiming, FirmwareNotes) {
  const std::string sleep0 = "Permanent sleep (sleep 0) not supported by this firmware version line # 0, char # 0";
  const std::string k31 =
      "On this firmware version use pokesfr $D3,2 instead of setfreq k31 line # 0, char # 0";
  const std::string hserout =
      "\n#FIRM B2 Disable hserout pin (bit3 = 1) not supported by this firmware version!line # 0, char # 14";
  const std::string hserin =
      "\n#FIRM B2 Disable hserin pin (bit4 = 1) not supported by this firmware version!line # 0, char # 14";
  const Noted cases[] = {
      {"sleep 0\n", "\n#FIRM B1 " + sleep0 + "\n#BUG BA " + sleep0 + "\n0\tsleep\t0"},
      {"sleep b0\n", "\n0\tsleep\tB0"},
      {"setfreq em64\n",
       "\n#FIRM B3 Setfreq em64 not supported by this firmware version line # 0, char # 0\n0\tsetfreq\t96"},
      {"setfreq k31\n", "\n#FIRM B1 " + k31 + "\n#BUG BA " + k31 + "\n0\tsetfreq\t2"},
      {"setfreq m8\n", "\n0\tsetfreq\t98"},
      {"hsersetup 10, 24\n", "\n0\tsetupserial\t10\t24" + hserout + hserin},
      {"hsersetup 10, 8\n", "\n0\tsetupserial\t10\t8" + hserout},
      {"hsersetup 10, b0\n", "\n0\tsetupserial\t10\tB0"},
      // srlatch's note names the second operand's position.
      {"srlatch 1,    2\n",
       "\n#FIRM B3 srlatch not supported by this firmware version line # 0, char # 14\n0\tsrlatch\t1\t2"},
      {"srset\n", "\n#FIRM B3 srset not supported on this firmware version line # 0, char # 0\n0\tsrset"},
      {"calibadc10 w1\n",
       "\n#FIRM B3 calibadc10 not supported on this firmware version line # 0, char # 0\n0\tcalibadc10\tW1"},
  };
  // The whole simulation text of each source must match, notes included.
  expect_sim_lines(cases);
}

// A note's position text is written whole for any line and column.
TEST_F(ExtTiming, NotePositionsOfAnySize) {
  // c_sleep is called directly with a hand-made keyword node, so the line and column can take
  // values no source would give.
  ext_test::SimCapture sim;
  node *keyword = new_node(leaf::T_VAR);
  // INT64_MAX - 1 leaves room for the record's added one, while the note prints the node's line
  // unchanged.
  constexpr int64_t kLine = INT64_MAX - 1;  // the line record adds one
  keyword->line = kLine;
  keyword->col = UINT8_MAX;
  ext::c_sleep(keyword, ext_test::constant(0));
  const std::string position = "line # " + std::to_string(kLine) + ", char # 255";
  std::string text = sim.text();
  EXPECT_NE(text.find("sleep 0) not supported by this firmware version " + position + "\n#BUG BA"), std::string::npos)
      << text;
}

// wait 65 compiles above, but 66 is refused. B.6 and S.9 have no channel, and channels stop at 27.
// Address 161 has bit 0 set, while 160 compiles above. servo pin 7 compiles and pin 8 is refused,
// even with a bracketed value or off.
TEST_F(ExtTiming, Refusals) {
  const Refused cases[] = {
      {"wait 66\n", "Time must be less than 65"},
      {"readadc B.6, b0\n", "Pin B.6 has no ADC channel!"},
      {"readadc S.9, b0\n", "Pin S.9 has no ADC channel!"},
      {"readadc 28, b0\n", "Valid ADC channels are 0-27 only!"},
      {"readadc pinB.1, b0\n", "This command requires the pin number in format PORT.PIN!"},
      {"touch A.4, b0\n", "Pin A.4 has no ADC channel!"},
      {"hi2csetup i2cmaster, 161, 0, 0\n", "Please use full 8 bit slave address (with bit0 clear)"},
      {"i2cslave 161, 0, 0\n", "Please use full 8 bit slave address (with bit0 clear)"},
      {"servo 8, 150\n", "Only portB pins can be used with servo!"},
      {"servo [5], C.0, 150\n", "Only portB pins can be used with servo!"},
      {"servopos 8, 150\n", "Only portB pins can be used with servo!"},
      {"servo 8, off\n", "Only portB pins can be used with servo!"},
      {"enabletime\n", "'enabletime' command not supported by this chip!"},
      {"disabletime\n", "'disabletime' command not supported by this chip!"},
      {"nap 1\n", "'Nap' command not supported by this chip!"},
      {"pullup 1, d\n", "'pullup' command not supported on portD!"},
      {"touch B.1, b0 - 5\n", "'touch' command not supported in this format by this chip!"},
      {"readportc b0\n", "'readportc' command not supported by this chip, use pinsC!"},
  };
  // Each source must end the run with its message.
  expect_refusals(cases);
}

}  // namespace
