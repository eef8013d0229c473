// Blocks of predefined-symbol rows that the master tables of several
// generations share, each in the load order the tables keep: a table names
// them between its own rows (join_rows), so that a shared row is written
// once.
#pragma once
#include "frontend/node.h"

namespace symbol_blocks {

// The bit variables BIT0-BIT15 on codes 16-31.
inline constexpr sym_init_entry kBitVars0To15[] = {
    {"BIT0", 16, leaf::T_VAR, 0},
    {"BIT1", 17, leaf::T_VAR, 0},
    {"BIT2", 18, leaf::T_VAR, 0},
    {"BIT3", 19, leaf::T_VAR, 0},
    {"BIT4", 20, leaf::T_VAR, 0},
    {"BIT5", 21, leaf::T_VAR, 0},
    {"BIT6", 22, leaf::T_VAR, 0},
    {"BIT7", 23, leaf::T_VAR, 0},
    {"BIT8", 24, leaf::T_VAR, 0},
    {"BIT9", 25, leaf::T_VAR, 0},
    {"BIT10", 26, leaf::T_VAR, 0},
    {"BIT11", 27, leaf::T_VAR, 0},
    {"BIT12", 28, leaf::T_VAR, 0},
    {"BIT13", 29, leaf::T_VAR, 0},
    {"BIT14", 30, leaf::T_VAR, 0},
    {"BIT15", 31, leaf::T_VAR, 0},
};

// The bit variables BIT16-BIT31 on codes 80-95.
inline constexpr sym_init_entry kBitVars16To31[] = {
    {"BIT16", 80, leaf::T_VAR, 0},
    {"BIT17", 81, leaf::T_VAR, 0},
    {"BIT18", 82, leaf::T_VAR, 0},
    {"BIT19", 83, leaf::T_VAR, 0},
    {"BIT20", 84, leaf::T_VAR, 0},
    {"BIT21", 85, leaf::T_VAR, 0},
    {"BIT22", 86, leaf::T_VAR, 0},
    {"BIT23", 87, leaf::T_VAR, 0},
    {"BIT24", 88, leaf::T_VAR, 0},
    {"BIT25", 89, leaf::T_VAR, 0},
    {"BIT26", 90, leaf::T_VAR, 0},
    {"BIT27", 91, leaf::T_VAR, 0},
    {"BIT28", 92, leaf::T_VAR, 0},
    {"BIT29", 93, leaf::T_VAR, 0},
    {"BIT30", 94, leaf::T_VAR, 0},
    {"BIT31", 95, leaf::T_VAR, 0},
};

// The byte variables B0-B27, each of the first bank followed by its
// partner of the second (B0 and B14 ...).
inline constexpr sym_init_entry kByteVars0To27[] = {
    {"B0", 34, leaf::T_VAR, 0},
    {"B14", 98, leaf::T_VAR, 0},
    {"B1", 35, leaf::T_VAR, 0},
    {"B15", 99, leaf::T_VAR, 0},
    {"B2", 36, leaf::T_VAR, 0},
    {"B16", 100, leaf::T_VAR, 0},
    {"B3", 37, leaf::T_VAR, 0},
    {"B17", 101, leaf::T_VAR, 0},
    {"B4", 38, leaf::T_VAR, 0},
    {"B18", 102, leaf::T_VAR, 0},
    {"B5", 39, leaf::T_VAR, 0},
    {"B19", 103, leaf::T_VAR, 0},
    {"B6", 40, leaf::T_VAR, 0},
    {"B20", 104, leaf::T_VAR, 0},
    {"B7", 41, leaf::T_VAR, 0},
    {"B21", 105, leaf::T_VAR, 0},
    {"B8", 42, leaf::T_VAR, 0},
    {"B22", 106, leaf::T_VAR, 0},
    {"B9", 43, leaf::T_VAR, 0},
    {"B23", 107, leaf::T_VAR, 0},
    {"B10", 44, leaf::T_VAR, 0},
    {"B24", 108, leaf::T_VAR, 0},
    {"B11", 45, leaf::T_VAR, 0},
    {"B25", 109, leaf::T_VAR, 0},
    {"B12", 46, leaf::T_VAR, 0},
    {"B26", 110, leaf::T_VAR, 0},
    {"B13", 47, leaf::T_VAR, 0},
    {"B27", 111, leaf::T_VAR, 0},
};

// The word variables W0-W13, paired in the same way (W0 and W7 ...).
inline constexpr sym_init_entry kWordVars0To13[] = {
    {"W0", 50, leaf::T_VAR, 0},
    {"W7", 114, leaf::T_VAR, 0},
    {"W1", 52, leaf::T_VAR, 0},
    {"W8", 116, leaf::T_VAR, 0},
    {"W2", 54, leaf::T_VAR, 0},
    {"W9", 118, leaf::T_VAR, 0},
    {"W3", 56, leaf::T_VAR, 0},
    {"W10", 120, leaf::T_VAR, 0},
    {"W4", 58, leaf::T_VAR, 0},
    {"W11", 122, leaf::T_VAR, 0},
    {"W5", 60, leaf::T_VAR, 0},
    {"W12", 124, leaf::T_VAR, 0},
    {"W6", 62, leaf::T_VAR, 0},
    {"W13", 126, leaf::T_VAR, 0},
};

// The serial modes at a 4 MHz clock.
inline constexpr sym_init_entry kSerialModes4[] = {
    {"T2400_4", 0, leaf::T_CONST, F_CONST},
    {"T1200_4", 1, leaf::T_CONST, F_CONST},
    {"T600_4", 2, leaf::T_CONST, F_CONST},
    {"T4800_4", 3, leaf::T_CONST, F_CONST},
    {"N2400_4", 4, leaf::T_CONST, F_CONST},
    {"N1200_4", 5, leaf::T_CONST, F_CONST},
    {"N600_4", 6, leaf::T_CONST, F_CONST},
    {"N4800_4", 7, leaf::T_CONST, F_CONST},
};

// The serial modes at 8, 16 and 32 MHz.
inline constexpr sym_init_entry kSerialModes8To32[] = {
    {"T4800_8", 0, leaf::T_CONST, F_CONST},
    {"T2400_8", 1, leaf::T_CONST, F_CONST},
    {"T1200_8", 2, leaf::T_CONST, F_CONST},
    {"T9600_8", 3, leaf::T_CONST, F_CONST},
    {"N4800_8", 4, leaf::T_CONST, F_CONST},
    {"N2400_8", 5, leaf::T_CONST, F_CONST},
    {"N1200_8", 6, leaf::T_CONST, F_CONST},
    {"N9600_8", 7, leaf::T_CONST, F_CONST},
    {"T9600_16", 0, leaf::T_CONST, F_CONST},
    {"T4800_16", 1, leaf::T_CONST, F_CONST},
    {"T2400_16", 2, leaf::T_CONST, F_CONST},
    {"T19200_16", 3, leaf::T_CONST, F_CONST},
    {"N9600_16", 4, leaf::T_CONST, F_CONST},
    {"N4800_16", 5, leaf::T_CONST, F_CONST},
    {"N2400_16", 6, leaf::T_CONST, F_CONST},
    {"N19200_16", 7, leaf::T_CONST, F_CONST},
    {"T19200_32", 0, leaf::T_CONST, F_CONST},
    {"T9600_32", 1, leaf::T_CONST, F_CONST},
    {"T4800_32", 2, leaf::T_CONST, F_CONST},
    {"T38400_32", 3, leaf::T_CONST, F_CONST},
    {"N19200_32", 4, leaf::T_CONST, F_CONST},
    {"N9600_32", 5, leaf::T_CONST, F_CONST},
    {"N4800_32", 6, leaf::T_CONST, F_CONST},
    {"N38400_32", 7, leaf::T_CONST, F_CONST},
};

// The baud divisors at 4, 8, 16 and 32 MHz, 300 to 115200 baud.
inline constexpr sym_init_entry kBaudDivisors4To32[] = {
    {"B300_4", 3332, leaf::T_CONST, F_CONST},
    {"B600_4", 1666, leaf::T_CONST, F_CONST},
    {"B1200_4", 832, leaf::T_CONST, F_CONST},
    {"B2400_4", 416, leaf::T_CONST, F_CONST},
    {"B4800_4", 207, leaf::T_CONST, F_CONST},
    {"B9600_4", 103, leaf::T_CONST, F_CONST},
    {"B14400_4", 68, leaf::T_CONST, F_CONST},
    {"B19200_4", 51, leaf::T_CONST, F_CONST},
    {"B28800_4", 34, leaf::T_CONST, F_CONST},
    {"B38400_4", 25, leaf::T_CONST, F_CONST},
    {"B57600_4", 16, leaf::T_CONST, F_CONST},
    {"B76800_4", 12, leaf::T_CONST, F_CONST},
    {"B115200_4", 8, leaf::T_CONST, F_CONST},
    {"B300_8", 6666, leaf::T_CONST, F_CONST},
    {"B600_8", 3332, leaf::T_CONST, F_CONST},
    {"B1200_8", 1666, leaf::T_CONST, F_CONST},
    {"B2400_8", 832, leaf::T_CONST, F_CONST},
    {"B4800_8", 416, leaf::T_CONST, F_CONST},
    {"B9600_8", 207, leaf::T_CONST, F_CONST},
    {"B14400_8", 138, leaf::T_CONST, F_CONST},
    {"B19200_8", 103, leaf::T_CONST, F_CONST},
    {"B28800_8", 68, leaf::T_CONST, F_CONST},
    {"B38400_8", 51, leaf::T_CONST, F_CONST},
    {"B57600_8", 34, leaf::T_CONST, F_CONST},
    {"B76800_8", 25, leaf::T_CONST, F_CONST},
    {"B115200_8", 16, leaf::T_CONST, F_CONST},
    {"B300_16", 13332, leaf::T_CONST, F_CONST},
    {"B600_16", 6666, leaf::T_CONST, F_CONST},
    {"B1200_16", 3332, leaf::T_CONST, F_CONST},
    {"B2400_16", 1666, leaf::T_CONST, F_CONST},
    {"B4800_16", 832, leaf::T_CONST, F_CONST},
    {"B9600_16", 416, leaf::T_CONST, F_CONST},
    {"B14400_16", 277, leaf::T_CONST, F_CONST},
    {"B19200_16", 207, leaf::T_CONST, F_CONST},
    {"B28800_16", 138, leaf::T_CONST, F_CONST},
    {"B38400_16", 103, leaf::T_CONST, F_CONST},
    {"B57600_16", 68, leaf::T_CONST, F_CONST},
    {"B76800_16", 51, leaf::T_CONST, F_CONST},
    {"B115200_16", 34, leaf::T_CONST, F_CONST},
    {"B300_32", 26666, leaf::T_CONST, F_CONST},
    {"B600_32", 13332, leaf::T_CONST, F_CONST},
    {"B1200_32", 6666, leaf::T_CONST, F_CONST},
    {"B2400_32", 3332, leaf::T_CONST, F_CONST},
    {"B4800_32", 1666, leaf::T_CONST, F_CONST},
    {"B9600_32", 832, leaf::T_CONST, F_CONST},
    {"B14400_32", 555, leaf::T_CONST, F_CONST},
    {"B19200_32", 416, leaf::T_CONST, F_CONST},
    {"B28800_32", 277, leaf::T_CONST, F_CONST},
    {"B38400_32", 207, leaf::T_CONST, F_CONST},
    {"B57600_32", 138, leaf::T_CONST, F_CONST},
    {"B76800_32", 103, leaf::T_CONST, F_CONST},
    {"B115200_32", 68, leaf::T_CONST, F_CONST},
};

// The i2c speeds at 4, 8, 16, 20 and 32 MHz, under both spellings.
inline constexpr sym_init_entry kI2cSpeeds4To32[] = {
    {"I2CSLOW4", 137, leaf::T_CONST, F_CONST},
    {"I2CFAST4", 3, leaf::T_CONST, F_CONST},
    {"I2CSLOW_4", 137, leaf::T_CONST, F_CONST},
    {"I2CFAST_4", 3, leaf::T_CONST, F_CONST},
    {"I2CSLOW8", 147, leaf::T_CONST, F_CONST},
    {"I2CFAST8", 4, leaf::T_CONST, F_CONST},
    {"I2CSLOW_8", 147, leaf::T_CONST, F_CONST},
    {"I2CFAST_8", 4, leaf::T_CONST, F_CONST},
    {"I2CSLOW16", 167, leaf::T_CONST, F_CONST},
    {"I2CFAST16", 9, leaf::T_CONST, F_CONST},
    {"I2CSLOW_16", 167, leaf::T_CONST, F_CONST},
    {"I2CFAST_16", 9, leaf::T_CONST, F_CONST},
    {"I2CSLOW20", 177, leaf::T_CONST, F_CONST},
    {"I2CFAST20", 11, leaf::T_CONST, F_CONST},
    {"I2CSLOW_20", 177, leaf::T_CONST, F_CONST},
    {"I2CFAST_20", 11, leaf::T_CONST, F_CONST},
    {"I2CSLOW32", 167, leaf::T_CONST, F_CONST},
    {"I2CFAST32", 19, leaf::T_CONST, F_CONST},
    {"I2CSLOW_32", 207, leaf::T_CONST, F_CONST},
    {"I2CFAST_32", 19, leaf::T_CONST, F_CONST},
};

// The pwm modes.
inline constexpr sym_init_entry kPwmModes[] = {
    {"PWMSINGLE", 0, leaf::T_CONST, F_CONST},
    {"PWMHALF", 1, leaf::T_CONST, F_CONST},
    {"PWMFULL_F", 2, leaf::T_CONST, F_CONST},
    {"PWMFULL_R", 3, leaf::T_CONST, F_CONST},
    {"PWMHHHH", 0, leaf::T_CONST, F_CONST},
    {"PWMLHLH", 1, leaf::T_CONST, F_CONST},
    {"PWMHLHL", 2, leaf::T_CONST, F_CONST},
    {"PWMLLLL", 3, leaf::T_CONST, F_CONST},
};

// The character constants.
inline constexpr sym_init_entry kCharacters[] = {
    {"CLS", 1, leaf::T_CONST, F_CONST},
    {"CR", 13, leaf::T_CONST, F_CONST},
    {"LF", 10, leaf::T_CONST, F_CONST},
    {"TAB", 9, leaf::T_CONST, F_CONST},
};

}  // namespace symbol_blocks
