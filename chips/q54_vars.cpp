// Variable codes of the Q54 build: their names in the simulation file and
// the word variables of the clash check.
#include "chips/q54.h"

// Each name's index is its variable code, so the array must keep exactly 128 entries, one for
// every 7-bit code, and no entry may be inserted or reordered. The second bank mirrors the first
// 64 places higher. For example, B0 at 34 pairs with B14 at 98, W0 at 50 with W7 at 114, and
// PINB.0 at 0 with DIRB.0 at 64. Word wN sits on an even code, and its byte halves are the codes
// the word table lists, such as w7 at 114 with halves 98 and 99.
const char *const q54_var_names[] = {
    "PINB.0", "PINB.1", "PINB.2", "PINB.3", "PINB.4", "PINB.5", "PINB.6", "PINB.7",  // 0-7
    "PINC.0", "PINC.1", "PINC.2", "PINC.3", "PINC.4", "PINC.5", "PINC.6", "PINC.7",  // 8-15
    "BIT0", "BIT1", "BIT2", "BIT3", "BIT4", "BIT5", "BIT6", "BIT7",  // 16-23
    "BIT8", "BIT9", "BIT10", "BIT11", "BIT12", "BIT13", "BIT14", "BIT15",  // 24-31
    "PINSB", "PINSC", "B0", "B1", "B2", "B3", "B4", "B5",  // 32-39
    "B6", "B7", "B8", "B9", "B10", "B11", "B12", "B13",  // 40-47
    "OUTPINSB", "S_W0", "W0", "S_W1", "W1", "S_W2", "W2", "S_W3",  // 48-55
    "W3", "S_W4", "W4", "S_W5", "W5", "S_W6", "W6", "S_W7",  // 56-63
    "DIRB.0", "DIRB.1", "DIRB.2", "DIRB.3", "DIRB.4", "DIRB.5", "DIRB.6", "DIRB.7",  // 64-71
    "DIRC.0", "DIRC.1", "DIRC.2", "DIRC.3", "DIRC.4", "DIRC.5", "DIRC.6", "DIRC.7",  // 72-79
    "BIT16", "BIT17", "BIT18", "BIT19", "BIT20", "BIT21", "BIT22", "BIT23",  // 80-87
    "BIT24", "BIT25", "BIT26", "BIT27", "BIT28", "BIT29", "BIT30", "BIT31",  // 88-95
    "DIRSB", "DIRSC", "B14", "B15", "B16", "B17", "B18", "B19",  // 96-103
    "B20", "B21", "B22", "B23", "B24", "B25", "B26", "B27",  // 104-111
    "OUTPINSC", "H_W0", "W7", "H_W1", "W8", "H_W2", "W9", "BPTR",  // 112-119
    "W10", "ATBPTR", "W11", "ATBPTRINC", "W12", "ATBPTRDEC", "W13", "ADCSETUP",  // 120-127
};

// Word variables. wN has the byte halves b(2N) and b(2N+1); the s_w words,
// time and bptr have none, so the check leaves their own code.
const WordVar q54_word_vars[] = {
    {49, "Word variable s_w0(task) used twice!", -1, -1, nullptr, nullptr, 49},
    {51, "Word variable s_w1 used twice!", -1, -1, nullptr, nullptr, 51},
    {53, "Word variable s_w2 used twice!", -1, -1, nullptr, nullptr, 53},
    {55, "Word variable s_w3 used twice!", -1, -1, nullptr, nullptr, 55},
    {57, "Word variable s_w4 used twice!", -1, -1, nullptr, nullptr, 57},
    {59, "Word variable s_w5 used twice!", -1, -1, nullptr, nullptr, 59},
    {61, "Word variable s_w6 used twice!", -1, -1, nullptr, nullptr, 61},
    {63, "Word variable time used twice!", -1, -1, nullptr, nullptr, 63},
    {119, "Word variable bptr used twice!", -1, -1, nullptr, nullptr, 119},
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
     "Variable b10 clashes with variable w5!", "Variable b11 clashes with variable w5!", 44},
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
};
