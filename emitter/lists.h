// The item lists that several statements carry, written alike by every
// generation: the statement writes its head when the list's '(' (or its
// leading operands) has been read, each item then writes its own
// simulation line, started on the item's node, and its fields as the parser
// reads it, a 1 bit stands before every item but the first, and the
// statement closes the list (mostly with a 0 bit). Field widths come from the
// chip's emitter profile.
//
// A string constant of two or more characters stands for its characters in
// order, one item per character: the string is walked by its length (a zero
// byte inside it is a character), and every character is an unsigned byte
// 0-255, written as a constant operand field of the size its value needs.
#pragma once
#include <cstdint>
#include <string_view>

struct node;

namespace stmt {

// ---- Elements ----
// The operand field of a constant (a character's code, a fixed value): flag 1
// and the constant field.
void emit_const_operand(uint32_t value);
// A constant or variable element: its simulation line (line_text, then the
// operand) and its operand field; consumes value.
void operand_element(node *value, const char *line_text);
// One character of the string at: its simulation line (line_text, then the
// code in decimal) and its constant operand field.
void string_byte_element(node *at, int code, const char *line_text);
// A string's characters as elements with a 1 bit between them, each
// followed by a 0 format bit when format_bit is set (output lists). The
// string node stays with the caller.
void string_elements(node *s, const char *line_text, bool format_bit);

// ---- Separators and ends shared by the lists ----
void i2c_separator();        // the 1 bit before a further data or variable item
void ser_separator();        // the 1 bit before a further output item
void ser_end();              // the 0 bit after an output list
void serin_var_separator();  // the 1 bit before a further serial variable
void sound_next_note();      // the 1 bit before a further note pair
void sound_end();            // the 0 bit after the note pairs

// ---- Items ----
// Data list (i2c_list): an operand, or a string's characters ("\ti2c_d\t").
void i2c_item(node *value);
// Variable list (i2cin_list): a variable code ("\ti2c_v\t").
void i2cin_item(node *var);
// Output list (ser_list): an operand with its format bit (1 for '#': the
// value in decimal digits), or a string's characters each with the bit 0.
void ser_item(node *value, bool hex);
// Serial variable list: the format bit (1 for '#'), then the variable code.
void serin_var(node *var, bool hex);
// Radio data: an operand, or a string's characters with no bit between
// them; returns the number of data bytes the item stands for.
int rfout_elements(node *value);
// lookup and lookdown values: an operand, or a string's characters.
void look_item(node *value);
void look_string(node *text);
// A note pair of sound: the length first in the image, then the note.
void sound_note(node *note, node *length);

// ---- serin and serrxd qualifiers ----
// The first qualifier: its simulation line and operand field, or for a
// string those of its first character. Returns whether it was a string,
// whose node the caller keeps for qualifier_rest.
bool first_qualifier(node *first);
// The characters of a string qualifier after its first, each as a further
// qualifier; releases the string.
void qualifier_rest(node *text);
// A further qualifier: 1 and its operand field, or a string's characters,
// each as 1 and its constant operand field.
void serin_qualifier(node *value);

// ---- lookup and lookdown target ----
// The variable's code written into the field reserved at `hole`, the cursor
// left where it is; an undefined name is refused at the variable.
void look_dest_at(node *var, int hole);
// The same in two steps, for a chip that writes notes in between: the
// simulation line, then the check and the field (the node consumed).
void look_dest_line(node *var);
void look_dest_field(node *var, int hole);

}  // namespace stmt
