// Bus commands: i2c, one-wire, spi, shift, uni; the data lists i2c_list and
// i2cin_list, which tune and the stack statements share.
#pragma once
#include <string_view>

#include "emitter/statements.h"

struct node;

namespace mt {

// Helpers of the list statements (also used by the serial, data and lookup actions).
// The bytes of a string constant, walked by its length: a zero byte is data.
using stmt::string_bytes;
// A list element of a constant or variable: its simulation line (line_text,
// then the operand) and its operand field; consumes value.
void operand_element(node *value, const char *line_text);
// A list element of one byte of the string at: its simulation line
// (line_text, then the byte) and the byte's constant operand field.
void string_byte_element(node *at, int byte, const char *line_text);
// A string as list elements, one per byte with a 1 bit between; each element
// followed by its format bit 0 when the list has one (output lists).
void string_elements(node *s, const char *line_text, bool format_bit);

// readi2c and writei2c (location null: the forms without one).
void readi2c_head(node *keyword, node *location);
void writei2c_head(node *keyword, node *location);
void i2c_prefix_refused();
// The data lists: separator bit, items, the closing bit of the owner.
void i2c_separator();
void i2c_item(node *value);   // constant, variable or string
void i2cin_item(node *var);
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
