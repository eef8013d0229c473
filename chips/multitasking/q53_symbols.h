// Predefined symbols of the Q53 build: the master's table without port A,
// with the PWM mode constants and the Q53 part's own inert first row.
#pragma once
#include "chips/multitasking/q54_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q53_symbol_edits {

// The part has ports B and C only: no port A pin names or variables. The
// master's first row gives way to this part's own.
constexpr const char *kRemoved[] = {
    "54Q_KORVEL",
    "PINA.0",    "PINA.1",    "PINA.2",    "PINA.3",    "PINA.4",    "PINA.5",    "PINA.6",    "PINA.7",
    "OUTPINA.0", "OUTPINA.1", "OUTPINA.2", "OUTPINA.3", "OUTPINA.4", "OUTPINA.5", "OUTPINA.6", "OUTPINA.7",
    "A.0",       "A.1",       "A.2",       "A.3",       "A.4",       "A.5",       "A.6",       "A.7",
    "DIRA.0",    "DIRA.1",    "DIRA.2",    "DIRA.3",    "DIRA.4",    "DIRA.5",    "DIRA.6",    "DIRA.7",
    "PINSA",     "DIRSA",     "OUTPINSA",
};

// The first row only keeps its place: a text that begins with a digit is
// always read as a number, so no source can name it. The pwm modes follow
// the voltage references.
constexpr SymbolInsert kFirstRow[] = {
    {nullptr, {"53Q_KORVEL", 1, leaf::T_VAR, 0}},
};
constexpr auto kPwmModes = rows_after("FVR4096", symbol_blocks::kPwmModes);
constexpr auto kAdded = join_rows(kFirstRow, kPwmModes.rows);

constexpr SymbolEdits kEdits = {kRemoved, {}, kAdded.rows};

}  // namespace q53_symbol_edits

inline constexpr auto q53_symbols =
    edit_symbols<edited_size(q54_sym_init, q53_symbol_edits::kEdits)>(q54_sym_init, q53_symbol_edits::kEdits);
inline constinit PredefinedEntries<q53_symbols> q53_symbol_entries = q53_symbols.entries(&q53_symbol_entries);
