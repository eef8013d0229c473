// The parser's token source: the scanner of the front end.
#include "frontend/scanner.h"
#include "grammar/parser.hpp"

int mt_lex() {
  int token = yylex();
  mt_lval = yylval;
  return token;
}
