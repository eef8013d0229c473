// The Q41 builds' data directive: eeprom (data) places its bytes into the
// parts' own data memory, addresses 0 to 127, instead of the program's
// image. An address once stored counts as used, a stored 0 too. Each routine
// is a rule action of the legacy grammar (v[0] is $1).
#pragma once

struct node;

namespace q41_memory {

// The data memory's last address.
constexpr int kLastDataAddress = 127;

node *eeprom_start(node **v);   // after T_EEPROM T_CONST ',' '('
node *eeprom_byte(node **v);    // data_eeprom: T_CONST
node *eeprom_string(node **v);  // data_eeprom: T_STRING

}  // namespace q41_memory
