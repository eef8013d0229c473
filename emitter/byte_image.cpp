// Bit writers of a program image of plain bytes: bit p of the stream lies in
// byte p / 8 under the mask 0x80 >> (p mod 8). The buffer reaches the hard
// stop, so a program too long for the chip is written to its end and then
// refused with the number of bytes it is over. The data bytes of a part whose
// data share the image fill it from its last byte down; program and data
// each claim whole bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/globals.h"

uint8_t MEMCOPY[256];

namespace {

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

// The chip address of image byte b, which the reused-bit message names: an
// image stored from its top address down, or one in address order.
int chip_address(int b) {
  int top = emit_chip->reused_bit_top_address;
  return top < 0 ? b : top - b;
}

}  // namespace

// Beyond the program memory the bit is still written (the wrap-up reports by
// how much the program is too long); a bit already set, or a byte that holds
// data, is refused, whatever the new bit is. Where the data travel in the
// same image (data_in_image), a program bit in it takes them to the chip:
// #no_data has no effect.
void emit_bit_shared_image(int value) {
  int b = cursor_byte();
  bool shared = emit_chip->data_in_image;
  if (b > emit_chip->program_last_byte)
    memory_full_flag = emit_chip->program_last_byte;
  else if (shared)
    disable_data = 0;
  uint8_t mask = cursor_mask();
  bool data_byte = shared && b < static_cast<int>(sizeof MEMCOPY) && MEMCOPY[b];
  if ((MEM[b] & mask) || data_byte) fatal("Memory location already used! (Byte %d) ", chip_address(b));
  if (value & 1) MEM[b] |= mask;
  next++;
}

namespace {

int image_bytes() { return emit_chip->program_last_byte + 1; }

// The image byte of data address a (0 up to the image's last byte).
int data_image_byte(int address) { return emit_chip->program_last_byte - address; }

// The stream bytes the bit cursor has reached: those holding a bit below it.
int program_bytes_reached() { return (next + kByteBits - 1) / kByteBits; }

}  // namespace

// The program claims every byte its cursor has reached, the bits it left 0
// and the fields it stepped over included; a byte a data statement stored is
// claimed whatever its value.
bool image_data_byte_free(int address) {
  int b = data_image_byte(address);
  return b >= program_bytes_reached() && !MEMCOPY[b];
}

void store_image_data_byte(int address, uint8_t value) {
  int b = data_image_byte(address);
  MEM[b] = value;
  MEMCOPY[b] = 1;
}

bool program_bits_reach_byte(int b) {
  int first = std::max(b * kByteBits, emit_chip->program_start_bit);
  return first < next && first < (b + 1) * kByteBits;
}

// The program's bytes up to the end of its tables and the data bytes.
int claimed_image_bytes() {
  int used = std::min(program_bytes_reached(), image_bytes());
  for (int b = used; b < image_bytes(); b++)
    if (MEMCOPY[b]) used++;
  return used;
}

// Nothing lies beyond the image (a program too long for it has been
// refused); the data image is the same image.
void finish_shared_image() {
  size_t image = static_cast<size_t>(image_bytes());
  memset(MEM + image, 0, sizeof MEM - image);
  size_t data = std::min(image, sizeof MEM2);
  memcpy(MEM2, MEM, data);
  memset(MEM2 + data, 0, sizeof MEM2 - data);
}
