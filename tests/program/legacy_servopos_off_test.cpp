// Every legacy program on servopos P, off with a number for the pin, which
// the parser takes on the path of servopos N, value: where the part compiles
// servopos P, off it is the low command of servo P, off, byte for byte in
// the image, the listing and the simulation file; the pin writer refuses the
// pins it refuses in servo P, off; and a part without servopos refuses it
// with the message of the variable form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/program/chip_program.h"

namespace {

using chip_program::Compiled;

const std::vector<std::string> kSwitches = {"-s", "-m", "-o", "-l"};

// A build that compiles servopos P, off, with a constant pin that its pin
// writer refuses and the message it gives.
struct Build {
  const char *program;
  const char *refused_pin;
  const char *pin_message;
};

[[maybe_unused]] void PrintTo(const Build &b, std::ostream *os) { *os << b.program; }

constexpr char kTooLarge[] = "Values greater than 65535 are not supported!";

const Build kBuilds[] = {
    {"korvelq33", "7", "Pin 7 does not exist on KORVEL-Q33\n"},
    {"korvelq41", "70000", kTooLarge},
    {"korvelq41b", "70000", kTooLarge},
    {"korvelq37", "70000", kTooLarge},
    {"korvelq37b", "70000", kTooLarge},
    {"korvelq38", "70000", kTooLarge},
    {"korvelq40", "70000", kTooLarge},
    {"korvelq35", "70000", kTooLarge},
    {"korvelq39", "70000", kTooLarge},
    {"korvelq36", "70000", kTooLarge},
    {"korvelq32", "7", "Pin 7 does not exist on KORVEL-Q31\n"},
};

// The builds whose parts have no servopos.
const char *const kWithoutServopos[] = {"korvelq31", "korvelq34"};

// The statement between two others, so that the commands around it and
// their line records are compared too.
std::string program_with(const std::string &statement) { return "high 2\n" + statement + "\nlow 2\n"; }

Compiled compile(const char *program, const std::string &statement) {
  return chip_program::compile_statements(chip_program::path(program), program_with(statement), kSwitches);
}

std::string program_name(const testing::TestParamInfo<const char *> &info) { return info.param; }

class LegacyServoposOff : public testing::TestWithParam<Build> {};
class LegacyServoposRefused : public testing::TestWithParam<const char *> {};

}  // namespace

TEST_P(LegacyServoposOff, ANumberedPinIsServoOff) {
  const Build &b = GetParam();
  for (const char *pin : {"0", "1", "2"}) {
    SCOPED_TRACE(pin);
    Compiled servopos = compile(b.program, std::string("servopos ") + pin + ", off");
    Compiled servo = compile(b.program, std::string("servo ") + pin + ", off");
    ASSERT_EQ(program_test::run_fault(servopos.result), "");
    ASSERT_EQ(servopos.result.status, 0) << servopos.result.err;
    ASSERT_EQ(servo.result.status, 0) << servo.result.err;
    EXPECT_NE(servopos.sim.find(std::string("\n1|low|") + pin + "\n"), std::string::npos) << servopos.sim;
    EXPECT_EQ(servopos.sim, servo.sim);
    ASSERT_FALSE(servopos.object.empty());
    EXPECT_EQ(servopos.object, servo.object);
    ASSERT_FALSE(servopos.lst.empty());
    EXPECT_EQ(servopos.lst, servo.lst);
    EXPECT_EQ(servopos.result.out, servo.result.out);
  }
}

// The pin writer's refusal stands at the pin, with the message it gives in
// servo P, off.
TEST_P(LegacyServoposOff, ThePinWriterRefusesItsPins) {
  const Build &b = GetParam();
  Compiled servopos = compile(b.program, std::string("servopos ") + b.refused_pin + ", off");
  Compiled servo = compile(b.program, std::string("servo ") + b.refused_pin + ", off");
  chip_program::expect_refused(servopos.result, "line# 2, col# 9", b.pin_message);
  chip_program::expect_refused(servo.result, "line# 2, col# 6", b.pin_message);
}

// A part without servopos refuses a numbered pin as it refuses a variable
// one, at the statement's end, before anything of the statement is written.
TEST_P(LegacyServoposRefused, ANumberedPinAsAVariableOne) {
  for (const char *statement : {"servopos 1, off", "servopos b1, off", "servopos 70000, off"}) {
    SCOPED_TRACE(statement);
    Compiled run = compile(GetParam(), statement);
    const std::string position = "line# 2, col# " + std::to_string(strlen(statement));
    chip_program::expect_refused(run.result, position.c_str(), "'Servopos' command not supported by this chip!");
    EXPECT_EQ(run.sim, "\n0|high|2") << run.sim;
  }
}

INSTANTIATE_TEST_SUITE_P(AllLegacyPrograms, LegacyServoposOff, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build> &info) { return std::string(info.param.program); });
INSTANTIATE_TEST_SUITE_P(AllLegacyPrograms, LegacyServoposRefused, testing::ValuesIn(kWithoutServopos),
                         program_name);
