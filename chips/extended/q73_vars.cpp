// Variable codes of the Q73 builds: their names in the simulation file, one
// per 7-bit code, and the word variables of the clash check.
#include "chips/extended/q73.h"

// Indexed by the variable code, 0 to 127. The upper 64 codes hold the odd-numbered words and their
// bytes at the lower codes plus 64: w1 at 114 is w0's 50 plus 64, and its bytes b2 and b3 at 98
// and 99 are b0 and b1's 34 and 35 plus 64. Codes 64-70 have no variable and show as "?". Between
// the words sit S_W0-S_W7 at the odd codes 49-63 and H_W0-H_W7 at 113-127, which q73_word_vars
// does not list, so only w0-w13 enter the clash check.
const char *const q73_var_names[kQ73VarNames] = {
    "PIN0", "PIN1", "PIN2", "PIN3", "PIN4", "PIN5", "PIN6", "PIN7",  // 0-7
    "FLAG0", "FLAG1", "FLAG2", "FLAG3", "FLAG4", "FLAG5", "FLAG6", "FLAG7",  // 8-15
    "BIT0", "BIT1", "BIT2", "BIT3", "BIT4", "BIT5", "BIT6", "BIT7",  // 16-23
    "BIT8", "BIT9", "BIT10", "BIT11", "BIT12", "BIT13", "BIT14", "BIT15",  // 24-31
    "PINS", "FLAGS", "B0", "B1", "B4", "B5", "B8", "B9",  // 32-39
    "B12", "B13", "B16", "B17", "B20", "B21", "B24", "B25",  // 40-47
    "OUTPINS", "S_W0", "W0", "S_W1", "W2", "S_W2", "W4", "S_W3",  // 48-55
    "W6", "S_W4", "W8", "S_W5", "W10", "S_W6", "W12", "S_W7",  // 56-63
    "?", "?", "?", "?", "?", "?", "?", "ATPTRDEC",  // 64-71
    "PTR0", "PTR1", "PTR2", "PTR3", "PTR4", "PTR5", "PTR6", "PTR7",  // 72-79
    "BIT16", "BIT17", "BIT18", "BIT19", "BIT20", "BIT21", "BIT22", "BIT23",  // 80-87
    "BIT24", "BIT25", "BIT26", "BIT27", "BIT28", "BIT29", "BIT30", "BIT31",  // 88-95
    "ATPTR", "PTR", "B2", "B3", "B6", "B7", "B10", "B11",  // 96-103
    "B14", "B15", "B18", "B19", "B22", "B23", "B26", "B27",  // 104-111
    "ATPTRINC", "H_W0", "W1", "H_W1", "W3", "H_W2", "W5", "H_W3",  // 112-119
    "W7", "H_W4", "W9", "H_W5", "W11", "H_W6", "W13", "H_W7",  // 120-127
};

// Only w0-w13 are words. w(2k) has the code 50 + 2k and the byte halves
// b(4k) and b(4k+1); w(2k+1) has 114 + 2k and b(4k+2) and b(4k+3). The check
// leaves the low half's code.
const WordVar q73_word_vars[kQ73WordVars] = {
    {50, "Word variable w0 used twice!", 34, 35,
     "Variable b0 clashes with variable w0!", "Variable b1 clashes with variable w0!", 34},
    {114, "Word variable w1 used twice!", 98, 99,
     "Variable b2 clashes with variable w1!", "Variable b3 clashes with variable w1!", 98},
    {52, "Word variable w2 used twice!", 36, 37,
     "Variable b4 clashes with variable w2!", "Variable b5 clashes with variable w2!", 36},
    {116, "Word variable w3 used twice!", 100, 101,
     "Variable b6 clashes with variable w3!", "Variable b7 clashes with variable w3!", 100},
    {54, "Word variable w4 used twice!", 38, 39,
     "Variable b8 clashes with variable w4!", "Variable b9 clashes with variable w4!", 38},
    {118, "Word variable w5 used twice!", 102, 103,
     "Variable b10 clashes with variable w5!", "Variable b11 clashes with variable w5!", 102},
    {56, "Word variable w6 used twice!", 40, 41,
     "Variable b12 clashes with variable w6!", "Variable b13 clashes with variable w6!", 40},
    {120, "Word variable w7 used twice!", 104, 105,
     "Variable b14 clashes with variable w7!", "Variable b15 clashes with variable w7!", 104},
    {58, "Word variable w8 used twice!", 42, 43,
     "Variable b16 clashes with variable w8!", "Variable b17 clashes with variable w8!", 42},
    {122, "Word variable w9 used twice!", 106, 107,
     "Variable b18 clashes with variable w9!", "Variable b19 clashes with variable w9!", 106},
    {60, "Word variable w10 used twice!", 44, 45,
     "Variable b20 clashes with variable w10!", "Variable b21 clashes with variable w10!", 44},
    {124, "Word variable w11 used twice!", 108, 109,
     "Variable b22 clashes with variable w11!", "Variable b23 clashes with variable w11!", 108},
    {62, "Word variable w12 used twice!", 46, 47,
     "Variable b24 clashes with variable w12!", "Variable b25 clashes with variable w12!", 46},
    {126, "Word variable w13 used twice!", 110, 111,
     "Variable b26 clashes with variable w13!", "Variable b27 clashes with variable w13!", 110},
};
