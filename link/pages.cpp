// Page ordering of the program image, data order and the memory report figure.
#include <algorithm>
#include <cstring>

#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "frontend/profile.h"
#include "link/link.h"
#include "link/profile.h"
#include "link/protocol.h"

int8_t pagecount = 0;

namespace {

constexpr int kPages = 8;
// Byte pairs 0-1280 are the bit stream's words 0-1279 plus word 1280, which
// (pages reversed) holds table byte 255.
constexpr int kCountedPairs = 1281;
constexpr int kImageBytes = kPages * kPageBytes;

bool page_used(const uint8_t *page) {
  return std::any_of(page, page + kPageBytes, [](uint8_t b) { return b != 0; });
}

}  // namespace

int correctArray() { return link_chip->correct_array(); }

// Reverses every page in place, so that the sender, which sends a buffer from
// its last byte to its first, delivers the highest page first and each page in
// ascending address order. A second call restores the natural order.
int correct_array_multitask() {
  pagecount = 1;
  for (int k = 0; k < kPages; k++) {
    uint8_t *page = MEM + k * kPageBytes;
    std::reverse(page, page + kPageBytes);
    if (page_used(page)) pagecount = static_cast<int8_t>(k + 1);
  }
  int count = 0;
  for (int j = 0; j < kCountedPairs; j++)
    if (MEM[2 * j] != 0 || MEM[2 * j + 1] != 0) count++;
  memcpy(MEMD, MEM, kImageBytes);
  MEMBIN[82] = static_cast<uint8_t>(pagecount);
  pagecount--;
  MEMBIN[68] = static_cast<uint8_t>(pagecount);
  return count * 14 / 8;
}

// Sent last byte first, the chip receives data bytes 0 to 255 in order.
void correctDataArray() {
  for (int i = 0; i < kDataBytes; i++) MEMD[i] = MEM2[kDataBytes - 1 - i];
}

// The larger of the program's end and its word count less the room of the end
// tables, at most the memory total.
int memory_used(int count) {
  int total = front_chip->memory_total;
  int used = count;
  int end = end_of_program;
  if (end > 0 && end < total) {
    int free = std::min(total - end, link_chip->memory_with_tables - 1 - count);
    used = total - free;
  }
  return std::min(used, total);
}
