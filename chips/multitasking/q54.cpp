#include "chips/multitasking/q54.h"

// Special function registers that peeksfr and pokesfr may not name: the
// first twelve of every bank of 32, and 115 to 118.
bool q54_sfr_address_refused(int64_t address) {
  return address % 32 < 12 || (address >= 115 && address <= 118);
}
