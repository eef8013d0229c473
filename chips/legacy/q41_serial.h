// The serial, infrared, keypad and i2c statements of the Q41 parts: the
// master's, with the values and refusals below, and the infrared receive,
// keypad and i2c statements, which the legacy master refuses: each is the escape command (token 7 and a
// constant that selects the command) with its operands. The i2c statements
// write their head as soon as the list's opening bracket is read, each item
// as it is read, and a 0 bit after the closing bracket. Rule actions of the
// legacy grammar: each takes the values of its rule's symbols (v[0] is $1).
#pragma once
#include "frontend/refusals.h"
#include "legacy/profile.h"

struct node;

// sertxd and infrain2 take the escape command's constants 148 and 160;
// infrain2 writes a note of these parts' firmware; serin and serout write
// none of the master part's notes.
constexpr void q41_serial_values(leg::StatementProfile &s) {
  constexpr int kSertxd = 148, kInfrain2 = 160;
  s.escape.sertxd = kSertxd;
  s.escape.infrain2 = kInfrain2;
  s.notes.infrain2 = "\n#FIRM 76 infrain2 ";
  s.notes.serin_4800 = nullptr;
  s.notes.serin_one_variable = nullptr;
  s.notes.serout_variables = nullptr;
}

// The master's statements these parts refuse, by rule number: infraout once
// read whole, serrxd right after its keyword or after its first qualifier.
inline constexpr Refusal q41_serial_refusals[] = {
    {146, "'infraout' command not supported by this chip!"},  // infraout D, X
    {213, "'serrxd' command not supported by this chip!"},    // serrxd V, ...
    {215, "'serrxd' command not supported by this chip!"},    // serrxd (Q, ...
    {218, "'serrxd' command not supported by this chip!"},    // serrxd ("...", ...
};

node *q41_infrain(node **v);             // T_INFRAIN
node *q41_keyin(node **v);               // T_KEYIN
node *q41_keyled(node **v);              // T_KEYLED cccvvv
node *q41_readi2c_head(node **v);        // after T_I2CREAD cccvvv ',' '('
node *q41_readi2c_bare_head(node **v);   // after T_I2CREAD '('
node *q41_i2c_end(node **v);             // T_I2CREAD or T_I2CWRITE cccvvv ',' '(' $@ list ')'
node *q41_i2c_bare_end(node **v);        // T_I2CREAD or T_I2CWRITE '(' $@ list ')'
node *q41_writei2c_head(node **v);       // after T_I2CWRITE cccvvv ',' '('
node *q41_writei2c_bare_head(node **v);  // after T_I2CWRITE '('
node *q41_i2cin_item(node **v);          // i2cin_expr: T_VAR
node *q41_i2cslave(node **v);            // T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
node *q41_hi2csetup_master(node **v);    // T_HI2CSETUP T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
