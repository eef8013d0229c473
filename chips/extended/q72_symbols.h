// Predefined symbols of the Q72 build: the master's table without the pins
// that the Q72 part lacks (the input pins, output pins and direction bits of
// ports A and D but A.0's output and direction, the pins by leg number), the
// second ADC set-up register and the EM clock constants; with the Q72 and Q71
// chip names in the chip rows, two more names of the special words S_W0 and
// S_W1, and the M32 and M64 clock constants.
#pragma once
#include <iterator>

#include "chips/extended/q74_symbols.h"
#include "frontend/node.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"

namespace q72_symbol_edits {

constexpr const char *kRemoved[] = {
    "Q74", "Q77",
    // Input pins of ports A and D.
    "PINA.0", "PINA.1", "PINA.2", "PINA.3", "PINA.4", "PINA.5", "PINA.6", "PINA.7",
    "PIND.0", "PIND.1", "PIND.2", "PIND.3", "PIND.4", "PIND.5", "PIND.6", "PIND.7",
    // Output pins and direction bits of ports A and D, A.0 aside.
    "OUTPINA.1", "OUTPINA.2", "OUTPINA.3", "OUTPINA.4", "OUTPINA.5", "OUTPINA.6", "OUTPINA.7",
    "OUTPIND.0", "OUTPIND.1", "OUTPIND.2", "OUTPIND.3", "OUTPIND.4", "OUTPIND.5", "OUTPIND.6", "OUTPIND.7",
    "DIRA.1", "DIRA.2", "DIRA.3", "DIRA.4", "DIRA.5", "DIRA.6", "DIRA.7",
    "DIRD.0", "DIRD.1", "DIRD.2", "DIRD.3", "DIRD.4", "DIRD.5", "DIRD.6", "DIRD.7",
    // The pins by leg number: input pins, pin numbers and direction bits.
    "PINS.0", "PINS.1", "PINS.2", "PINS.3", "PINS.4", "PINS.5", "PINS.6", "PINS.7", "PINS.8", "PINS.9",
    "PINS.10", "PINS.11", "PINS.12", "PINS.13", "PINS.A0", "PINS.A1", "PINS.A2", "PINS.A3", "PINS.A4", "PINS.A5",
    "S.0", "S.1", "S.2", "S.3", "S.4", "S.5", "S.6", "S.7", "S.8", "S.9",
    "S.10", "S.11", "S.12", "S.13", "S.A0", "S.A1", "S.A2", "S.A3", "S.A4", "S.A5",
    "DIRS.0", "DIRS.1", "DIRS.2", "DIRS.3", "DIRS.4", "DIRS.5", "DIRS.6", "DIRS.7", "DIRS.8", "DIRS.9",
    "DIRS.10", "DIRS.11", "DIRS.12", "DIRS.13", "DIRS.A0", "DIRS.A1", "DIRS.A2", "DIRS.A3", "DIRS.A4", "DIRS.A5",
    "ADCSETUP2",
    "EM16", "EM20", "EM32", "EM40", "EM64",
};

constexpr SymbolInsert kAdded[] = {
    {nullptr, {"Q72", 1, leaf::T_VAR, 0}},
    {nullptr, {"Q71", 1, leaf::T_VAR, 0}},
    // Further names of the special words S_W0 and S_W1.
    {"_H_W7", {"SPEED_OFF_TIME", 49, leaf::T_VAR, 0}},
    {"_H_W7", {"SPEED_ON_TIME", 51, leaf::T_VAR, 0}},
    {"M16", {"M32", 226, leaf::T_CONST, F_CONST}},
    {"M16", {"M64", 242, leaf::T_CONST, F_CONST}},
};

constexpr SymbolEdits kEdits = {kRemoved, {}, kAdded};

}  // namespace q72_symbol_edits

inline constexpr auto q72_symbols =
    edit_symbols<edited_size(q74_sym_init, q72_symbol_edits::kEdits)>(q74_sym_init, q72_symbol_edits::kEdits);
inline constinit PredefinedEntries<q72_symbols> q72_symbol_entries = q72_symbols.entries(&q72_symbol_entries);
static_assert(std::size(q72_symbols.rows) == 558);
