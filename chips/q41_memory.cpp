#include "chips/q41_memory.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace q41_memory {

namespace {

constexpr int kByteMask = 0xFF;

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

// A number stores its low 8 bits.
node *eeprom_byte(node **v) {
  store_data_byte(static_cast<int>(v[0]->value & kByteMask));
  free_node(v[0]);
  return nullptr;
}

// A string stores every byte of its text, zero bytes written as escapes
// included.
node *eeprom_string(node **v) {
  for (char c : stmt::string_bytes(v[0])) store_data_byte(static_cast<unsigned char>(c));
  free_node(v[0]);
  return nullptr;
}

}  // namespace q41_memory
