// Interface of the scanner (the multitasking scanner, or another generation's).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct node;

extern int64_t line_num;      // 0-based line of the working copy being read
extern int col;               // 0-based column of the next character
extern std::string line_buf;  // text of the current line from the second on
extern std::string firstline; // first line of the working copy, as written

extern FILE *yyin;
extern node *yylval;
int yylex();
int yyparse();
