// Predefined symbols of the Q51 build: the master's table without port A,
// with port C on the numbers of port B, the port-less pin names of the
// one-port part, and the Q51 part's own inert first row.
#pragma once
#include "chips/multitasking/q53_symbols.h"
#include "chips/multitasking/q54_symbols.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q51_symbol_edits {

using leaf::T_CONST;
using leaf::T_VAR;

// The part has port C only, whose pins take port B's numbers: the Q53
// part's removals (the master's first row and port A). Its keyboard and
// third bracket word are not there either.
constexpr const char *kKeyboardAndBracketWord[] = {"KEYVALUE", "_H_W2"};
constexpr auto kRemoved = join_rows(q53_symbol_edits::kRemoved, kKeyboardAndBracketWord);

// Port C and the bare pin names renumbered onto port B's codes; the
// analogue set-up takes the code that the third bracket word leaves.
constexpr sym_init_entry kChanged[] = {
    {"PINC.0", 0, T_VAR, 0},      {"PINC.1", 1, T_VAR, 0},      {"PINC.2", 2, T_VAR, 0},
    {"PINC.3", 3, T_VAR, 0},      {"PINC.4", 4, T_VAR, 0},      {"PINC.5", 5, T_VAR, 0},
    {"PINC.6", 6, T_VAR, 0},      {"PINC.7", 7, T_VAR, 0},
    {"OUTPINC.0", 0, T_VAR, 0},   {"OUTPINC.1", 1, T_VAR, 0},   {"OUTPINC.2", 2, T_VAR, 0},
    {"OUTPINC.3", 3, T_VAR, 0},   {"OUTPINC.4", 4, T_VAR, 0},   {"OUTPINC.5", 5, T_VAR, 0},
    {"OUTPINC.6", 6, T_VAR, 0},   {"OUTPINC.7", 7, T_VAR, 0},
    {"C.0", 0, T_CONST, F_CONST}, {"C.1", 1, T_CONST, F_CONST}, {"C.2", 2, T_CONST, F_CONST},
    {"C.3", 3, T_CONST, F_CONST}, {"C.4", 4, T_CONST, F_CONST}, {"C.5", 5, T_CONST, F_CONST},
    {"C.6", 6, T_CONST, F_CONST}, {"C.7", 7, T_CONST, F_CONST},
    {"DIRC.0", 64, T_VAR, 0},     {"DIRC.1", 65, T_VAR, 0},     {"DIRC.2", 66, T_VAR, 0},
    {"DIRC.3", 67, T_VAR, 0},     {"DIRC.4", 68, T_VAR, 0},     {"DIRC.5", 69, T_VAR, 0},
    {"DIRC.6", 70, T_VAR, 0},     {"DIRC.7", 71, T_VAR, 0},
    {"PINSC", 32, T_VAR, 0},      {"DIRSC", 96, T_VAR, 0},      {"OUTPINSC", 48, T_VAR, 0},
    {"PIN0", 0, T_VAR, 0},        {"PIN1", 1, T_VAR, 0},        {"PIN2", 2, T_VAR, 0},
    {"PIN3", 3, T_VAR, 0},        {"PIN4", 4, T_VAR, 0},        {"PIN5", 5, T_VAR, 0},
    {"PIN6", 6, T_VAR, 0},        {"PIN7", 7, T_VAR, 0},
    {"INPUT0", 0, T_VAR, 0},      {"INPUT1", 1, T_VAR, 0},      {"INPUT2", 2, T_VAR, 0},
    {"INPUT3", 3, T_VAR, 0},      {"INPUT4", 4, T_VAR, 0},      {"INPUT5", 5, T_VAR, 0},
    {"INPUT6", 6, T_VAR, 0},      {"INPUT7", 7, T_VAR, 0},
    {"ADCSETUP", 117, T_VAR, 0},
};

// The first row only keeps its place: a text that begins with a digit is
// always read as a number, so no source can name it. The port-less names
// of the one port follow the port B names of the same kind.
constexpr SymbolInsert kAdded[] = {
    {nullptr, {"51Q_KORVEL", 1, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN0", 0, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN1", 1, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN2", 2, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN3", 3, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN4", 4, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN5", 5, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN6", 6, T_VAR, 0}},
    {"OUTPINB.7", {"OUTPIN7", 7, T_VAR, 0}},
    {"B.7", {"OUTPUT0", 0, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT1", 1, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT2", 2, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT3", 3, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT4", 4, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT5", 5, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT6", 6, T_CONST, F_CONST}},
    {"B.7", {"OUTPUT7", 7, T_CONST, F_CONST}},
    {"DIRB.7", {"DIR0", 64, T_VAR, 0}},
    {"DIRB.7", {"DIR1", 65, T_VAR, 0}},
    {"DIRB.7", {"DIR2", 66, T_VAR, 0}},
    {"DIRB.7", {"DIR3", 67, T_VAR, 0}},
    {"DIRB.7", {"DIR4", 68, T_VAR, 0}},
    {"DIRB.7", {"DIR5", 69, T_VAR, 0}},
    {"DIRB.7", {"DIR6", 70, T_VAR, 0}},
    {"DIRB.7", {"DIR7", 71, T_VAR, 0}},
    {"PINSB", {"PINS", 32, T_VAR, 0}},
    {"DIRSB", {"DIRS", 96, T_VAR, 0}},
    {"OUTPINSB", {"OUTPINS", 48, T_VAR, 0}},
};

constexpr SymbolEdits kEdits = {kRemoved.rows, kChanged, kAdded};

}  // namespace q51_symbol_edits

inline constexpr auto q51_symbols =
    edit_symbols<edited_size(q54_sym_init, q51_symbol_edits::kEdits)>(q54_sym_init, q51_symbol_edits::kEdits);
inline constinit PredefinedEntries<q51_symbols> q51_symbol_entries = q51_symbols.entries(&q51_symbol_entries);
