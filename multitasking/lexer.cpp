// The parser's token source: the scanner of the front end.
#include "frontend/scanner.h"
#include "multitasking/parser.hpp"

int mt_lex() {
  int token = scan_next();
  mt_lval = scan_value;
  return token;
}
