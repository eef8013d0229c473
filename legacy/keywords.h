// What the legacy scanner recognises besides numbers, strings and names: its
// words and operators with the token codes it returns, the characters it
// refuses and the directive lines it skips.
#pragma once
#include <cstddef>

namespace leg {

struct ScanWord {
  const char *text;  // a word in lower case (matched without regard to case)
  int code;          // token code of the legacy grammar
};

// Keywords and word operators. A word must be followed by a character that
// is not a letter, digit or '_', and a '.' after it makes it part of a name.
// Several words may give one code (switchon is high, call is gosub, data is
// eeprom, is is '=', xor is '^').
extern const ScanWord legacy_words[];
extern const size_t legacy_word_count;

// Operators and punctuation, which need no delimiter; the longest match wins.
extern const ScanWord legacy_operators[];
extern const size_t legacy_operator_count;

// Characters refused with "Illegal character: (%s)\n" outside strings and
// comments when no operator starts with them here ("!=" is an operator, a
// lone '!' is illegal): '[', ']', '.', '!', '?', '@', '~' and the backslash.
// A '.' inside a name belongs to the name. A carriage return and every byte
// from 0x80 up other than 0x91 (a comment start) are illegal as well.
extern const char legacy_illegal_chars[];

// Directive lines that the scanner skips to their end: each word with the one
// blank after it. "#simtask ", "#slotfile " and "#slot " are this generation's
// own (the preprocessor writes its #slot and #simtask messages so that they
// start with one of them); "#sim " and "#freq " are skipped by every
// generation's scanner.
extern const char *const legacy_skipped_directives[];
extern const size_t legacy_skipped_directive_count;

// "#gosubs" and any one character after it (also a line end) are skipped
// with the rest of the line that follows.
extern const char legacy_gosubs_directive[];

}  // namespace leg
