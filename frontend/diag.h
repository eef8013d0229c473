// Diagnostics and the exit routine.
#pragma once
#include <string>

struct node;

[[gnu::format(printf, 1, 2)]] void err(const char *format, ...);
[[noreturn, gnu::format(printf, 2, 3)]] void nerr(node *n, const char *format, ...);
[[noreturn]] void yyerror(const char *message);
[[noreturn]] void die(int status);

// "$%02X" for a token code, the empty text for 0.
const char *tok_name(int code);
// Rendering of one input byte for "Illegal character: (%s)\n".
const char *prtable_char(int ch);

// Reports an unpositioned error with the system error number cleared first,
// then ends the run: for conditions that are not system-call failures.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char *format, ...);
