// Bit writers of a program image of plain bytes: bit p of the stream lies in
// byte p / 8 under the mask 0x80 >> (p mod 8). The buffer reaches the hard
// stop, so a program too long for the chip is written to its end and then
// refused with the number of bytes it is over.
#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"

uint8_t MEMCOPY[256];

namespace {

// The reused-bit message names the chip address of byte b of a 256-byte
// image stored from its top address down.
constexpr int kTopAddress = 255;
constexpr int kByteBits = 8;
constexpr int kTopMask = 0x80;

static_assert(sizeof MEM > 6400, "the image must reach the hard stop");

int cursor_byte() {
  if (next < 0) fatal("internal: bit cursor %d is negative", next);
  int b = next / kByteBits;
  if (b > emit_chip->hard_stop_byte) fatal("Memory full - program far too long!");
  return b;
}

uint8_t cursor_mask() { return static_cast<uint8_t>(kTopMask >> (next % kByteBits)); }

}  // namespace

// Beyond the program memory the bit is still written (the wrap-up reports by
// how much the program is too long); a bit already set, or a byte that holds
// data, is refused, whatever the new bit is.
void emit_bit_shared_image(int value) {
  int b = cursor_byte();
  if (b > emit_chip->program_last_byte) memory_full_flag = emit_chip->program_last_byte;
  uint8_t mask = cursor_mask();
  bool data_byte = b < static_cast<int>(sizeof MEMCOPY) && MEMCOPY[b];
  if ((MEM[b] & mask) || data_byte) fatal("Memory location already used! (Byte %d) ", kTopAddress - b);
  if (value & 1) MEM[b] |= mask;
  next++;
}
