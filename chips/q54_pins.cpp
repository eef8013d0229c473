// Pin operand checks of the Q54 build. B.0-B.7 are the pins 0-7, C.0-C.7 the
// pins 8-15. Each check says, for a named pin and for a bare number, which
// pin is written or why the operand is refused.
#include "chips/q54.h"

namespace {

constexpr const char *kFormat = "This command requires the pin number in format PORT.PIN!";

// Every pin accepted as itself, named or bare.
constexpr PinCheck any_pin(bool to_sim) {
  PinCheck check{};
  for (int v = 0; v < kPinNumbers; v++) {
    check.named[v] = {static_cast<int8_t>(v), nullptr};
    check.bare[v] = {static_cast<int8_t>(v), nullptr};
  }
  check.range_refusal = kFormat;
  check.to_sim = to_sim;
  return check;
}

// A refusal of pin v, named or bare.
constexpr void refuse(PinCheck &check, int v, const char *message) {
  check.named[v].refusal = message;
  check.bare[v].refusal = message;
}

// A bare number v taken as pin p.
constexpr void map_bare(PinCheck &check, int v, int p) {
  check.bare[v] = check.named[p];
}

constexpr PinCheck output_pin() {
  PinCheck check = any_pin(false);
  refuse(check, 12, "Pin C.4 is input only\n");
  refuse(check, 13, "Pin C.5 is input only\n");
  return check;
}

// Bare 0-7 are the port C pins; bare 3 (C.3) cannot be an input.
constexpr PinCheck input_pin() {
  PinCheck check = any_pin(true);
  for (int v = 0; v < 8; v++) map_bare(check, v, v + 8);
  check.bare[3] = {11, "Pin C.3 cannot be an input\n"};
  return check;
}

// Bare 0-2 are C.0-C.2; other bare numbers are the pin of that value.
constexpr PinCheck analogue_pin() {
  PinCheck check = any_pin(true);
  refuse(check, 0, "Pin B.0 does not have ADC capability\n");
  refuse(check, 11, "Pin C.3 does not have ADC capability\n");
  refuse(check, 12, "Pin C.4 does not have ADC capability\n");
  refuse(check, 13, "Pin C.5 does not have ADC capability\n");
  refuse(check, 14, "Pin C.6 does not have ADC capability\n");
  refuse(check, 15, "Pin C.7 does not have ADC capability\n");
  for (int v = 0; v < 3; v++) map_bare(check, v, v + 8);
  return check;
}

constexpr PinCheck pwmout_pin() {
  PinCheck check = any_pin(false);
  for (int v = 0; v < kPinNumbers; v++)
    if (v != 3 && v != 6) refuse(check, v, "Invalid pwmout pin (use B.3 or B.6)\n");
  return check;
}

}  // namespace

constexpr PinCheck q54_pin_checks[PIN_USES] = {
    any_pin(false), output_pin(), input_pin(), analogue_pin(), pwmout_pin(),
};
