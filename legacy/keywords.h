// The legacy generation's words and operators, by the grammar's token names,
// and the ways its scanner differs from the others: no pin word, more
// directive lines skipped, strings that end with their line, "#gosubs" that
// hides no further line, and the characters it refuses.
#pragma once
#include <cstddef>
#include <iterator>

#include "frontend/keywords.h"
#include "legacy/parser.hpp"

namespace leg {

using ScanWord = ::ScanWord;

// Keywords and word operators. A word must be followed by a character that
// is not a letter, digit or '_', and a '.' after it makes it part of a name.
// Several words may give one code (switchon is high, call is gosub, data is
// eeprom, is is '=', xor is '^'). The command keywords carry their command
// token in the low 5 bits of their code.
inline constexpr ScanWord legacy_words[] = {
    {"high", T_HIGH}, {"switchon", T_HIGH}, {"low", T_LOW}, {"switchoff", T_LOW},
    {"input", T_INPUT}, {"output", T_OUTPUT}, {"toggle", T_TOGGLE}, {"reverse", T_REVERSE},
    {"pwm", T_PWM}, {"pot", T_POT}, {"pulsout", T_PULSOUT}, {"pulsin", T_PULSIN}, {"for", T_FOR},
    {"read", T_READ}, {"write", T_WRITE}, {"lookdown", T_LOOKDOWN}, {"gosub", T_GOSUB},
    {"call", T_GOSUB}, {"pause", T_PAUSE}, {"random", T_RANDOM}, {"button", T_BUTTON},
    {"sound", T_SOUND}, {"serout", T_SEROUT}, {"serin", T_SERIN}, {"let", T_LET},
    {"lookup", T_LOOKUP}, {"next", T_NEXT}, {"if", T_IF}, {"goto", T_GOTO}, {"branch", T_BRANCH},
    {"return", T_RETURN}, {"nap", T_NAP}, {"sleep", T_SLEEP}, {"xor", '^'}, {"end", T_END},
    {"is", '='}, {"and", T_LOG_AND}, {"or", T_LOG_OR}, {"min", T_MIN}, {"max", T_MAX},
    {"xornot", T_XORNOT}, {"xnor", T_XORNOT}, {"ornot", T_ORNOT}, {"andnot", T_ANDNOT},
    {"debug", T_DEBUG}, {"symbol", T_SYMBOL}, {"to", T_TO}, {"then", T_THEN}, {"step", T_STEP},
    {"data", T_EEPROM}, {"eeprom", T_EEPROM}, {"forward", T_FORWARD}, {"backward", T_BACKWARD},
    {"halt", T_HALT}, {"switch", T_SWITCH}, {"on", T_ON}, {"off", T_OFF}, {"wait", T_WAIT},
    {"a", T_A}, {"b", T_B}, {"servo", T_SERVO}, {"readadc", T_READADC}, {"readadc10", T_READADC10},
    {"readtemp", T_READTEMP}, {"readowtemp", T_READTEMP}, {"readtemp12", T_READTEMP12},
    {"infrain", T_INFRAIN}, {"peek", T_PEEK}, {"poke", T_POKE}, {"readmem", T_READMEM},
    {"writemem", T_WRITEMEM}, {"setint", T_SETINT}, {"keyin", T_KEYIN}, {"keyled", T_KEYLED},
    {"readi2c", T_I2CREAD}, {"i2cread", T_I2CREAD}, {"hi2cin", T_I2CREAD}, {"writei2c", T_I2CWRITE},
    {"i2cwrite", T_I2CWRITE}, {"hi2cout", T_I2CWRITE}, {"i2cslave", T_I2CFAMILY},
    {"slavei2c", T_I2CFAMILY}, {"readowclk", T_READOWCLK}, {"readowsn", T_READOWSN},
    {"resetowclk", T_RESETOWCLK}, {"pwmout", T_PWMOUT}, {"count", T_COUNT}, {"porta", T_PORTA},
    {"portb", T_PORTB}, {"portc", T_PORTC}, {"dirsc", T_DIRSC}, {"trisc", T_TRISC},
    {"sertxd", T_SERTXD}, {"setfreq", T_SETFREQ}, {"tune", T_TUNE}, {"play", T_PLAY},
    {"infrain2", T_INFRAIN2}, {"infraout", T_INFRAOUT}, {"calibfreq", T_CALIBFREQ},
    {"stop", T_STOP}, {"readoutputs", T_READOUTPUTS}, {"disablebod", T_DISABLEBOD},
    {"enablebod", T_ENABLEBOD}, {"serrxd", T_SERRXD}, {"disconnect", T_DISCONNECT},
    {"reconnect", T_RECONNECT}, {"calibadc", T_CALIBADC}, {"calibadc10", T_CALIBADC10},
    {"nand", T_NAND}, {"not", T_NOT}, {"nor", T_NOR}, {"else", T_ELSE}, {"elseif", T_ELSEIF},
    {"endif", T_ENDIF}, {"select", T_SELECT}, {"case", T_CASE}, {"endselect", T_ENDSELECT},
    {"do", T_DO}, {"loop", T_LOOP}, {"until", T_UNTIL}, {"while", T_WHILE}, {"exit", T_EXIT},
    {"word", T_WORD}, {"byte", T_BYTE}, {"inc", T_INC}, {"dec", T_DEC}, {"outpins", T_OUTPINS},
    {"bintoascii", T_BINTOASCII}, {"bcdtoascii", T_BCDTOASCII}, {"i2cmaster", T_I2CMASTER},
    {"hi2csetup", T_HI2CSETUP}, {"hpwmout", T_HPWM}, {"hpwm", T_HPWM}, {"servopos", T_SERVOPOS},
    {"pwmduty", T_PWMDUTY}, {"pwmdiv4", T_PWMDIV4}, {"pwmdiv16", T_PWMDIV16},
    {"pwmdiv64", T_PWMDIV64}, {"readdac", T_READDAC}, {"readdac10", T_READDAC10},
    {"dacsetup", T_DACSETUP}, {"daclevel", T_DACLEVEL}, {"adcconfig", T_ADCCONFIG},
    {"fvrsetup", T_FVRSETUP}, {"disabletime", T_DISABLETIME}, {"enabletime", T_ENABLETIME},
    {"touch", T_TOUCH}, {"touch16", T_TOUCH16}, {"suspend", T_SUSPEND}, {"resume", T_RESUME},
    {"restart", T_RESTART}, {"run", T_RUN}, {"rfout", T_RFOUT}, {"rfin", T_RFIN},
    {"#terminal", T_TERMINAL}, {"#simspeed", T_SIMSPEED}, {"#asmstring", T_ASMSTRING},
    {"downto", T_DOWNTO}, {"#flowbreak", T_FLOWBREAK}, {"#flowline", T_FLOWLINE},
    {"#flowcell", T_FLOWCELL}, {"#title", T_TITLE},
};
inline constexpr size_t legacy_word_count = std::size(legacy_words);

// Operators and punctuation, which need no delimiter; the longest match wins.
inline constexpr ScanWord legacy_operators[] = {
    {"#", '#'}, {"%", '%'}, {"//", '%'}, {"&", '&'}, {"(", '('}, {")", ')'}, {"*", '*'}, {"+", '+'},
    {",", ','}, {"-", '-'}, {"/", '/'}, {":", ':'}, {"=", '='}, {"^", '^'}, {"{", '{'}, {"|", '|'},
    {"}", '}'}, {"<>", T_LOG_NE}, {"!=", T_LOG_NE}, {"<=", T_LOG_LE}, {"=<", T_LOG_LE},
    {"<", T_LOG_L}, {">=", T_LOG_GE}, {"=>", T_LOG_GE}, {">", T_LOG_G}, {"**", T_MULT_H},
    {"^/", T_XORNOT}, {"|/", T_ORNOT}, {"&/", T_ANDNOT},
};
inline constexpr size_t legacy_operator_count = std::size(legacy_operators);

// Characters refused with "Illegal character: (%s)\n" outside strings and
// comments when no operator starts with them here ("!=" is an operator, a
// lone '!' is illegal): '[', ']', '.', '!', '?', '@', '~' and the backslash.
// A '.' inside a name belongs to the name. A carriage return and every byte
// from 0x80 up other than 0x91 (a comment start) are illegal as well.
inline constexpr char legacy_illegal_chars[] = "[].!?@~\\";

// Directive lines that the scanner skips to their end: each word with the one
// blank after it. "#simtask ", "#slotfile " and "#slot " are this generation's
// own (the preprocessor writes its #slot and #simtask messages so that they
// start with one of them); "#sim " and "#freq " are skipped by every
// generation's scanner.
inline constexpr const char *legacy_skipped_directives[] = {"#sim ", "#simtask ", "#slotfile ", "#slot ",
                                                            "#freq "};
inline constexpr size_t legacy_skipped_directive_count = std::size(legacy_skipped_directives);

// "#gosubs" and any one character after it are skipped with the rest of
// that line; directly before the line break it is skipped alone.
inline constexpr char legacy_gosubs_directive[] = "#gosubs";

inline constexpr auto legacy_operator_table = make_operator_table(legacy_operators);

// The generation's rules with the given words.
constexpr ScanRules legacy_rules_with(WordIndex words) {
  return ScanRules{.words = words,
                   .operators = legacy_operator_table.index(),
                   .pin_word = 0,
                   .skipped_lines = legacy_skipped_directives,
                   .strings_cross_lines = false,
                   .gosubs_hides_next_line = false,
                   .illegal = legacy_illegal_chars};
}

}  // namespace leg
