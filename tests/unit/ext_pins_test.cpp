// Pin and analogue operands of the extended generation: pins 0-31 by port
// name, analogue channels by the pin's name (port or leg), a number or a
// name the program made taken as the channel itself.
#include <gtest/gtest.h>

#include <string>

#include "emitter/emitter.h"
#include "frontend/symdef.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

using ext_test::bits;
using ext_test::constant;
using ext_test::image_bits;
using ext_test::named;

namespace {

class ExtPins : public ext_test::Test {};

// The operand field of a constant: 1 and its constant field.
std::string constant_operand(uint32_t value) {
  if (value < 2) return "100" + bits(value, 1);
  if (value < 16) return "101" + bits(value, 4);
  return "110" + bits(value, 8);
}

constexpr char kFormat[] = "Error: This command requires the pin number in format PORT.PIN!\n";

// A constant defined by the program: symbol NAME = value.
node *defined_constant(const char *name, int value) {
  c_symbol(new_node(281), named(name), new_node('='), constant(value));
  return named(name);
}

TEST_F(ExtPins, AnyPinOfTheFourPorts) {
  struct Case {
    const char *name;
    int pin;
  };
  for (const Case &c : {Case{"B.0", 0}, Case{"C.7", 15}, Case{"A.0", 16}, Case{"D.7", 31}, Case{"S.A3", 19}}) {
    SCOPED_TRACE(c.name);
    int at = next;
    emit_convar_pin(named(c.name));
    EXPECT_EQ(image_bits(at, next), constant_operand(static_cast<uint32_t>(c.pin)));
  }
  int at = next;
  emit_convar_pin(named("b0"));
  EXPECT_EQ(image_bits(at, next), "0" + bits(34, 8));
}

TEST_F(ExtPins, PinOperandRefusals) {
  EXPECT_RUN_ENDS(emit_convar_pin(constant(32)), 1, kFormat);
  for (const char *pin_variable : {"pinb.0", "outpinc.3", "pind.7"}) {
    SCOPED_TRACE(pin_variable);
    EXPECT_RUN_ENDS(emit_convar_pin(named(pin_variable)), 1, kFormat);
  }
  EXPECT_RUN_ENDS(emit_convar_pin(named("nosuch")), 1, "Error: Unknown symbol - nosuch\n");
}

TEST_F(ExtPins, AnalogueChannelsByPinName) {
  struct Case {
    const char *name;
    int channel;
  };
  const Case cases[] = {{"B.0", 12}, {"S.3", 12}, {"B.1", 10}, {"C.3", 4}, {"S.13", 4},
                        {"C.7", 19}, {"A.0", 0},  {"A.5", 5},  {"D.0", 20}, {"D.7", 27}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int at = next;
    emit_convar_pin_adc(named(c.name));
    EXPECT_EQ(image_bits(at, next), constant_operand(static_cast<uint32_t>(c.channel)));
  }
}

TEST_F(ExtPins, NumbersAndNamesTheProgramMadeAreChannels) {
  int at = next;
  emit_convar_pin_adc(constant(12));
  EXPECT_EQ(image_bits(at, next), constant_operand(12));
  at = next;
  emit_convar_pin_adc(defined_constant("led", 6));  // symbol led = B.6
  EXPECT_EQ(image_bits(at, next), constant_operand(6));
  at = next;
  emit_convar_pin_adc(named("b0"));
  EXPECT_EQ(image_bits(at, next), "0" + bits(34, 8));
}

TEST_F(ExtPins, AnalogueRefusals) {
  struct Case {
    node *(*operand)();
    std::string message;
  };
  const Case cases[] = {
      {[] { return constant(28); }, "Error: Valid ADC channels are 0-27 only!\n"},
      {[] { return named("B.6"); }, "Error: Pin B.6 has no ADC channel!\n"},
      {[] { return named("b.7"); }, "Error: Pin B.7 has no ADC channel!\n"},
      {[] { return named("C.0"); }, "Error: Pin C.0 has no ADC channel!\n"},
      {[] { return named("C.1"); }, "Error: Pin C.1 has no ADC channel!\n"},
      {[] { return named("A.4"); }, "Error: Pin A.4 has no ADC channel!\n"},
      {[] { return named("S.6"); }, "Error: Pin S.6 has no ADC channel!\n"},
      {[] { return named("S.7"); }, "Error: Pin S.7 has no ADC channel!\n"},
      {[] { return named("S.8"); }, "Error: Pin S.8 has no ADC channel!\n"},
      {[] { return named("S.9"); }, "Error: Pin S.9 has no ADC channel!\n"},
      {[] { return named("pinb.0"); }, kFormat},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_RUN_ENDS(emit_convar_pin_adc(c.operand()), 1, scan_test::literally(c.message));
  }
}

// The simulation file shows the channel, and the operand that follows on the
// same node writes the same channel.
TEST_F(ExtPins, SimulationFileShowsTheChannel) {
  ext_test::SimCapture sim;
  node *pin = named("B.1");
  ass_convar_fix_adc(pin);
  int at = next;
  emit_convar_pin_adc(pin);
  EXPECT_EQ(image_bits(at, next), constant_operand(10));
  ass_text(" ");
  ass_convar_fix_adc(named("S.6"));  // refused only by the operand writer
  ass_text(" ");
  node *var = named("b3");
  ass_convar_fix_adc(var);
  free_node(var);
  EXPECT_EQ(sim.text(), "10 6 B3");
}

}  // namespace
