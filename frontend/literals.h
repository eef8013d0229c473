// Scanner actions for number and string constants. Each action builds the
// token's node, sets it as scan_value and returns the token code; they read
// the matched text of the scanner (scan_text, scan_length).
#pragma once
#include <cstddef>

// A number: the digits at `text` in `base`; the column passes the whole token.
int const_n(const char *text, int base);
// The opening quote of a string constant: an empty string is begun.
void begin_string_const();
// A middle piece of the string (one that holds escaped quotes).
void more_string_const();
// The final piece, ending with the closing quote: T_STRING for two or more
// characters, else T_CONST with the character's code (0 when empty).
int end_string_const();

// The same string steps on a given piece of text.
// Appends n characters, decoding escapes, advancing the column.
void str_proc(const char *text, size_t n);
// Appends the final piece and makes the string's node; returns its token.
int end_string(const char *text, size_t n);
// Decodes one escape whose backslash has just been read: `cursor` points
// after the backslash and is moved past the escape; `end` ends the piece.
int backslash(const char *&cursor, const char *end);
