#include "chips/q41_memory.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/data.h"

namespace q41_memory {

namespace {

// The byte at next_ee2, which then moves on by one. A stored byte keeps its
// address taken, a stored 0 too, so that a later directive cannot silently
// overwrite it.
void store_data_byte(int byte) {
  if (next_ee2 > kLastDataAddress) yyerror("Invalid EEPROM location!");
  if (data_taken[next_ee2]) yyerror("EEPROM location already used!");
  MEM2[next_ee2] = static_cast<uint8_t>(byte);
  data_taken[next_ee2] = true;
  next_ee2++;
}

}  // namespace

// The directive is refused inside an if block before its address is looked
// at, and before any of its bytes is stored.
node *eeprom_start(node **v) {
  node *start = v[1];
  if (stmt::if_idx > 0) yyerror("EEPROM cannot be used within If blocks");
  if (static_cast<uint64_t>(start->value) > kLastDataAddress) yyerror("Valid EEPROM start address is 0-127");
  next_ee2 = static_cast<int>(start->value);
  stmt::release_tokens({v[0], start, v[2], v[3]});
  return nullptr;
}

// The items as the master's, stored into this data memory.
node *eeprom_byte(node **v) { return leg::data_byte(v, store_data_byte); }
node *eeprom_string(node **v) { return leg::data_string(v, store_data_byte); }

}  // namespace q41_memory
