// The fixed bytes of the download image header.
#include <cstring>

#include "emitter/emitter.h"
#include "link/link.h"
#include "link/profile.h"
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
  put_name(link_chip->header_name);
  MEMBIN[32] = link_chip->firmware_low;
  MEMBIN[33] = link_chip->firmware_high;
  MEMBIN[34] = 0;
  MEMBIN[35] = 0;
  put_big_endian(48, static_cast<uint32_t>(link_chip->baud));
  MEMBIN[52] = 0;
  MEMBIN[53] = 8;
  MEMBIN[54] = 1;
  MEMBIN[64] = 1;
  MEMBIN[65] = link_chip->final_byte;
  MEMBIN[66] = 2;
  MEMBIN[67] = link_chip->command_byte;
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
  put_name(link_chip->older.header_name);
  MEMBIN[32] = link_chip->older.firmware_low;
  MEMBIN[33] = link_chip->older.firmware_high;
  MEMBIN[34] = link_chip->older.firmware_refused;
  MEMBIN[35] = link_chip->older.firmware_refused;
}
