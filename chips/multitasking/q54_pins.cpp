// Pin operand checks of the Q54 build. B.0-B.7 are the pins 0-7, C.0-C.7 the
// pins 8-15. Each check is the list of its tests in order: which pins it
// refuses, for a named pin or a bare number, and which bare numbers it takes
// as other pins.
#include "chips/multitasking/q54.h"
#include "emitter/pin_rules.h"

namespace {

using namespace pin_rules;

constexpr const char *kFormat = kPinFormatRefusal;

constexpr PinRule kOutputPin[] = {
    beyond(kFormat),
    refuse(12, "Pin C.4 is input only\n"),
    refuse(13, "Pin C.5 is input only\n"),
};

// Bare 0-7 are the port C pins; bare 3 (C.3) cannot be an input.
constexpr PinRule kInputPin[] = {
    beyond(kFormat),
    refuse_bare(3, "Pin C.3 cannot be an input\n"),
    map_bare(0, 8), map_bare(1, 9), map_bare(2, 10), map_bare(4, 12),
    map_bare(5, 13), map_bare(6, 14), map_bare(7, 15),
};

// Bare 0-2 are C.0-C.2; other bare numbers are the pin of that value.
constexpr PinRule kAnaloguePin[] = {
    beyond(kFormat),
    refuse_named(0, "Pin B.0 does not have ADC capability\n"),
    map_bare(0, 8), map_bare(1, 9), map_bare(2, 10),
    refuse(11, "Pin C.3 does not have ADC capability\n"),
    refuse(12, "Pin C.4 does not have ADC capability\n"),
    refuse(13, "Pin C.5 does not have ADC capability\n"),
    refuse(14, "Pin C.6 does not have ADC capability\n"),
    refuse(15, "Pin C.7 does not have ADC capability\n"),
};

constexpr PinRule kPwmoutPin[] = {
    beyond(kFormat),
    only({3, 6}, "Invalid pwmout pin (use B.3 or B.6)\n"),
};

}  // namespace

constexpr PinCheck q54_pin_checks[PIN_USES] = {
    pin_check(q54_any_pin_rules, false), pin_check(kOutputPin, false), pin_check(kInputPin, true),
    pin_check(kAnaloguePin, true), pin_check(kPwmoutPin, false),
};
