// Names of the extended generation's 256 variable codes, as the simulation
// file writes them: four banks of 64 codes with the same plan (B, C, A, D).
#include "extended/var_names.h"

#include "emitter/emitter.h"
#include "frontend/node.h"

namespace ext {

// Indexed by the 8-bit variable code, so it must hold exactly kVarCodes names, here 32 rows of 8.
// Each 64-code bank follows one plan. Offsets 0-31 hold bank-specific bits (PINB.0-PIND.7,
// DIRB.0-DIRD.7, BIT0-BIT31, then FLAG0-7, BPTR0-7 and PTR0-15). Offsets 32 and 33 hold that
// bank's PINS and DIRS. Offsets 34-47 hold fourteen byte variables, and offset 48 holds PORT_W.
// From 49 to 63, even offsets hold the word variables W0-W27 and odd offsets hold special names. A
// word's code is its low byte's code plus 16: W0 at 50 pairs with B0 at 34 and B1 at 35, matching
// word_vars.
const char *const var_names[kVarCodes] = {
    "PINB.0", "PINB.1", "PINB.2", "PINB.3", "PINB.4", "PINB.5", "PINB.6", "PINB.7",
    "PINC.0", "PINC.1", "PINC.2", "PINC.3", "PINC.4", "PINC.5", "PINC.6", "PINC.7",
    "PINA.0", "PINA.1", "PINA.2", "PINA.3", "PINA.4", "PINA.5", "PINA.6", "PINA.7",
    "PIND.0", "PIND.1", "PIND.2", "PIND.3", "PIND.4", "PIND.5", "PIND.6", "PIND.7",
    "PINSB", "DIRSB", "B0", "B1", "B2", "B3", "B4", "B5",
    "B6", "B7", "B8", "B9", "B10", "B11", "B12", "B13",
    "PORT_WB", "S_W0", "W0", "S_W1", "W1", "S_W2", "W2", "S_W3",
    "W3", "S_W4", "W4", "S_W5", "W5", "S_W6", "W6", "S_W7",
    "DIRB.0", "DIRB.1", "DIRB.2", "DIRB.3", "DIRB.4", "DIRB.5", "DIRB.6", "DIRB.7",
    "DIRC.0", "DIRC.1", "DIRC.2", "DIRC.3", "DIRC.4", "DIRC.5", "DIRC.6", "DIRC.7",
    "DIRA.0", "DIRA.1", "DIRA.2", "DIRA.3", "DIRA.4", "DIRA.5", "DIRA.6", "DIRA.7",
    "DIRD.0", "DIRD.1", "DIRD.2", "DIRD.3", "DIRD.4", "DIRD.5", "DIRD.6", "DIRD.7",
    "PINSC", "DIRSC", "B14", "B15", "B16", "B17", "B18", "B19",
    "B20", "B21", "B22", "B23", "B24", "B25", "B26", "B27",
    "PORT_WC", "H_W0", "W7", "H_W1", "W8", "H_W2", "W9", "H_W3",
    "W10", "H_W4", "W11", "H_W5", "W12", "H_W6", "W13", "H_W7",
    "BIT0", "BIT1", "BIT2", "BIT3", "BIT4", "BIT5", "BIT6", "BIT7",
    "BIT8", "BIT9", "BIT10", "BIT11", "BIT12", "BIT13", "BIT14", "BIT15",
    "BIT16", "BIT17", "BIT18", "BIT19", "BIT20", "BIT21", "BIT22", "BIT23",
    "BIT24", "BIT25", "BIT26", "BIT27", "BIT28", "BIT29", "BIT30", "BIT31",
    "PINSA", "DIRSA", "B28", "B29", "B30", "B31", "B32", "B33",
    "B34", "B35", "B36", "B37", "B38", "B39", "B40", "B41",
    "PORT_WA", "ATPTR", "W14", "ATPTRINC", "W15", "ATPTRDEC", "W16", "ATBPTR",
    "W17", "ATBPTRINC", "W18", "ATBPTRDEC", "W19", "PTR", "W20", "ADCSETUP",
    "FLAG0", "FLAG1", "FLAG2", "FLAG3", "FLAG4", "FLAG5", "FLAG6", "FLAG7",
    "BPTR0", "BPTR1", "BPTR2", "BPTR3", "BPTR4", "BPTR5", "BPTR6", "BPTR7",
    "PTR0", "PTR1", "PTR2", "PTR3", "PTR4", "PTR5", "PTR6", "PTR7",
    "PTR8", "PTR9", "PTR10", "PTR11", "PTR12", "PTR13", "PTR14", "PTR15",
    "PINSD", "DIRSD", "B42", "B43", "B44", "B45", "B46", "B47",
    "B48", "B49", "B50", "B51", "B52", "B53", "B54", "B55",
    "PORT_WD", "OUTPINSB", "W21", "OUTPINSC", "W22", "OUTPINSA", "W23", "OUTPINSD",
    "W24", "FLAGS", "W25", "BPTR", "W26", "PTRL", "W27", "PTRH",
};

// wN has the byte halves b(2N) and b(2N+1) (the low-byte text of w5 has no
// '!'); the s_w words leave their own code for the next operand's check,
// ptr the code of ptrh.
const WordVar word_vars[kWordVars] = {
    {49, "Word variable s_w0 used twice!", -1, -1, nullptr, nullptr, 49},
    {51, "Word variable s_w1 used twice!", -1, -1, nullptr, nullptr, 51},
    {53, "Word variable s_w2 used twice!", -1, -1, nullptr, nullptr, 53},
    {55, "Word variable s_w3 (timer3) used twice!", -1, -1, nullptr, nullptr, 55},
    {57, "Word variable s_w4 (compvalue) used twice!", -1, -1, nullptr, nullptr, 57},
    {59, "Word variable s_w5 (hserinpt) used twice!", -1, -1, nullptr, nullptr, 59},
    {61, "Word variable s_w6 (hi2clast) used twice!", -1, -1, nullptr, nullptr, 61},
    {63, "Word variable s_w7 (timer) used twice!", -1, -1, nullptr, nullptr, 63},
    {50, "Word variable w0 used twice!", 34, 35,
     "Variable b0 clashes with variable w0!", "Variable b1 clashes with variable w0!", 34},
    {52, "Word variable w1 used twice!", 36, 37,
     "Variable b2 clashes with variable w1!", "Variable b3 clashes with variable w1!", 36},
    {54, "Word variable w2 used twice!", 38, 39,
     "Variable b4 clashes with variable w2!", "Variable b5 clashes with variable w2!", 38},
    {56, "Word variable w3 used twice!", 40, 41,
     "Variable b6 clashes with variable w3!", "Variable b7 clashes with variable w3!", 40},
    {58, "Word variable w4 used twice!", 42, 43,
     "Variable b8 clashes with variable w4!", "Variable b9 clashes with variable w4!", 42},
    {60, "Word variable w5 used twice!", 44, 45,
     "Variable b10 clashes with variable w5", "Variable b11 clashes with variable w5!", 44},
    {62, "Word variable w6 used twice!", 46, 47,
     "Variable b12 clashes with variable w6!", "Variable b13 clashes with variable w6!", 46},
    {114, "Word variable w7 used twice!", 98, 99,
     "Variable b14 clashes with variable w7!", "Variable b15 clashes with variable w7!", 98},
    {116, "Word variable w8 used twice!", 100, 101,
     "Variable b16 clashes with variable w8!", "Variable b17 clashes with variable w8!", 100},
    {118, "Word variable w9 used twice!", 102, 103,
     "Variable b18 clashes with variable w9!", "Variable b19 clashes with variable w9!", 102},
    {120, "Word variable w10 used twice!", 104, 105,
     "Variable b20 clashes with variable w10!", "Variable b21 clashes with variable w10!", 104},
    {122, "Word variable w11 used twice!", 106, 107,
     "Variable b22 clashes with variable w11!", "Variable b23 clashes with variable w11!", 106},
    {124, "Word variable w12 used twice!", 108, 109,
     "Variable b24 clashes with variable w12!", "Variable b25 clashes with variable w12!", 108},
    {126, "Word variable w13 used twice!", 110, 111,
     "Variable b26 clashes with variable w13!", "Variable b27 clashes with variable w13!", 110},
    {178, "Word variable w14 used twice!", 162, 163,
     "Variable b28 clashes with variable w14!", "Variable b29 clashes with variable w14!", 162},
    {180, "Word variable w15 used twice!", 164, 165,
     "Variable b30 clashes with variable w15!", "Variable b31 clashes with variable w15!", 164},
    {182, "Word variable w16 used twice!", 166, 167,
     "Variable b32 clashes with variable w16!", "Variable b33 clashes with variable w16!", 166},
    {184, "Word variable w17 used twice!", 168, 169,
     "Variable b34 clashes with variable w17!", "Variable b35 clashes with variable w17!", 168},
    {186, "Word variable w18 used twice!", 170, 171,
     "Variable b36 clashes with variable w18!", "Variable b37 clashes with variable w18!", 170},
    {188, "Word variable w19 used twice!", 172, 173,
     "Variable b38 clashes with variable w19!", "Variable b39 clashes with variable w19!", 172},
    {190, "Word variable w20 used twice!", 174, 175,
     "Variable b40 clashes with variable w20!", "Variable b41 clashes with variable w20!", 174},
    {242, "Word variable w21 used twice!", 226, 227,
     "Variable b42 clashes with variable w21!", "Variable b43 clashes with variable w21!", 226},
    {244, "Word variable w22 used twice!", 228, 229,
     "Variable b44 clashes with variable w22!", "Variable b45 clashes with variable w22!", 228},
    {246, "Word variable w23 used twice!", 230, 231,
     "Variable b46 clashes with variable w23!", "Variable b47 clashes with variable w23!", 230},
    {248, "Word variable w24 used twice!", 232, 233,
     "Variable b48 clashes with variable w24!", "Variable b49 clashes with variable w24!", 232},
    {250, "Word variable w25 used twice!", 234, 235,
     "Variable b50 clashes with variable w25!", "Variable b51 clashes with variable w25!", 234},
    {252, "Word variable w26 used twice!", 236, 237,
     "Variable b52 clashes with variable w26!", "Variable b53 clashes with variable w26!", 236},
    {254, "Word variable w27 used twice!", 238, 239,
     "Variable b54 clashes with variable w27!", "Variable b55 clashes with variable w27!", 238},
    {189, "Word variable ptr used twice!", 253, 255,
     "Variable b54 clashes with variable ptrl!", "Variable b55 clashes with variable ptrh!", 255},
};

namespace {
// The port B pin bits are codes 0 to 7, PINB.0 to PINB.7 in var_names, the first row of the first
// bank.
constexpr int64_t kLastPortBPin = 7;
// Code 32 is PINSB, the whole port B pin byte at offset 32 of the first bank.
constexpr int64_t kPinsB = 32;
// Code 48 is PORT_WB, at offset 48 of the first bank.
constexpr int64_t kPortWB = 48;
}  // namespace

// Writes its answer to the shared need_fix instead of returning it, so each call replaces the
// previous mark and need_fix reflects only the node passed last. The caller must read it before
// marking another destination. Only n->value is read, so the node is expected to carry a variable
// code there.
void mark_port_b(node *n) {
  // The range test needs both bounds because value is signed, and a negative value is never
  // marked. Traced through this line: value 5 (PINB.5) and value 48 (PORT_WB) set need_fix true.
  // Value 33 (DIRSB), value 8 (PINC.0) and value 64 (DIRB.0) leave it false, as do the other
  // banks' PINS and PORT_W codes (96, 112, 160 ...).
  need_fix = (n->value >= 0 && n->value <= kLastPortBPin) || n->value == kPinsB || n->value == kPortWB;
}

}  // namespace ext
