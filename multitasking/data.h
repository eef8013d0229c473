// Data directives, tables and stacks.
#pragma once
#include "emitter/statements.h"

struct node;

namespace mt {

// eeprom (data): start address (mid-rule action), list items, end.
using stmt::eeprom_end;   // the form without a start address
using stmt::eeprom_item;  // constant or string
using stmt::eeprom_start;

// table: the same stages, each table statement with its Q55 note.
void table_start(node *keyword, node *start);
using stmt::table_item;
void table_end(node *keyword);

void c_tablecopy(node *keyword, node *first, node *second);

// Stack statements this chip refuses.
void push_refused();
void pop_refused();
void pushram_refused();
void popram_refused();

}  // namespace mt
