// Pin operand checks of the Q56 build. B.0-B.7 are the pins 0-7, C.0-C.7 the
// pins 8-15, all sixteen on the part. The check of a pin of any kind is the
// master's; each of the others is the list of its tests in the order the
// part makes them.
#include "chips/multitasking/q56.h"
#include "emitter/pin_rules.h"

namespace {

using namespace pin_rules;

constexpr const char *kFormat = kPinFormatRefusal;

// C.6 is an input only.
constexpr PinRule kOutputPin[] = {
    refuse(14, "Pin C.6 is input only\n"),
    beyond(kFormat),
};

// Bare 0-7 are the port C pins; every pin can be an input.
constexpr PinRule kInputPin[] = {
    map_bare(0, 8), map_bare(1, 9), map_bare(2, 10), map_bare(3, 11),
    map_bare(4, 12), map_bare(5, 13), map_bare(6, 14), map_bare(7, 15),
    beyond(kFormat),
};

// The analogue inputs are B.0-B.6, C.1-C.3 and C.7; bare 1-3 and 7 are
// C.1-C.3 and C.7, the other bare numbers the pin of that value.
constexpr PinRule kAnaloguePin[] = {
    refuse_named(7, "Pin B.7 does not have ADC capability\n"),
    map_bare(7, 15), map_bare(1, 9), map_bare(2, 10), map_bare(3, 11),
    refuse(8, "Pin C.0 does not have ADC capability\n"),
    refuse(12, "Pin C.4 does not have ADC capability\n"),
    refuse(13, "Pin C.5 does not have ADC capability\n"),
    refuse(14, "Pin C.6 does not have ADC capability\n"),
    beyond(kFormat),
};

// Any value but the four PWM outputs, beyond the pins too, names the list.
constexpr PinRule kPwmoutPin[] = {
    only({10, 11, 13, 1}, "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n"),
    beyond(kFormat),
};

}  // namespace

constexpr PinCheck q56_pin_checks[PIN_USES] = {
    pin_check(q54_any_pin_rules, false), pin_check(kOutputPin, false), pin_check(kInputPin, true),
    pin_check(kAnaloguePin, true), pin_check(kPwmoutPin, false),
};
