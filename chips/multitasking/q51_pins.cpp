// Pin operand checks of the Q51 build. Its one port, C, takes the numbers
// 0-7 (port B's names are aliases of the same pins); C.0-C.5 exist. A bare
// number is the port C pin of that number already, so no check maps it;
// the numbers 8-15 name no pin and pass every check but the PWM check.
// Each check is the list of its tests in the order the part makes them, so
// the first test that fails names the message.
#include "chips/multitasking/q51.h"
#include "emitter/pin_rules.h"

namespace {

using namespace pin_rules;

constexpr const char *kFormat = kPinFormatRefusal;
constexpr const char *kNoC6 = "Pin C.6 does not exist on KORVEL-Q51\n";
constexpr const char *kNoC7 = "Pin C.7 does not exist on KORVEL-Q51\n";

constexpr PinRule kAnyPin[] = {
    refuse(6, kNoC6), refuse(7, kNoC7),
    beyond(kFormat),
};

// C.3 and C.5 are inputs only.
constexpr PinRule kOutputPin[] = {
    refuse(6, kNoC6), refuse(7, kNoC7),
    refuse(3, "Pin C.3 is input only\n"),
    refuse(5, "Pin C.5 is input only\n"),
    beyond(kFormat),
};

// C.0 is an output only.
constexpr PinRule kInputPin[] = {
    refuse(6, kNoC6), refuse(7, kNoC7),
    refuse(0, "Pin C.0 is output only on KORVEL-Q51\n"),
    beyond(kFormat),
};

// The analogue inputs are C.1, C.2 and C.4.
constexpr PinRule kAnaloguePin[] = {
    refuse(6, kNoC6), refuse(7, kNoC7),
    refuse(0, "Pin C.0 does not have ADC capability\n"),
    refuse(3, "Pin C.3 does not have ADC capability\n"),
    refuse(5, "Pin C.5 does not have ADC capability\n"),
    beyond(kFormat),
};

// C.2 is the one PWM output; any other value, beyond the pins too, names it.
constexpr PinRule kPwmoutPin[] = {
    refuse(6, kNoC6), refuse(7, kNoC7),
    only({2}, "Invalid pwmout pin (use C.2)\n"),
};

}  // namespace

constexpr PinCheck q51_pin_checks[PIN_USES] = {
    pin_check(kAnyPin, false), pin_check(kOutputPin, false), pin_check(kInputPin, true),
    pin_check(kAnaloguePin, true), pin_check(kPwmoutPin, false),
};
