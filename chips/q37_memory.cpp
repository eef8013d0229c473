#include "chips/q37_memory.h"

#include <cstdint>

#include "emitter/records.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace q37_memory {

namespace {

constexpr int kLastDataAddress = kDataImageBytes - 1;

}  // namespace

// The directive is refused inside an if block before its address is looked
// at, and before any of its bytes is stored.
node *eeprom_start(node **v) {
  node *start = v[1];
  if (stmt::if_idx > 0) yyerror("EEPROM cannot be used within If blocks");
  if (static_cast<uint64_t>(start->value) > kLastDataAddress) yyerror("Valid EEPROM start address is 0-255");
  next_ee2 = static_cast<int>(start->value);
  stmt::release_tokens({v[0], start, v[2], v[3]});
  return nullptr;
}

// The shared data store: past address 255 "Invalid EEPROM location!", on a
// stored address "EEPROM location already used!".
node *eeprom_byte(node **v) {
  stmt::eeprom_item(v[0]);
  return nullptr;
}

node *eeprom_string(node **v) {
  stmt::eeprom_item(v[0]);
  return nullptr;
}

}  // namespace q37_memory
