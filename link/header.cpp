// The fixed bytes of the download image header.
#include <cstring>

#include "emitter/emitter.h"
#include "link/link.h"
#include "link/profile.h"
#include "link/protocol.h"

namespace {

constexpr int kNameField = 32;
constexpr int kWindowField = 32;   // lowest and highest firmware byte, then two refused ones
constexpr int kSpeedField = 48;    // the download speed, big-endian
constexpr int kFinalByteField = 65;

// The firmware window: its first and last byte and the byte refused inside it (twice).
void put_window(uint8_t low, uint8_t high, uint8_t refused) {
  MEMBIN[kWindowField] = low;
  MEMBIN[kWindowField + 1] = high;
  MEMBIN[kWindowField + 2] = refused;
  MEMBIN[kWindowField + 3] = refused;
}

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
  const LinkProfile &p = *link_chip;
  put_name(p.header_name);
  put_window(p.firmware_low, p.firmware_high, 0);
  put_big_endian(kSpeedField, static_cast<uint32_t>(p.baud));
  for (size_t i = 0; i < p.header_byte_count; i++) MEMBIN[p.header_bytes[i].offset] = p.header_bytes[i].value;
  MEMBIN[kFinalByteField] = p.final_byte;
  MEMBIN[p.header_command_byte] = p.command_byte;
}

// The header of a binary file for the older part (#legacy).
void membin_older_part() {
  const OlderPart &older = link_chip->older;
  put_name(older.header_name);
  put_window(older.firmware_low, older.firmware_high, older.firmware_refused);
}
