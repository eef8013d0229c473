// Bus commands: i2c, one-wire, spi, shift, uni; the data lists i2c_list and
// i2cin_list, which tune and the stack statements share.
#pragma once
#include <initializer_list>
#include <string_view>

struct node;

// Helpers of the list statements (also used by the serial and data actions).
// The bytes of a string constant, walked by its length: a zero byte is data.
std::string_view string_bytes(const node *s);
// Bit 1 and the constant field of value.
void write_constant_operand(int value);
// Escape token 26 (written through the keyword node) and a 4-bit sub-code.
void write_escape(node *keyword, int sub_code);
// Releases the punctuation nodes of a statement (null entries are skipped).
void release_tokens(std::initializer_list<node *> nodes);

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
