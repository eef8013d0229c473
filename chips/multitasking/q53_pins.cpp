// Pin operand checks of the Q53 build. B.0-B.5 are the pins 0-5 and C.0-C.5
// the pins 8-13; B.6, B.7, C.6 and C.7 keep their names but do not exist on
// the part. Each check is the list of its tests in the order the part makes
// them, so the first test that fails names the message.
#include "chips/multitasking/q53.h"
#include "emitter/pin_rules.h"

namespace {

using namespace pin_rules;

constexpr const char *kFormat = kPinFormatRefusal;
constexpr const char *kNoC6 = kQ53NoC6;
constexpr const char *kNoC7 = kQ53NoC7;
constexpr const char *kNoB6 = kQ53NoB6;
constexpr const char *kNoB7 = kQ53NoB7;

constexpr PinRule kAnyPin[] = {
    refuse(14, kNoC6), refuse(15, kNoC7), refuse(6, kNoB6), refuse(7, kNoB7),
    beyond(kFormat),
};

// C.3 and C.5 are inputs only.
constexpr PinRule kOutputPin[] = {
    refuse(14, kNoC6), refuse(15, kNoC7), refuse(6, kNoB6), refuse(7, kNoB7),
    refuse(11, "Pin C.3 is input only\n"),
    refuse(13, "Pin C.5 is input only\n"),
    beyond(kFormat),
};

// B.0 is an output only; bare 0-5 are C.0-C.5, so bare 6 and 7 name the
// absent C.6 and C.7.
constexpr PinRule kInputPin[] = {
    refuse_named(0, "Pin B.0 is output only on KORVEL-Q53\n"),
    map_bare(0, 8), map_bare(1, 9), map_bare(2, 10), map_bare(3, 11), map_bare(4, 12), map_bare(5, 13),
    refuse_bare(6, kNoC6), refuse_named(6, kNoB6),
    refuse_bare(7, kNoC7), refuse_named(7, kNoB7),
    refuse(14, kNoC6), refuse(15, kNoC7),
    beyond(kFormat),
};

// The analogue inputs are B.1-B.5, C.0, C.4 and C.5; bare 0 and 4 are C.0
// and C.4, the other bare numbers the pin of that value.
constexpr PinRule kAnaloguePin[] = {
    refuse(14, kNoC6), refuse(15, kNoC7), refuse(6, kNoB6), refuse(7, kNoB7),
    refuse_named(0, "Pin B.0 does not have ADC capability\n"),
    map_bare(0, 8), map_bare(4, 12),
    refuse(9, "Pin C.1 does not have ADC capability\n"),
    refuse(10, "Pin C.2 does not have ADC capability\n"),
    refuse(11, "Pin C.3 does not have ADC capability\n"),
    beyond(kFormat),
};

// Any value but the four PWM outputs, beyond the pins too, names the list.
constexpr PinRule kPwmoutPin[] = {
    refuse(14, kNoC6), refuse(15, kNoC7), refuse(6, kNoB6), refuse(7, kNoB7),
    only({10, 8, 2, 4}, "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n"),
    beyond(kFormat),
};

}  // namespace

constexpr PinCheck q53_pin_checks[PIN_USES] = {
    pin_check(kAnyPin, false), pin_check(kOutputPin, false), pin_check(kInputPin, true),
    pin_check(kAnaloguePin, true), pin_check(kPwmoutPin, false),
};
