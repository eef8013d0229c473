// Working values of the legacy generation's statement actions. The records
// the wrap-up reads are the emitter's (emitter/records.h).
#pragma once
#include <cstdint>
#include <vector>

#include "emitter/records.h"
#include "emitter/statements.h"

namespace leg {

// on ... gosub: element 0 the bit address of the leading jump's label field,
// elements 1 to ongosub_idx the start of each generated gosub (grows as
// needed, so a list of any length fits).
extern std::vector<int32_t> ongosub;
extern int ongosub_idx;
// 0-based source line of the statement whose generated commands are written.
extern int64_t saveline;

// A pin list: the kind of command its first pin set (0 high, 1 low, 2 input,
// 3 output, 4 toggle, 5 reverse, 133 high portc, 134 low portc), which each
// further pin repeats.
extern int current_cmd;
// Bit address of a field that a statement reserves until a later action of
// the same statement fills it (the result of lookup and lookdown, the next
// command's address after nap and sleep).
extern int push;

// Pending false-branch jumps of open if blocks: above 0, a statement stands
// inside an if block (the shared block routines keep it).
using stmt::if_idx;

// The data memory that shares the program's image: the image byte of the
// next data byte (255 - its address); below 0 once address 255 is taken.
extern int next_ee;

// Firmware notes: the pending condition of the statement being compiled (a
// flag, or a count of items) and the position of the item that last set it.
extern int firmware_bug;
extern int64_t firmware_lineno;
extern uint8_t firmware_col;

}  // namespace leg
