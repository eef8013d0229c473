// The parser's token source: the scanner of the front end.
#include "frontend/scanner.h"
#include "legacy/parser.hpp"

int leg_lex() {
  int token = scan_next();
  leg_lval = scan_value;
  return token;
}
