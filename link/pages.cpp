// Page ordering of the program image, data order and the memory report figure.
#include <algorithm>
#include <cstring>

#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "frontend/profile.h"
#include "link/link.h"
#include "link/profile.h"

int8_t pagecount = 0;

namespace {

// Bits per program word and per byte: the memory count is in bytes.
constexpr int kWordBits = 14;
constexpr int kByteBits = 8;

bool all_zero(const uint8_t *bytes, size_t n) {
  return n == 0 || (bytes[0] == 0 && memcmp(bytes, bytes + 1, n - 1) == 0);
}

// Word pairs of the image that are not zero, among the first `pairs`; an
// empty page holds none, so it is passed over whole.
int count_pairs(int pairs, int page_bytes) {
  int count = 0;
  for (int from = 0; from < 2 * pairs; from += page_bytes) {
    int to = std::min(from + page_bytes, 2 * pairs);
    if (all_zero(MEM + from, static_cast<size_t>(to - from))) continue;
    for (int b = from; b < to; b += 2)
      if (MEM[b] != 0 || MEM[b + 1] != 0) count++;
  }
  return count;
}

// Bytes of the image that are not zero, among the first `bytes`; an empty
// page holds none, so it is passed over whole.
int count_bytes(size_t bytes, size_t page_bytes) {
  int count = 0;
  for (size_t from = 0; from < bytes; from += page_bytes) {
    size_t to = std::min(from + page_bytes, bytes);
    if (all_zero(MEM + from, to - from)) continue;
    for (size_t b = from; b < to; b++)
      if (MEM[b] != 0) count++;
  }
  return count;
}

// A page that holds a byte other than the profile's uncounted byte.
bool counts_as_used(int k) {
  int first = k * link_chip->page_bytes;
  for (int b = first; b < first + link_chip->page_bytes; b++)
    if (MEM[b] != 0 && b != link_chip->uncounted_byte) return true;
  return false;
}

}  // namespace

void put_markers() {
  for (int b : link_chip->marker_bytes) MEM[b] = link_chip->marker;
}

int correctArray() { return link_chip->correct_array(); }

int count_image_bytes() {
  size_t page_bytes = static_cast<size_t>(link_chip->page_bytes);
  size_t bytes = page_bytes * static_cast<size_t>(link_chip->page_count);
  return count_bytes(std::min(bytes, sizeof MEM), page_bytes);
}

// Reverses every page in place, so that the sender, which sends a buffer from
// its last byte to its first, delivers the highest page first and each page in
// ascending address order. A second call restores the natural order.
int correct_array_multitask() {
  pagecount = 1;
  int page_bytes = link_chip->page_bytes;
  int counted = link_chip->counted_pages > 0 ? link_chip->counted_pages : link_chip->page_count;
  for (int k = 0; k < link_chip->page_count; k++) {
    uint8_t *page = MEM + k * page_bytes;
    // An empty page reads the same either way round.
    if (all_zero(page, static_cast<size_t>(page_bytes))) continue;
    std::reverse(page, page + page_bytes);
    if (k < counted) pagecount = static_cast<int8_t>(k + 1);
  }
  int cleared = link_chip->image_cleared_from;
  if (cleared > 0 && cleared < link_chip->binary_image_bytes)
    memset(MEM + cleared, 0, static_cast<size_t>(link_chip->binary_image_bytes - cleared));
  // The counted word pairs hold the bit stream's words and, pages reversed,
  // the last byte of the table.
  int count = count_pairs(link_chip->counted_word_pairs, page_bytes);
  memcpy(MEMD, MEM, static_cast<size_t>(link_chip->page_count * page_bytes));
  MEMBIN[link_chip->header_page_count_byte] = static_cast<uint8_t>(pagecount);
  pagecount--;
  MEMBIN[link_chip->header_last_page_byte] = static_cast<uint8_t>(pagecount);
  return count * kWordBits / kByteBits;
}

// Sent last byte first, the chip receives the data bytes it takes (0 to 255,
// or fewer) in order.
void correctDataArray() {
  int n = link_chip->data_bytes_sent;
  for (int i = 0; i < n; i++) MEMD[i] = MEM2[n - 1 - i];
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

// ---- The paged parts of the legacy generation ----

// The marker in place of the check byte, then every page reversed in place;
// the program pages to send run up to the highest page that holds a byte
// other than 0 (page 0 always counts). The count returned is the image's
// non-zero bytes, the marker included.
int correct_array_paged() {
  const LinkProfile &p = *link_chip;
  put_markers();
  pagecount = 1;
  for (int k = 0; k < p.page_count; k++) {
    uint8_t *page = MEM + k * p.page_bytes;
    if (all_zero(page, static_cast<size_t>(p.page_bytes))) continue;
    std::reverse(page, page + p.page_bytes);
    pagecount = static_cast<int8_t>(k + 1);
  }
  memcpy(MEMD, MEM, static_cast<size_t>(p.page_count * p.page_bytes));
  return count_image_bytes();
}

// ---- The extended generation: 256-byte pages and the table page ----

int force_table = 0;

// Reverses every page in place as above. The program pages to send run up to
// the highest non-empty page below the table page (page 0 always counts);
// the table page, the image's last, is not counted but marks that it holds
// data. The count returned is the image's non-zero bytes.
int correct_array_extended() {
  const LinkProfile &p = *link_chip;
  int table_page = p.page_count - 1;
  pagecount = 1;
  for (int k = 0; k < p.page_count; k++) {
    uint8_t *page = MEM + k * p.page_bytes;
    if (all_zero(page, static_cast<size_t>(p.page_bytes))) continue;
    std::reverse(page, page + p.page_bytes);
    if (k == table_page)
      force_table = 1;
    else if (counts_as_used(k))
      pagecount = static_cast<int8_t>(k + 1);
  }
  memcpy(MEMD, MEM, static_cast<size_t>(p.page_count * p.page_bytes));
  if (p.header_slot_byte >= 0) MEMBIN[p.header_slot_byte] = static_cast<uint8_t>(slot);
  MEMBIN[p.header_page_count_byte] = static_cast<uint8_t>(pagecount);
  if (p.header_pages_byte >= 0) MEMBIN[p.header_pages_byte] = static_cast<uint8_t>(pagecount);
  return count_image_bytes();
}

// The table page, reversed by the page ordering, into the first page of the
// send buffer: sent last byte first, the chip receives it in address order.
void correctTableArray() {
  const LinkProfile &p = *link_chip;
  memcpy(MEMD, MEMD + (p.page_count - 1) * p.page_bytes, static_cast<size_t>(p.page_bytes));
}

// Without #no_table the table page always goes, even empty; with it, only
// when program bytes (not table data) reached the table page.
bool table_page_sent() { return (force_table || !disable_table) && !(next_table > 0 && disable_table); }
