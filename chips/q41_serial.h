// The infrared receive, keypad and i2c statements of the Q41 parts, which
// the legacy master refuses: each is the escape command (token 7 and a
// constant that selects the command) with its operands. The i2c statements
// write their head as soon as the list's opening bracket is read, each item
// as it is read, and a 0 bit after the closing bracket. Rule actions of the
// legacy grammar: each takes the values of its rule's symbols (v[0] is $1).
#pragma once

struct node;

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
