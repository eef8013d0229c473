// The fixed bytes of the download image header.
#include <cstring>

#include "chips/profile.h"
#include "emitter/emitter.h"
#include "link/link.h"
#include "link/protocol.h"

namespace {

constexpr int kNameField = 32;

// The name text, NUL-terminated, the rest of the field zero.
void put_name(const char *name) {
  memset(MEMBIN, 0, kNameField);
  if (name) strncpy(reinterpret_cast<char *>(MEMBIN), name, kNameField - 1);
}

void put_big_endian(int at, uint32_t value) {
  for (int i = 0; i < 4; i++) MEMBIN[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

void membin_header_constants() {
  put_name(chip->header_name);
  MEMBIN[32] = chip->firmware_low;
  MEMBIN[33] = chip->firmware_high;
  MEMBIN[34] = 0;
  MEMBIN[35] = 0;
  put_big_endian(48, static_cast<uint32_t>(chip->baud));
  MEMBIN[52] = 0;
  MEMBIN[53] = 8;
  MEMBIN[54] = 1;
  MEMBIN[64] = 1;
  MEMBIN[65] = chip->final_byte;
  MEMBIN[66] = 2;
  MEMBIN[67] = chip->command_byte;
  MEMBIN[68] = 0;
  MEMBIN[80] = 2;
  MEMBIN[81] = 8;
  MEMBIN[82] = 1;
  MEMBIN[83] = 0;
  MEMBIN[84] = 0;
  MEMBIN[85] = 0;
  MEMBIN[86] = 1;
  MEMBIN[87] = 2;
  MEMBIN[88] = 1;
}

// The header of a binary file for the older part (#legacy).
void membin_older_part() {
  put_name(chip->older_header_name);
  MEMBIN[32] = chip->older_firmware_low;
  MEMBIN[33] = chip->older_firmware_high;
  MEMBIN[34] = chip->older_firmware_refused;
  MEMBIN[35] = chip->older_firmware_refused;
}
