// Interface of the scanner (scanner.l, the same for every generation; the
// generation's words come from scan_rules, keywords.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct node;

extern int64_t line_num;      // 0-based line of the working copy being read
extern int col;               // 0-based column of the next character
extern std::string line_buf;  // text of the current line from the second on
extern std::string firstline; // first line of the working copy, as written

extern FILE *scan_in;         // the working copy the scanner reads
extern node *scan_value;      // node of the token just returned (none for a line break)
extern char *scan_text;       // text of the token just matched, and its length
extern int scan_length;
// The next token's code (0 at the end of the input); sets scan_value.
int scan_next();
// The parser of the generation being compiled.
int yyparse();
