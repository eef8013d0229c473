// Conversions, swap, random, lookup/lookdown and bit operations.
#pragma once
#include <initializer_list>

#include "emitter/lists.h"

struct node;

namespace mt {

// bcdtoascii and bintoascii: vars holds the source, then the digit variables;
// commas the separators, released here.
void c_bcdtoascii(node *keyword, std::initializer_list<node *> vars,
                  std::initializer_list<node *> commas);
void c_bintoascii(node *keyword, std::initializer_list<node *> vars,
                  std::initializer_list<node *> commas);

void c_swap(node *keyword, node *first, node *comma, node *second);
void c_random(node *keyword, node *var);

// Bit commands, refused by this chip.
[[noreturn]] void c_setbit(node *keyword);
[[noreturn]] void c_togglebit(node *keyword);
[[noreturn]] void c_clearbit(node *keyword);

// lookup (sub_code 1) and lookdown (2): the head with the value and the
// destination placeholder, the list items, the separators, the end of the
// list, then the destination written into the placeholder.
void look_head(node *keyword, node *value, node *comma, node *bracket, int sub_code);
using stmt::look_item;
using stmt::look_string;  // one item per character, by the string's length
void look_separator(node *comma);
void look_list_end(node *bracket, node *comma);
void look_dest(node *var);

}  // namespace mt
