// Line and column bookkeeping behind the scanner's rules. The rules change
// the scanner's start state themselves; these routines keep `line_num`,
// `col` and `line_buf` and build the name and error results.
#pragma once
#include <cstddef>
#include <cstdio>

// Blanks, tabs and comments: the column advances over them, no token.
void scan_skip(size_t len);
// A name (kind T_VAR) or a label definition with its ':' (kind T_LABEL):
// sets scan_value to the name's node and returns the node's token code.
int scan_name(const char *text, int kind);
// The line break seen in the normal state: the column passes it and the
// token has no node; the caller returns the newline token.
void scan_newline();
// The line break and the text of the following line: that line becomes the
// current one, its text (without the line break) the echo line.
void scan_next_line(const char *text, size_t len);
// '_' at the end of a line: the next line goes on with the statement; the
// echo line stays the first of the two.
void scan_continued_line();
// "#gosubs", one character and the rest of that character's line. When the
// character is the line break, the hidden line is counted as a line and is
// the echo line; the result tells whether it was.
bool scan_gosubs_line(const char *text, size_t len);
// More of the hidden line, after a NUL byte in it.
void scan_hidden_line_more(const char *text, size_t len);
// A line break at the start of a string piece: it is copied to standard
// output and the string goes on with the next line, which is counted.
void scan_string_line_break(const char *text, size_t len);
// Any byte no other rule takes: "Illegal character: (%s)\n".
[[noreturn]] void scan_illegal(int ch);

// Defined by the scanner: starts reading `in` from its first line, in the
// normal state, at line 0 and column 0.
void scan_restart(FILE *in);
