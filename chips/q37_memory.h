// The Q37 builds' data directive: eeprom (data) places its bytes into the
// part's own 256-byte data memory, upward from the start address, instead
// of the program's image. An address once stored counts as used, a stored 0
// too. Each routine is a rule action of the legacy grammar (v[0] is $1).
#pragma once

struct node;

namespace q37_memory {

node *eeprom_start(node **v);   // after T_EEPROM T_CONST ',' '('
node *eeprom_byte(node **v);    // data_eeprom: T_CONST
node *eeprom_string(node **v);  // data_eeprom: T_STRING

}  // namespace q37_memory
