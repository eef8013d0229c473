// Data directives, tables and stacks.
#pragma once

struct node;

namespace mt {

// eeprom (data): start address (mid-rule action), list items, end.
void eeprom_start(node *start);
void eeprom_item(node *value);   // constant or string
void eeprom_end(node *keyword);  // the form without a start address

// table: the same stages.
void table_start(node *keyword, node *start);
void table_item(node *value);
void table_end(node *keyword);

void c_tablecopy(node *keyword, node *first, node *second);

// Stack statements this chip refuses.
void push_refused();
void pop_refused();
void pushram_refused();
void popram_refused();

}  // namespace mt
