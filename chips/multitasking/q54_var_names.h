// Variable codes of the Q54 build: their names in the simulation file, one
// per 7-bit code. Other chips' name tables are this table with edits.
#pragma once

constexpr int kQ54VarNames = 128;

inline constexpr const char *q54_var_names[kQ54VarNames] = {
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
