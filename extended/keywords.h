// The keywords of the extended generation's scanner, as data: each word or
// operator text and the token code it returns. Words match without regard to
// case and are kept in lower case; a text of several spellings has one row
// per spelling.
//
// Against the multitasking scanner this generation has no _peek, _poke,
// _secretpeek, _secretpoke, _sticky_task, _run, _secretrun, pause_int and
// all, nor the pin word a?0: each of these is an ordinary name here (A.0 is
// the predefined pin constant). It adds touch10, a second word for touch16.
// Every keyword returns this generation's own code: the command keywords
// have 64 to 127, so that their low six bits are the command token.
#pragma once
#include <cstddef>

namespace ext {

struct keyword_row {
  const char *text;
  int code;
};

// Words made of letters, digits, '_' and a leading '#'.
extern const keyword_row keyword_words[];
extern const size_t keyword_word_count;

// Operators and punctuation.
extern const keyword_row keyword_operators[];
extern const size_t keyword_operator_count;

}  // namespace ext
