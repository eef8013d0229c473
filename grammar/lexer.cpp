#include "frontend/scanner.h"  // the parser takes the scanner's tokens, with their nodes as yylval
#include "grammar/parser.hpp"
int yylex() { int t = scan_next(); yylval = scan_value; return t; }
