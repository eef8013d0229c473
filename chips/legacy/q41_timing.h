// The Q41 parts' timing, power and analogue statements: the master's
// actions, with the one-wire temperature sensors readable on every pin and
// readtemp12 without the note on the master part's firmware. nap and sleep
// take the parts' 14-bit end address field from the label width; the clock,
// brown-out and connection statements are refused.
#pragma once
#include "frontend/refusals.h"
#include "legacy/profile.h"

// The timing and power statements the parts refuse, by rule number, as soon
// as the statement has been read.
inline constexpr Refusal q41_timing_refusals[] = {
    {225, "'setfreq' command not supported by this chip!"},     // setfreq X
    {226, "'calibfreq' command not supported by this chip!"},   // calibfreq X
    {228, "'disablebod' command not supported by this chip!"},  // disablebod
    {229, "'enablebod' command not supported by this chip!"},   // enablebod
    {230, "'disconnect' command not supported by this chip!"},  // disconnect
    {231, "'reconnect' command not supported by this chip!"},   // reconnect
    {232, "'calibfreq' command not supported by this chip!"},   // calibfreq - X
};

// The one-wire statements (readtemp, readtemp12, readowsn) refuse no pin;
// readtemp12 writes no note.
constexpr void q41_timing_values(leg::StatementProfile &s) {
  s.one_wire_refused_pin = leg::kNoRefusedPin;
  s.readtemp12_note = false;
}
