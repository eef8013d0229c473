// Names of the extended generation's 256 variable codes, as the simulation
// file writes them: four banks of 64 codes with the same plan (B, C, A, D).
#include "extended/var_names.h"

namespace ext {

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

}  // namespace ext
