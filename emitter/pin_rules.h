// Pin operand checks written as ordered rules: each check is a list of tests
// in the order the chip makes them, and the first test that refuses the
// operand names the message. A rule looks at named pins (the constant refers
// to a symbol), at bare numbers, or at both; a mapping rule turns a bare
// number into another pin, and the rules after it see that pin. The lists
// are turned into the per-value table of a PinCheck at compile time, so
// chips differ only in their rule lists.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

#include "emitter/profile.h"

// Which constant operands a rule looks at.
enum class PinOperand : uint8_t { any, named, bare };

struct PinRule {
  enum Kind : uint8_t {
    REFUSE,  // the value `value`: refused with `message`
    MAP,     // the value `value`: taken as the pin `pin` from here on
    ONLY,    // any value outside `allowed` (a bit per pin): refused with `message`
    BEYOND,  // a value beyond the pin numbers: refused with `message`
  } kind;
  PinOperand applies;
  int value;
  int pin;
  uint32_t allowed;
  const char *message;
};

namespace pin_rules {

constexpr PinRule refuse(int value, const char *message) {
  return {PinRule::REFUSE, PinOperand::any, value, 0, 0, message};
}
constexpr PinRule refuse_named(int value, const char *message) {
  return {PinRule::REFUSE, PinOperand::named, value, 0, 0, message};
}
constexpr PinRule refuse_bare(int value, const char *message) {
  return {PinRule::REFUSE, PinOperand::bare, value, 0, 0, message};
}
constexpr PinRule map_bare(int value, int pin) { return {PinRule::MAP, PinOperand::bare, value, pin, 0, nullptr}; }
constexpr PinRule only(std::initializer_list<int> pins, const char *message) {
  uint32_t allowed = 0;
  for (int p : pins) allowed |= 1u << p;
  return {PinRule::ONLY, PinOperand::any, 0, 0, allowed, message};
}
constexpr PinRule beyond(const char *message) { return {PinRule::BEYOND, PinOperand::any, 0, 0, 0, message}; }

// The outcome of the rules for one constant; kPinNumbers stands for every
// value beyond the pins.
constexpr PinOutcome outcome(std::span<const PinRule> rules, int value, bool named) {
  for (const PinRule &rule : rules) {
    if (rule.applies == PinOperand::named && !named) continue;
    if (rule.applies == PinOperand::bare && named) continue;
    bool beyond_pins = value >= kPinNumbers;
    switch (rule.kind) {
      case PinRule::REFUSE:
        if (value == rule.value) return {0, rule.message};
        break;
      case PinRule::MAP:
        if (value == rule.value) value = rule.pin;
        break;
      case PinRule::ONLY:
        if (beyond_pins || !(rule.allowed >> value & 1u)) return {0, rule.message};
        break;
      case PinRule::BEYOND:
        if (beyond_pins) return {0, rule.message};
        break;
    }
  }
  if (value >= kPinNumbers) throw "a pin check must refuse the values beyond the pins";
  return {static_cast<int8_t>(value), nullptr};
}

}  // namespace pin_rules

// The table of one check from its rules.
constexpr PinCheck pin_check(std::span<const PinRule> rules, bool to_sim) {
  PinCheck check{};
  for (int v = 0; v < kPinNumbers; v++) {
    check.named[v] = pin_rules::outcome(rules, v, true);
    check.bare[v] = pin_rules::outcome(rules, v, false);
  }
  const char *named_beyond = pin_rules::outcome(rules, kPinNumbers, true).refusal;
  if (named_beyond != pin_rules::outcome(rules, kPinNumbers, false).refusal)
    throw "values beyond the pins must be refused alike, named or bare";
  check.range_refusal = named_beyond;
  check.to_sim = to_sim;
  return check;
}
