// The multitasking generation's words and operators, by the grammar's token
// names. A chip of this generation that changes words builds its own table
// from these rows at compile time:
//   constexpr WordPatch kPatches[] = {{"outpinsc", T_PORTC}, {"touch10", kDropWord}};
//   constexpr auto kWords = patch_words<std::size(mt_words) + std::size(kPatches)>(mt_words, kPatches);
//   constexpr ScanRules kRules = mt_rules_with(kWords.index());
#pragma once
#include "frontend/keywords.h"
#include "multitasking/parser.hpp"

// Keywords, in the grammar's order; aliases share a code.
inline constexpr ScanWord mt_words[] = {
    {"high", T_HIGH}, {"switchon", T_HIGH}, {"low", T_LOW}, {"switchoff", T_LOW},
    {"touch16", T_TOUCH16}, {"tune", T_TUNE}, {"toggle", T_TOGGLE}, {"irin", T_IRIN},
    {"irout", T_IROUT}, {"readadc", T_READADC}, {"pulsout", T_PULSOUT}, {"pulsin", T_PULSIN},
    {"for", T_FOR}, {"read", T_READ}, {"write", T_WRITE}, {"disconnect", T_DISCONNECT},
    {"gosub", T_GOSUB}, {"call", T_GOSUB}, {"pause", T_PAUSE}, {"random", T_RANDOM},
    {"readtemp", T_READTEMP}, {"readowtemp", T_READTEMP}, {"sound", T_SOUND}, {"serout", T_SEROUT},
    {"serin", T_SERIN}, {"let", T_LET}, {"pwmout", T_PWMOUT}, {"next", T_NEXT}, {"if", T_IF},
    {"goto", T_GOTO}, {"branch", T_BRANCH}, {"setint", T_SETINT}, {"pokesfr", T_POKESFR},
    {"is", '='}, {"neg", '-'}, {"xor", '^'}, {"and", T_LOG_AND}, {"or", T_LOG_OR}, {"min", T_MIN},
    {"max", T_MAX}, {"xornot", T_XORNOT}, {"xnor", T_XORNOT}, {"ornot", T_ORNOT},
    {"andnot", T_ANDNOT}, {"return", T_RETURN}, {"sleep", T_SLEEP}, {"debug", T_DEBUG},
    {"input", T_INPUT}, {"output", T_OUTPUT}, {"reverse", T_REVERSE}, {"run", T_RUN},
    {"_run", T_RUN}, {"_secretrun", T_RUN}, {"suspend", T_SUSPEND}, {"resume", T_RESUME},
    {"restart", T_RESTART}, {"reconnect", T_RECONNECT}, {"disablebod", T_DISABLEBOD},
    {"enablebod", T_ENABLEBOD}, {"reset", T_RESET}, {"end", T_END}, {"lookup", T_LOOKUP},
    {"lookdown", T_LOOKDOWN}, {"button", T_BUTTON}, {"servo", T_SERVO}, {"play", T_PLAY},
    {"count", T_COUNT}, {"setfreq", T_SETFREQ}, {"readi2c", T_I2CREAD}, {"i2cread", T_I2CREAD},
    {"hi2cin", T_I2CREAD}, {"writei2c", T_I2CWRITE}, {"i2cwrite", T_I2CWRITE},
    {"hi2cout", T_I2CWRITE}, {"i2cslave", T_I2CFAMILY}, {"slavei2c", T_I2CFAMILY},
    {"hserin", T_HSERIN}, {"hserout", T_HSEROUT}, {"kbin", T_KBIN}, {"keyled", T_KEYLED},
    {"kbled", T_KEYLED}, {"readowsn", T_READOWSN}, {"symbol", T_SYMBOL}, {"to", T_TO},
    {"then", T_THEN}, {"step", T_STEP}, {"data", T_EEPROM}, {"eeprom", T_EEPROM},
    {"forward", T_FORWARD}, {"backward", T_BACKWARD}, {"halt", T_HALT}, {"switch", T_SWITCH},
    {"on", T_ON}, {"off", T_OFF}, {"wait", T_WAIT}, {"a", T_A}, {"b", T_B}, {"peeksfr", T_PEEKSFR},
    {"pauseus", T_PAUSEU}, {"peek", T_PEEK}, {"poke", T_POKE}, {"serrcv", T_SERRCV},
    {"serrxd", T_SERRCV}, {"sertxd", T_SERTXD}, {"readadc10", T_READADC10},
    {"calibadc10", T_CALIBADC10}, {"calibadc", T_CALIBADC}, {"readtemp12", T_READTEMP12},
    {"porta", T_PORTA}, {"portb", T_PORTB}, {"portc", T_PORTC}, {"trisc", T_TRISC},
    {"readmem", T_READMEM}, {"writemem", T_WRITEMEM}, {"readowclk", T_READOWCLK},
    {"resetowclk", T_RESETOWCLK}, {"pot", T_POT}, {"infrain", T_INFRAIN}, {"infrain2", T_INFRAIN2},
    {"infraout", T_INFRAOUT}, {"keyin", T_KEYIN}, {"pwm", T_PWM}, {"calibfreq", T_CALIBFREQ},
    {"stop", T_STOP}, {"readoutputs", T_READOUTPUTS}, {"nand", T_NAND}, {"not", T_NOT},
    {"nor", T_NOR}, {"else", T_ELSE}, {"elseif", T_ELSEIF}, {"endif", T_ENDIF}, {"select", T_SELECT},
    {"case", T_CASE}, {"endselect", T_ENDSELECT}, {"do", T_DO}, {"loop", T_LOOP}, {"until", T_UNTIL},
    {"while", T_WHILE}, {"exit", T_EXIT}, {"word", T_WORD}, {"byte", T_BYTE}, {"inc", T_INC},
    {"dec", T_DEC}, {"bcdtoascii", T_BCDTOASCII}, {"bintoascii", T_BINTOASCII},
    {"hi2csetup", T_SETUPI2C}, {"i2cmaster", T_I2CMASTER}, {"hsersetup", T_SETUPSERIAL},
    {"swap", T_SWAP}, {"hpwm", T_HPWM}, {"hpwmout", T_HPWM}, {"pwmduty", T_PWMDUTY},
    {"hpwmduty", T_HPWMDUTY}, {"lett", T_LETT}, {"servopos", T_SERVOPOS}, {"readportc", T_READPORTC},
    {"readpinsc", T_READPORTC}, {"pullup", T_PULLUP}, {"srlatch", T_SRLATCH}, {"srset", T_SRSET},
    {"srreset", T_SRRESET}, {"setbit", T_SETBIT}, {"clearbit", T_CLEARBIT},
    {"togglebit", T_TOGGLEBIT}, {"bit", T_BIT}, {"set", T_SET}, {"clear", T_CLEAR},
    {"pwmdiv4", T_PWMDIV4}, {"pwmdiv16", T_PWMDIV16}, {"pwmdiv64", T_PWMDIV64},
    {"readdac", T_READDAC}, {"readdac10", T_READDAC10}, {"dacsetup", T_DACSETUP},
    {"daclevel", T_DACLEVEL}, {"adcconfig", T_ADCCONFIG}, {"fvrsetup", T_FVRSETUP},
    {"disabletime", T_DISABLETIME}, {"enabletime", T_ENABLETIME}, {"touch", T_TOUCH}, {"nap", T_NAP},
    {"_peek", T_SECRETPEEK}, {"_secretpeek", T_SECRETPEEK}, {"_poke", T_SECRETPOKE},
    {"_secretpoke", T_SECRETPOKE}, {"_sticky_task", T_STICKY_TASK}, {"c", T_C}, {"d", T_D},
    {"pop", T_POP}, {"_pop", T_POP}, {"push", T_PUSH}, {"_push", T_PUSH}, {"popram", T_POPVAR},
    {"_restore", T_POPVAR}, {"pushram", T_PUSHVAR}, {"_backup", T_PUSHVAR},
    {"pushram_clr", T_PUSHVAR_CLR}, {"_backup_clr", T_PUSHVAR_CLR}, {"_backup_pop", T_PUSHVAR_POP},
    {"_backup_pop_clr", T_PUSHVAR_CLR_POP}, {"_backup_clr_pop", T_PUSHVAR_CLR_POP},
    {"rfout", T_RFOUT}, {"rfin", T_RFIN}, {"readinternaltemp", T_READINTERNALTEMP},
    {"readit", T_READINTERNALTEMP}, {"inputtype", T_INPUTTYPE}, {"tablecopy", T_TABLECOPY},
    {"pause_int", T_PAUSE_INT}, {"ultra", T_ULTRA}, {"owin", T_OWIN}, {"owout", T_OWOUT},
    {"shiftin", T_SHIFTIN}, {"shin", T_SHIFTIN}, {"spiin", T_SHIFTIN}, {"shiftout", T_SHIFTOUT},
    {"shout", T_SHIFTOUT}, {"spiout", T_SHIFTOUT}, {"hshin", T_HSPIIN}, {"hspiin", T_HSPIIN},
    {"hshout", T_HSPIOUT}, {"hspiout", T_HSPIOUT}, {"thisisdummyunary", T_UNARY}, {"uniin", T_UNIIN},
    {"uniout", T_UNIOUT}, {"tmr3setup", T_TMR3SETUP}, {"compsetup", T_COMPSETUP},
    {"hintsetup", T_HINTSETUP}, {"booti2c", T_BOOTI2C}, {"readrevision", T_READREVISION},
    {"readfirmware", T_READFIRMWARE}, {"readsilicon", T_READSILICON}, {"hspisetup", T_SETUPSPI},
    {"setintflags", T_SETINTFLAGS}, {"table", T_TABLE}, {"readtable", T_READTABLE},
    {"settimer", T_SETUPTIMER}, {"get", T_GET}, {"put", T_PUT}, {"doze", T_DOZE},
    {"hibernate", T_HIBERNATE}, {"inv", T_INV}, {"sin", T_SIN}, {"cos", T_COS}, {"atan", T_ATAN},
    {"atn", T_ATAN}, {"abs", T_ABS}, {"ncd", T_NCD}, {"dcd", T_DCD}, {"sqr", T_SQR},
    {"bintobcd", T_BINTOBCD}, {"bcdtobin", T_BCDTOBIN}, {"rev", T_REV}, {"dig", T_DIG},
    {"hyp", T_HYP}, {"nob", T_NOB}, {"#terminal", T_TERMINAL}, {"#simspeed", T_SIMSPEED},
    {"#simtask", T_SIMTASK}, {"#slotfile", T_SLOTFILE}, {"#asmstring", T_ASMSTRING}, {"all", T_ALL},
    {"downto", T_DOWNTO}, {"#flowbreak", T_FLOWBREAK}, {"#flowline", T_FLOWLINE},
    {"#flowcell", T_FLOWCELL}, {"#title", T_TITLE},
};

// Maps operator spellings to the token codes the grammar expects. A one-character operator uses
// its own character as its code, as the grammar's literal tokens do. Several spellings share a
// code: '//' is the same as '%', and both '<>' and '!=' give T_LOG_NE. '=<' and '=>' mirror '<='
// and '>='. '^/', '|/' and '&/' give the codes of the words xornot, ornot and andnot, and '~'
// gives the code of inv. The words is, neg and xor likewise reuse '=', '-' and '^', so an
// expression may be written with either the word or the symbol.
inline constexpr ScanWord mt_operators[] = {
    {"#", '#'}, {"%", '%'}, {"//", '%'}, {"&", '&'}, {"(", '('}, {")", ')'}, {"*", '*'},
    {"+", '+'}, {",", ','}, {"-", '-'}, {"/", '/'}, {":", ':'}, {"=", '='}, {"[", '['},
    {"]", ']'}, {"^", '^'}, {"{", '{'}, {"|", '|'}, {"}", '}'}, {"<>", T_LOG_NE},
    {"!=", T_LOG_NE}, {"<=", T_LOG_LE}, {"=<", T_LOG_LE}, {"<", T_LOG_L}, {">=", T_LOG_GE},
    {"=>", T_LOG_GE}, {">", T_LOG_G}, {">>", T_SR}, {"<<", T_SL}, {"*/", T_MULT_M},
    {"**", T_MULT_H}, {"^/", T_XORNOT}, {"|/", T_ORNOT}, {"&/", T_ANDNOT}, {"~", T_INV},
};
// Built once at compile time from mt_operators. Because it is inline constexpr in a header, every
// file that includes it sees the same table. mt_rules_with passes its index into every ScanRules
// it builds. A chip that patches only its words, as in the example above, therefore still scans
// this generation's operators unchanged. A new operator needs only a row in mt_operators with a
// code the grammar knows; this table follows without further edits.
inline constexpr auto mt_operator_table = make_operator_table(mt_operators);

// The generation's rules with the given words: the pin word A.0 exists, no
// further directive lines are skipped, and '@' may start a name.
constexpr ScanRules mt_rules_with(WordIndex words) {
  // Only the word index varies. mt_scan_rules passes the index of mt_words through
  // generation_rules, and a chip passes the index of its patched table. Both therefore share the
  // operator table and the A.0 pin word. Fields not named in the designated initializer keep the
  // defaults of ScanRules. Because the function is constexpr, the rules can be formed at compile
  // time, as the constinit mt_scan_rules and the patching example need.
  return ScanRules{.words = words, .operators = mt_operator_table.index(), .pin_word = T_A0};
}

// The generation's own rules, as korvelq54 scans.
extern const ScanRules mt_scan_rules;
