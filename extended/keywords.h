// The extended generation's words and operators, by the grammar's token
// names. Against the multitasking scanner this generation has no _peek,
// _poke, _secretpeek, _secretpoke, _sticky_task, _run, _secretrun, pause_int
// and all, nor the pin word a?0: each of these is an ordinary name here (A.0
// is the predefined pin constant). It adds touch10, a second word for
// touch16. Every keyword returns this generation's own code: the command
// keywords have 64 to 127, so that their low six bits are the command token;
// [ ] ^ { | } keep their character codes, which fall into that block.
//
// A chip of this generation that changes words builds its own table from
// these rows at compile time, as the multitasking chips do:
//   constexpr WordPatch kPatches[] = {{"dirsc", T_DIRSC}, {"touch10", kDropWord}};
//   constexpr auto kWords = patch_words<std::size(ext_words) + std::size(kPatches)>(ext_words, kPatches);
//   constexpr ScanRules kRules = ext_rules_with(kWords.index());
// The rules of the master build are in extended/scan_rules.h, which a chip's
// profile names without the grammar's token names.
#pragma once
#include "extended/parser.hpp"
#include "extended/scan_rules.h"
#include "frontend/keywords.h"

// Keywords; aliases share a code. T_DATA and T_DIRSC have no word.
inline constexpr ScanWord ext_words[] = {
    {"high", T_HIGH}, {"switchon", T_HIGH}, {"low", T_LOW}, {"switchoff", T_LOW},
    {"input", T_INPUT}, {"output", T_OUTPUT}, {"toggle", T_TOGGLE}, {"reverse", T_REVERSE},
    {"pwm", T_PWM}, {"readadc", T_READADC}, {"pulsout", T_PULSOUT}, {"pulsin", T_PULSIN},
    {"for", T_FOR}, {"read", T_READ}, {"write", T_WRITE}, {"lookdown", T_LOOKDOWN},
    {"gosub", T_GOSUB}, {"call", T_GOSUB}, {"pause", T_PAUSE}, {"random", T_RANDOM},
    {"button", T_BUTTON}, {"sound", T_SOUND}, {"serout", T_SEROUT}, {"serin", T_SERIN},
    {"let", T_LET}, {"lookup", T_LOOKUP}, {"next", T_NEXT}, {"if", T_IF}, {"goto", T_GOTO},
    {"branch", T_BRANCH}, {"nap", T_NAP}, {"xor", '^'}, {"i2cslave", T_I2CFAMILY},
    {"slavei2c", T_I2CFAMILY}, {"irin", T_IRIN}, {"irout", T_IROUT}, {"hserin", T_HSERIN},
    {"hserout", T_HSEROUT}, {"pauseus", T_PAUSEU}, {"readtemp", T_READTEMP},
    {"readowtemp", T_READTEMP}, {"owin", T_OWIN}, {"owout", T_OWOUT}, {"shiftin", T_SHIFTIN},
    {"shin", T_SHIFTIN}, {"spiin", T_SHIFTIN}, {"shiftout", T_SHIFTOUT}, {"shout", T_SHIFTOUT},
    {"spiout", T_SHIFTOUT}, {"serrcv", T_SERRCV}, {"serrxd", T_SERRCV}, {"sertxd", T_SERTXD},
    {"reconnect", T_RECONNECT}, {"run", T_RUN}, {"peek", T_PEEK}, {"poke", T_POKE},
    {"writei2c", T_I2CWRITE}, {"i2cwrite", T_I2CWRITE}, {"hi2cout", T_I2CWRITE},
    {"readi2c", T_I2CREAD}, {"i2cread", T_I2CREAD}, {"hi2cin", T_I2CREAD}, {"hshin", T_HSPIIN},
    {"hspiin", T_HSPIIN}, {"hshout", T_HSPIOUT}, {"hspiout", T_HSPIOUT}, {"play", T_PLAY},
    {"tune", T_TUNE}, {"pwmout", T_PWMOUT}, {"servo", T_SERVO}, {"keyled", T_KEYLED},
    {"kbled", T_KEYLED}, {"kbin", T_KBIN}, {"count", T_COUNT}, {"thisisdummyunary", T_UNARY},
    {"end", T_END}, {"and", T_LOG_AND}, {"or", T_LOG_OR}, {"min", T_MIN}, {"max", T_MAX},
    {"xornot", T_XORNOT}, {"xnor", T_XORNOT}, {"ornot", T_ORNOT}, {"andnot", T_ANDNOT},
    {"return", T_RETURN}, {"sleep", T_SLEEP}, {"debug", T_DEBUG}, {"setfreq", T_SETFREQ},
    {"setint", T_SETINT}, {"readowsn", T_READOWSN}, {"symbol", T_SYMBOL}, {"to", T_TO},
    {"then", T_THEN}, {"step", T_STEP}, {"data", T_EEPROM}, {"eeprom", T_EEPROM},
    {"forward", T_FORWARD}, {"backward", T_BACKWARD}, {"halt", T_HALT}, {"switch", T_SWITCH},
    {"on", T_ON}, {"off", T_OFF}, {"wait", T_WAIT}, {"a", T_A}, {"b", T_B},
    {"readadc10", T_READADC10}, {"calibadc10", T_CALIBADC10}, {"calibadc", T_CALIBADC},
    {"readtemp12", T_READTEMP12}, {"get", T_GET}, {"put", T_PUT}, {"porta", T_PORTA},
    {"portb", T_PORTB}, {"portc", T_PORTC}, {"trisc", T_TRISC}, {"disconnect", T_DISCONNECT},
    {"reset", T_RESET}, {"doze", T_DOZE}, {"hibernate", T_HIBERNATE}, {"readmem", T_READMEM},
    {"writemem", T_WRITEMEM}, {"readowclk", T_READOWCLK}, {"resetowclk", T_RESETOWCLK},
    {"pot", T_POT}, {"infrain", T_INFRAIN}, {"infrain2", T_INFRAIN2}, {"infraout", T_INFRAOUT},
    {"keyin", T_KEYIN}, {"calibfreq", T_CALIBFREQ}, {"stop", T_STOP},
    {"readoutputs", T_READOUTPUTS}, {"disablebod", T_DISABLEBOD}, {"enablebod", T_ENABLEBOD},
    {"nand", T_NAND}, {"not", T_NOT}, {"nor", T_NOR}, {"else", T_ELSE}, {"elseif", T_ELSEIF},
    {"endif", T_ENDIF}, {"select", T_SELECT}, {"case", T_CASE}, {"endselect", T_ENDSELECT},
    {"do", T_DO}, {"loop", T_LOOP}, {"until", T_UNTIL}, {"while", T_WHILE}, {"exit", T_EXIT},
    {"word", T_WORD}, {"byte", T_BYTE}, {"inc", T_INC}, {"dec", T_DEC},
    {"bcdtoascii", T_BCDTOASCII}, {"bintoascii", T_BINTOASCII}, {"table", T_TABLE},
    {"readtable", T_READTABLE}, {"hi2csetup", T_SETUPI2C}, {"i2cmaster", T_I2CMASTER},
    {"hspisetup", T_SETUPSPI}, {"settimer", T_SETUPTIMER}, {"hsersetup", T_SETUPSERIAL},
    {"setintflags", T_SETINTFLAGS}, {"swap", T_SWAP}, {"inv", T_INV}, {"sin", T_SIN},
    {"cos", T_COS}, {"atan", T_ATAN}, {"atn", T_ATAN}, {"abs", T_ABS}, {"ncd", T_NCD},
    {"dcd", T_DCD}, {"sqr", T_SQR}, {"bintobcd", T_BINTOBCD}, {"bcdtobin", T_BCDTOBIN},
    {"rev", T_REV}, {"dig", T_DIG}, {"hyp", T_HYP}, {"nob", T_NOB}, {"hpwm", T_HPWM},
    {"hpwmout", T_HPWM}, {"pwmduty", T_PWMDUTY}, {"hpwmduty", T_HPWMDUTY}, {"lett", T_LETT},
    {"servopos", T_SERVOPOS}, {"readportc", T_READPORTC}, {"readpinsc", T_READPORTC},
    {"pokesfr", T_POKESFR}, {"peeksfr", T_PEEKSFR}, {"hintsetup", T_HINTSETUP},
    {"booti2c", T_BOOTI2C}, {"readrevision", T_READREVISION}, {"readfirmware", T_READFIRMWARE},
    {"readsilicon", T_READSILICON}, {"pullup", T_PULLUP}, {"uniin", T_UNIIN}, {"uniout", T_UNIOUT},
    {"tmr3setup", T_TMR3SETUP}, {"compsetup", T_COMPSETUP}, {"srlatch", T_SRLATCH},
    {"srset", T_SRSET}, {"srreset", T_SRRESET}, {"setbit", T_SETBIT}, {"clearbit", T_CLEARBIT},
    {"togglebit", T_TOGGLEBIT}, {"bit", T_BIT}, {"set", T_SET}, {"clear", T_CLEAR},
    {"pwmdiv4", T_PWMDIV4}, {"pwmdiv16", T_PWMDIV16}, {"pwmdiv64", T_PWMDIV64},
    {"readdac", T_READDAC}, {"readdac10", T_READDAC10}, {"dacsetup", T_DACSETUP},
    {"daclevel", T_DACLEVEL}, {"adcconfig", T_ADCCONFIG}, {"fvrsetup", T_FVRSETUP},
    {"disabletime", T_DISABLETIME}, {"enabletime", T_ENABLETIME}, {"touch", T_TOUCH},
    {"touch16", T_TOUCH16}, {"touch10", T_TOUCH16}, {"restart", T_RESTART}, {"suspend", T_SUSPEND},
    {"resume", T_RESUME}, {"pop", T_POP}, {"_pop", T_POP}, {"push", T_PUSH}, {"_push", T_PUSH},
    {"popram", T_POPVAR}, {"_restore", T_POPVAR}, {"pushram", T_PUSHVAR}, {"_backup", T_PUSHVAR},
    {"pushram_clr", T_PUSHVAR_CLR}, {"_backup_clr", T_PUSHVAR_CLR}, {"_backup_pop", T_PUSHVAR_POP},
    {"_backup_pop_clr", T_PUSHVAR_CLR_POP}, {"_backup_clr_pop", T_PUSHVAR_CLR_POP}, {"c", T_C},
    {"d", T_D}, {"rfout", T_RFOUT}, {"rfin", T_RFIN}, {"readinternaltemp", T_READINTERNALTEMP},
    {"readit", T_READINTERNALTEMP}, {"inputtype", T_INPUTTYPE}, {"tablecopy", T_TABLECOPY},
    {"ultra", T_ULTRA}, {"#terminal", T_TERMINAL}, {"#simspeed", T_SIMSPEED},
    {"#simtask", T_SIMTASK}, {"#slotfile", T_SLOTFILE}, {"#asmstring", T_ASMSTRING},
    {"downto", T_DOWNTO}, {"#flowbreak", T_FLOWBREAK}, {"#flowline", T_FLOWLINE},
    {"#flowcell", T_FLOWCELL}, {"#title", T_TITLE}, {"is", '='}, {"neg", '-'},
};

// Operators and punctuation.
inline constexpr ScanWord ext_operators[] = {
    {"<>", T_LOG_NE}, {"!=", T_LOG_NE}, {"<=", T_LOG_LE}, {"=<", T_LOG_LE}, {"<", T_LOG_L},
    {">=", T_LOG_GE}, {"=>", T_LOG_GE}, {">", T_LOG_G}, {">>", T_SR}, {"<<", T_SL},
    {"*/", T_MULT_M}, {"**", T_MULT_H}, {"^/", T_XORNOT}, {"|/", T_ORNOT}, {"&/", T_ANDNOT},
    {"~", T_INV}, {"[", '['}, {"]", ']'}, {"^", '^'}, {"{", '{'}, {"|", '|'}, {"}", '}'}, {"#", '#'},
    {"%", '%'}, {"//", '%'}, {"&", '&'}, {"(", '('}, {")", ')'}, {"*", '*'}, {"+", '+'},
    {",", ','}, {"-", '-'}, {"/", '/'}, {":", ':'}, {"=", '='},
};
inline constexpr auto ext_operator_table = make_operator_table(ext_operators);

// The generation's rules with the given words: no pin word, no further
// directive lines skipped, and '@' may start a name.
constexpr ScanRules ext_rules_with(WordIndex words) {
  return ScanRules{.words = words, .operators = ext_operator_table.index()};
}
