// The parser's token source: the scanner of the front end.
#include "extended/parser.hpp"
#include "frontend/scanner.h"

int ext_lex() {
  int token = scan_next();
  ext_lval = scan_value;
  return token;
}
