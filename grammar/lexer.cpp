// The parser's token source: the scanner, with the token's node as yylval.
#include "frontend/scanner.h"
#include "grammar/parser.hpp"
int yylex() { int t = scan_next(); yylval = scan_value; return t; }
