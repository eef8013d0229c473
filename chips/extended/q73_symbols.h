// Predefined symbols of the Q73 builds (Q73 and Q76 parts): the master's
// table without the pins, ports, variables and constants the parts lack, with
// the 7-bit variable codes and the part's own constant values, and with the
// pins by number (output, input and pin bits), the further flags and the
// clock and serial constants of the part.
#pragma once
#include <iterator>

#include "chips/extended/q74_symbols.h"
#include "chips/symbol_blocks.h"
#include "frontend/node.h"
#include "frontend/predefined.h"
#include "frontend/symbol_edits.h"
#include "frontend/symbol_rows.h"

namespace q73_symbol_edits {

// Names dropped from the Q74 table because these parts lack them. The upper byte and word
// variables B28–B55 and W14–W27 go, and so do the upper pointer bytes PTR8–PTR15 and every byte
// pointer form. DIRSC and OUTPINSC go while PINSC and OUTPINSB stay, so port C keeps a pin byte
// name but loses its direction and output byte names. None of the anchors that kAdded uses
// (TOFLAG, PINSD, K500, EM20, T4800, N4800) is listed here, so each of them is still present when
// the insertions are made.
constexpr const char *kRemoved[] = {
    // The master's chip names.
    "Q74", "Q77",
    // Input pins of ports B and A, and by leg.
    "PINB.0", "PINB.1", "PINB.2", "PINB.3", "PINB.4", "PINB.5", "PINB.6", "PINB.7", "PINA.0", "PINA.1",
    "PINA.2", "PINA.3", "PINA.4", "PINA.5", "PINA.6", "PINA.7", "PINS.0", "PINS.1", "PINS.2", "PINS.3",
    "PINS.4", "PINS.5", "PINS.6", "PINS.7", "PINS.8", "PINS.9", "PINS.10", "PINS.11", "PINS.12", "PINS.13",
    "PINS.A0", "PINS.A1", "PINS.A2", "PINS.A3", "PINS.A4", "PINS.A5",
    // Output pins of ports C, A and D.
    "OUTPINC.0", "OUTPINC.1", "OUTPINC.2", "OUTPINC.3", "OUTPINC.4", "OUTPINC.5", "OUTPINC.6", "OUTPINC.7",
    "OUTPINA.0", "OUTPINA.1", "OUTPINA.2", "OUTPINA.3", "OUTPINA.4", "OUTPINA.5", "OUTPINA.6", "OUTPINA.7",
    "OUTPIND.0", "OUTPIND.1", "OUTPIND.2", "OUTPIND.3", "OUTPIND.4", "OUTPIND.5", "OUTPIND.6", "OUTPIND.7",
    // Pin numbers of ports C and D, A.4, and by leg.
    "C.0", "C.1", "C.2", "C.3", "C.4", "C.5", "C.6", "C.7", "A.4", "D.0", "D.1", "D.2", "D.3", "D.4", "D.5",
    "D.6", "D.7", "S.0", "S.1", "S.2", "S.3", "S.4", "S.5", "S.6", "S.7", "S.8", "S.9", "S.10", "S.11", "S.12",
    "S.13", "S.A0", "S.A1", "S.A2", "S.A3", "S.A4", "S.A5",
    // Direction bits.
    "DIRB.0", "DIRB.1", "DIRB.2", "DIRB.3", "DIRB.4", "DIRB.5", "DIRB.6", "DIRB.7", "DIRC.0", "DIRC.1",
    "DIRC.2", "DIRC.3", "DIRC.4", "DIRC.5", "DIRC.6", "DIRC.7", "DIRA.0", "DIRA.1", "DIRA.2", "DIRA.3",
    "DIRA.4", "DIRA.5", "DIRA.6", "DIRA.7", "DIRD.0", "DIRD.1", "DIRD.2", "DIRD.3", "DIRD.4", "DIRD.5",
    "DIRD.6", "DIRD.7", "DIRS.0", "DIRS.1", "DIRS.2", "DIRS.3", "DIRS.4", "DIRS.5", "DIRS.6", "DIRS.7",
    "DIRS.8", "DIRS.9", "DIRS.10", "DIRS.11", "DIRS.12", "DIRS.13", "DIRS.A0", "DIRS.A1", "DIRS.A2", "DIRS.A3",
    "DIRS.A4", "DIRS.A5",
    // Flags, byte pointers and the upper pointer bytes.
    "HINT2FLAG", "COMPFLAG", "BPTR0", "BPTR1", "BPTR2", "BPTR3", "BPTR4", "BPTR5", "BPTR6", "BPTR7", "BPTR",
    "PTR8", "PTR9", "PTR10", "PTR11", "PTR12", "PTR13", "PTR14", "PTR15", "PTRH",
    // Port bytes, the upper byte and word variables, port words.
    "PINSB", "PINSA", "DIRSB", "DIRSC", "DIRSA", "DIRSD", "B28", "B29", "B30", "B31", "B32", "B33", "B34",
    "B35", "B36", "B37", "B38", "B39", "B40", "B41", "B42", "B43", "B44", "B45", "B46", "B47", "B48", "B49",
    "B50", "B51", "B52", "B53", "B54", "B55", "PORT_WB", "PORT_WC", "PORT_WA", "PORT_WD", "W14", "W15", "W16",
    "W17", "W18", "W19", "W20", "W21", "W22", "W23", "W24", "W25", "W26", "W27",
    // Special registers, byte pointer accesses and output port bytes.
    "ADCSETUP", "ADCSETUP2", "TIMER1", "TIMER3", "COMPVALUE", "@BPTR", "@BPTRINC", "@BPTRDEC", "OUTPINSC",
    "OUTPINSA", "OUTPINSD",
    // Clock, serial mode and uni command constants.
    "M16", "EM32", "EM40", "EM64", "T9600", "N9600", "UNI_READ", "UNI_CRRD", "UNI_WRITE", "UNI_WREN",
    "UNI_WRDI", "UNI_RDSR", "UNI_WRSR", "UNI_ERAL", "UNI_SETAL",
};

// The rows kept with the part's values: variables with their 7-bit codes.
constexpr sym_init_entry kChangedBeforeBits[] = {
    {"A.0", 0, leaf::T_CONST, F_CONST},
    {"A.1", 1, leaf::T_CONST, F_CONST},
    {"A.2", 2, leaf::T_CONST, F_CONST},
    {"A.3", 3, leaf::T_CONST, F_CONST},
    {"A.5", 5, leaf::T_CONST, F_CONST},
    {"A.6", 6, leaf::T_CONST, F_CONST},
    {"A.7", 7, leaf::T_CONST, F_CONST},
    {"PINC.0", 0, leaf::T_VAR, 0},
    {"PINC.1", 1, leaf::T_VAR, 0},
    {"PINC.2", 2, leaf::T_VAR, 0},
    {"PINC.3", 3, leaf::T_VAR, 0},
    {"PINC.4", 4, leaf::T_VAR, 0},
    {"PINC.5", 5, leaf::T_VAR, 0},
    {"PINC.6", 6, leaf::T_VAR, 0},
    {"PINC.7", 7, leaf::T_VAR, 0},
    {"PIND.0", 0, leaf::T_VAR, 0},
    {"PIND.1", 1, leaf::T_VAR, 0},
    {"PIND.2", 2, leaf::T_VAR, 0},
    {"PIND.3", 3, leaf::T_VAR, 0},
    {"PIND.4", 4, leaf::T_VAR, 0},
    {"PIND.5", 5, leaf::T_VAR, 0},
    {"PIND.6", 6, leaf::T_VAR, 0},
    {"PIND.7", 7, leaf::T_VAR, 0},
    {"FLAG0", 8, leaf::T_VAR, 0},
    {"FLAG1", 9, leaf::T_VAR, 0},
    {"FLAG2", 10, leaf::T_VAR, 0},
    {"FLAG3", 11, leaf::T_VAR, 0},
    {"FLAG4", 12, leaf::T_VAR, 0},
    {"FLAG5", 13, leaf::T_VAR, 0},
    {"FLAG6", 14, leaf::T_VAR, 0},
    {"FLAG7", 15, leaf::T_VAR, 0},
    {"HINT0FLAG", 8, leaf::T_VAR, 0},
    {"HINT1FLAG", 9, leaf::T_VAR, 0},
    {"HINTFLAG", 10, leaf::T_VAR, 0},
    {"HSERINFLAG", 13, leaf::T_VAR, 0},
    {"HSERFLAG", 13, leaf::T_VAR, 0},
    {"HI2CFLAG", 14, leaf::T_VAR, 0},
    {"TOFLAG", 15, leaf::T_VAR, 0},
};

// The changed rows that follow the bit variables BIT0-BIT31, which are the
// shared blocks of the other masters.
constexpr sym_init_entry kChangedAfterBits[] = {
    {"PINSC", 32, leaf::T_VAR, 0},
    {"PINSD", 32, leaf::T_VAR, 0},
    {"FLAGS", 33, leaf::T_VAR, 0},
    {"OUTPINSB", 48, leaf::T_VAR, 0},
    {"B4", 36, leaf::T_VAR, 0},
    {"B5", 37, leaf::T_VAR, 0},
    {"B8", 38, leaf::T_VAR, 0},
    {"B9", 39, leaf::T_VAR, 0},
    {"B12", 40, leaf::T_VAR, 0},
    {"B13", 41, leaf::T_VAR, 0},
    {"B16", 42, leaf::T_VAR, 0},
    {"B17", 43, leaf::T_VAR, 0},
    {"B20", 44, leaf::T_VAR, 0},
    {"B21", 45, leaf::T_VAR, 0},
    {"B24", 46, leaf::T_VAR, 0},
    {"B25", 47, leaf::T_VAR, 0},
    {"B2", 98, leaf::T_VAR, 0},
    {"B3", 99, leaf::T_VAR, 0},
    {"B6", 100, leaf::T_VAR, 0},
    {"B7", 101, leaf::T_VAR, 0},
    {"B10", 102, leaf::T_VAR, 0},
    {"B11", 103, leaf::T_VAR, 0},
    {"B14", 104, leaf::T_VAR, 0},
    {"B15", 105, leaf::T_VAR, 0},
    {"B18", 106, leaf::T_VAR, 0},
    {"B19", 107, leaf::T_VAR, 0},
    {"B22", 108, leaf::T_VAR, 0},
    {"B23", 109, leaf::T_VAR, 0},
    {"W2", 52, leaf::T_VAR, 0},
    {"W4", 54, leaf::T_VAR, 0},
    {"W6", 56, leaf::T_VAR, 0},
    {"W8", 58, leaf::T_VAR, 0},
    {"W10", 60, leaf::T_VAR, 0},
    {"W12", 62, leaf::T_VAR, 0},
    {"W1", 114, leaf::T_VAR, 0},
    {"W3", 116, leaf::T_VAR, 0},
    {"W5", 118, leaf::T_VAR, 0},
    {"W7", 120, leaf::T_VAR, 0},
    {"W9", 122, leaf::T_VAR, 0},
    {"W11", 124, leaf::T_VAR, 0},
    {"@PTRDEC", 71, leaf::T_VAR, 0},
    {"@PTR", 96, leaf::T_VAR, 0},
    {"@PTRINC", 112, leaf::T_VAR, 0},
    {"PTR0", 72, leaf::T_VAR, 0},
    {"PTR1", 73, leaf::T_VAR, 0},
    {"PTR2", 74, leaf::T_VAR, 0},
    {"PTR3", 75, leaf::T_VAR, 0},
    {"PTR4", 76, leaf::T_VAR, 0},
    {"PTR5", 77, leaf::T_VAR, 0},
    {"PTR6", 78, leaf::T_VAR, 0},
    {"PTR7", 79, leaf::T_VAR, 0},
    {"PTR", 97, leaf::T_VAR, 0},
    {"PTRL", 97, leaf::T_VAR, 0},
    {"K31", 1, leaf::T_CONST, F_CONST},
    {"K250", 33, leaf::T_CONST, F_CONST},
    {"K500", 49, leaf::T_CONST, F_CONST},
    {"M1", 65, leaf::T_CONST, F_CONST},
    {"M2", 81, leaf::T_CONST, F_CONST},
    {"M4", 97, leaf::T_CONST, F_CONST},
    {"M8", 113, leaf::T_CONST, F_CONST},
    {"MDEFAULT", 97, leaf::T_CONST, F_CONST},
    {"EM16", 8, leaf::T_CONST, F_CONST},
    {"EM20", 10, leaf::T_CONST, F_CONST},
    {"T2400", 0, leaf::T_CONST, F_CONST},
    {"T1200", 1, leaf::T_CONST, F_CONST},
    {"T4800", 3, leaf::T_CONST, F_CONST},
    {"N2400", 4, leaf::T_CONST, F_CONST},
    {"N1200", 5, leaf::T_CONST, F_CONST},
    {"N4800", 7, leaf::T_CONST, F_CONST},
    {"I2CSLOW", 137, leaf::T_CONST, F_CONST},
    {"I2CFAST", 1, leaf::T_CONST, F_CONST},
};

// Rows new to these parts. The first field names an existing row that the entry is placed by, or
// is null for the chip names and the numbered pins. Each named anchor is a row of kChanged. The
// new names reuse codes that are already taken: PINS is 32, like PINSC and PINSD; OUTPINS is 48,
// like OUTPINSB; HINTALLFLAG, T3FLAG and T1FLAG share the codes of FLAG3, FLAG4 and FLAG7. The
// numbered pins keep the values 0–7. OUTPUTn are constants, while OUTPINn, PINn and INPUTn are
// variables.
constexpr SymbolInsert kAdded[] = {
    // The chip names and the pins by number: outputs, output and input bits.
    {nullptr, {"Q73", 1, leaf::T_VAR, 0}},
    {nullptr, {"Q76", 1, leaf::T_VAR, 0}},
    {nullptr, {"OUTPUT0", 0, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT1", 1, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT2", 2, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT3", 3, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT4", 4, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT5", 5, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT6", 6, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPUT7", 7, leaf::T_CONST, F_CONST}},
    {nullptr, {"OUTPIN0", 0, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN1", 1, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN2", 2, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN3", 3, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN4", 4, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN5", 5, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN6", 6, leaf::T_VAR, 0}},
    {nullptr, {"OUTPIN7", 7, leaf::T_VAR, 0}},
    {nullptr, {"PIN0", 0, leaf::T_VAR, 0}},
    {nullptr, {"PIN1", 1, leaf::T_VAR, 0}},
    {nullptr, {"PIN2", 2, leaf::T_VAR, 0}},
    {nullptr, {"PIN3", 3, leaf::T_VAR, 0}},
    {nullptr, {"PIN4", 4, leaf::T_VAR, 0}},
    {nullptr, {"PIN5", 5, leaf::T_VAR, 0}},
    {nullptr, {"PIN6", 6, leaf::T_VAR, 0}},
    {nullptr, {"PIN7", 7, leaf::T_VAR, 0}},
    {nullptr, {"INPUT0", 0, leaf::T_VAR, 0}},
    {nullptr, {"INPUT1", 1, leaf::T_VAR, 0}},
    {nullptr, {"INPUT2", 2, leaf::T_VAR, 0}},
    {nullptr, {"INPUT3", 3, leaf::T_VAR, 0}},
    {nullptr, {"INPUT4", 4, leaf::T_VAR, 0}},
    {nullptr, {"INPUT5", 5, leaf::T_VAR, 0}},
    {nullptr, {"INPUT6", 6, leaf::T_VAR, 0}},
    {nullptr, {"INPUT7", 7, leaf::T_VAR, 0}},
    // Further flag names, the pin and output bytes.
    {"TOFLAG", {"HINTALLFLAG", 11, leaf::T_VAR, 0}},
    {"TOFLAG", {"T3FLAG", 12, leaf::T_VAR, 0}},
    {"TOFLAG", {"T1FLAG", 15, leaf::T_VAR, 0}},
    {"PINSD", {"PINS", 32, leaf::T_VAR, 0}},
    {"PINSD", {"OUTPINS", 48, leaf::T_VAR, 0}},
    // Clock and serial mode constants.
    {"K500", {"K125", 17, leaf::T_CONST, F_CONST}},
    {"EM20", {"EM4", 2, leaf::T_CONST, F_CONST}},
    {"EM20", {"EM8", 4, leaf::T_CONST, F_CONST}},
    {"T4800", {"T600", 2, leaf::T_CONST, F_CONST}},
    {"N4800", {"N600", 6, leaf::T_CONST, F_CONST}},
};

// The change rows as one list, in this order: the A pins and the port C and D pin bits, then the
// shared BIT0–BIT31 blocks unaltered, then the bytes, words, pointers and constants. Some of these
// codes are matched elsewhere. @PTRINC 112 and @PTRDEC 71 are the keys of q73_stepping_dest_notes,
// and 48 (OUTPINSB) is the outpins code that q73_fix_output7 writes into its test. Changing any of
// them here breaks those matches. Every variable code fits in 7 bits; the largest, W11, is 124,
// below 128. PTR and PTRL both name 97.
constexpr auto kChanged = join_rows(kChangedBeforeBits, symbol_blocks::kBitVars0To15, symbol_blocks::kBitVars16To31,
                                  kChangedAfterBits);

// Bundles the removed names, the joined change rows and the insertions into one edit set. Both
// edited_size and edit_symbols read this same set, so the table's size and its contents are
// derived from the same three lists.
constexpr SymbolEdits kEdits = {kRemoved, kChanged.rows, kAdded};

}  // namespace q73_symbol_edits

// Builds the Q73 table at compile time from the Q74 one. edited_size computes the array bound from
// the same table and edits, so adding or removing a name in any list resizes the result without a
// count kept by hand.
inline constexpr auto q73_symbols =
    edit_symbols<edited_size(q74_sym_init, q73_symbol_edits::kEdits)>(q74_sym_init, q73_symbol_edits::kEdits);
// The lookup entries over q73_symbols. constinit requires them to be constant-initialized, so they
// are ready before any dynamic initialization runs, and entries receives this variable's own
// address.
inline constinit PredefinedEntries<q73_symbols> q73_symbol_entries = q73_symbols.entries(&q73_symbol_entries);
// Pins the final row count. Any edit that changes how many rows the table holds, such as one more
// removal or one more insertion, stops the build here until 461 is checked against the lists and
// updated.
static_assert(std::size(q73_symbols.rows) == 461);
