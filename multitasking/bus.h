// Bus commands: i2c, one-wire, spi, shift, uni; the data lists i2c_list and
// i2cin_list, which tune and the stack statements share.
#pragma once
#include <string_view>

#include "emitter/lists.h"
#include "emitter/statements.h"

struct node;

namespace mt {

// Helpers of the list statements (emitter/lists.h, shared with the other
// generations). The bytes of a string constant, walked by its length: a zero
// byte is data.
using stmt::string_bytes;
using stmt::operand_element;
using stmt::string_byte_element;
using stmt::string_elements;

// readi2c and writei2c (location null: the forms without one).
void readi2c_head(node *keyword, node *location);
void writei2c_head(node *keyword, node *location);
void i2c_prefix_refused();
// The data lists: separator bit, items, the closing bit of the owner.
using stmt::i2c_separator;
using stmt::i2c_item;  // constant, variable or string
using stmt::i2cin_item;
void i2c_list_end();

// Set-up and one-wire.
void c_hi2csetup_off(node *keyword, node *off);
void c_hi2csetup_master(node *keyword, node *address, node *speed, node *mode);
void c_i2cslave(node *keyword, node *address, node *speed, node *mode);
void c_hi2csetup_slave_refused();
void c_readowsn(node *keyword, node *pin);

// Statements this chip has no command for.
void hspiout_refused();
void hspiin_refused();
void owout_refused();
void owin_refused();
void uniout_refused();
void uniin_refused();
void shiftout_refused();
void shiftin_refused();
void hspisetup_refused();
void resetowclk_refused();
void readowclk_refused();
void booti2c_refused();

}  // namespace mt
