#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chip_testing.h"
#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "frontend/symdef.h"
#include "tests/unit/run_ends.h"

using leaf::T_CONST;
using leaf::T_STRING;
using leaf::T_VAR;

namespace {

using namespace chip_test;

class EmitterPins : public EmitterTest {};

// Refusals are patterns of the message.
const PinCase kCases[] = {
    // Output pins: C.4 and C.5 are inputs only, named or bare.
    {kOut, "B.0", 0, 0, nullptr},
    {kOut, nullptr, 7, 7, nullptr},
    {kOut, "C.3", 0, 11, nullptr},
    {kOut, "C.4", 0, 0, "Pin C.4 is input only\n"},
    {kOut, nullptr, 12, 0, "Pin C.4 is input only\n"},
    {kOut, "A.5", 0, 0, "Pin C.5 is input only\n"},
    {kOut, "C.6", 0, 14, nullptr},
    // Input pins: bare 0-7 are port C, bare 3 is refused.
    {kIn, "B.0", 0, 0, nullptr},
    {kIn, "B.7", 0, 7, nullptr},
    {kIn, nullptr, 0, 8, nullptr},
    {kIn, nullptr, 4, 12, nullptr},
    {kIn, nullptr, 7, 15, nullptr},
    {kIn, nullptr, 3, 0, "Pin C.3 cannot be an input\n"},
    {kIn, "C.3", 0, 11, nullptr},
    {kIn, nullptr, 11, 11, nullptr},
    {kIn, "C.4", 0, 12, nullptr},
    // Analogue pins: bare 0-2 are C.0-C.2, other bare numbers are themselves.
    {kAdc, nullptr, 0, 8, nullptr},
    {kAdc, nullptr, 2, 10, nullptr},
    {kAdc, nullptr, 3, 3, nullptr},
    {kAdc, nullptr, 7, 7, nullptr},
    {kAdc, "B.0", 0, 0, "Pin B.0 does not have ADC capability\n"},
    {kAdc, "B.1", 0, 1, nullptr},
    {kAdc, "B.3", 0, 3, nullptr},
    {kAdc, "C.2", 0, 10, nullptr},
    {kAdc, "C.3", 0, 0, "Pin C.3 does not have ADC capability\n"},
    {kAdc, nullptr, 11, 0, "Pin C.3 does not have ADC capability\n"},
    {kAdc, "C.4", 0, 0, "Pin C.4 does not have ADC capability\n"},
    {kAdc, nullptr, 13, 0, "Pin C.5 does not have ADC capability\n"},
    {kAdc, "C.6", 0, 0, "Pin C.6 does not have ADC capability\n"},
    {kAdc, nullptr, 15, 0, "Pin C.7 does not have ADC capability\n"},
    // PWM outputs: B.3 and B.6 only.
    {kPwm, "B.3", 0, 3, nullptr},
    {kPwm, nullptr, 6, 6, nullptr},
    {kPwm, "B.1", 0, 0, "Invalid pwmout pin \\(use B.3 or B.6\\)\n"},
    {kPwm, nullptr, 11, 0, "Invalid pwmout pin \\(use B.3 or B.6\\)\n"},
    // Any pin.
    {kAny, "C.4", 0, 12, nullptr},
    {kAny, nullptr, 3, 3, nullptr},
    {kAny, nullptr, 15, 15, nullptr},
};

TEST_F(EmitterPins, PinCapabilitiesAndBareNumbers) { expect_pin_cases(kCases, RefusalMatch::pattern); }

TEST_F(EmitterPins, InputAndAnalogueOperandsShowTheMappedPin) {
  SimCapture sim;
  emit_convar_pin_in(pin_operand(nullptr, 4));
  ass_text("|");
  emit_convar_pin_adc(pin_operand(nullptr, 1));
  ass_text("|");
  emit_convar_pin_in(sym_ref("b0", T_VAR));
  ass_text("|");
  emit_convar_pin_out(pin_operand("B.1", 0));
  emit_convar_pin(pin_operand("B.1", 0));
  emit_convar_pin_pwmout(pin_operand("B.3", 0));
  EXPECT_EQ(sim.text(), "12|9|B0|");
}

TEST_F(EmitterPins, VariableOperands) {
  expect_variable_operands("pinc.3");
  for (const OperandCheck &e : kAllChecks) {
    EXPECT_RUN_ENDS(e.write(sym_ref("outpinb.0", T_VAR)), 1, "format PORT.PIN not PINx!") << e.name;
  }
}

// A name that is no pin of the chip (B.8, C.9, D.1) is an undefined name,
// reported as unknown by every pin operand, not as a pin variable.
TEST_F(EmitterPins, UndefinedNamesAreUnknownSymbols) {
  for (const OperandCheck &e : kAllChecks) {
    for (const char *name : {"B.8", "C.9", "D.1"}) {
      EXPECT_RUN_ENDS(e.write(sym_ref(name, T_VAR)), 1, std::string("Error: Unknown symbol - ") + name + "\n")
          << e.name << " " << name;
    }
  }
}

TEST_F(EmitterPins, NumbersBeyondThePinsAreRefused) {
  for (const OperandCheck &e : kAllChecks) {
    for (int64_t value : {int64_t{16}, int64_t{255}, int64_t{-1}}) {
      EXPECT_RUN_ENDS(e.write(pin_operand(nullptr, static_cast<int>(value))), 1,
                      "This command requires the pin number in format PORT.PIN!")
          << e.name << " " << value;
    }
  }
}

TEST_F(EmitterPins, OtherNodesWriteNothing) {
  for (const OperandCheck &e : kAllChecks) {
    SimCapture sim;
    node *text = new_node(T_STRING);
    e.write(text);
    EXPECT_EQ(next, 22) << e.name;
    EXPECT_TRUE(text->flags & F_USED) << e.name;
    EXPECT_EQ(sim.text(), "") << e.name;
  }
}

TEST_F(EmitterPins, SymbolDefinedAsAPinIsNamed) {
  // symbol LED = B.0: the name refers to a symbol, so input takes it as B.0.
  node *led = sym_ref("LED", T_VAR);
  sym_def(led, 0, T_CONST);
  free_node(led);
  int start = next;
  emit_convar_pin_in(sym_ref("led", T_CONST));
  EXPECT_EQ(written_since(start), "1" "000");
}

}  // namespace
