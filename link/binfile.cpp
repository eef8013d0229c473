// The binary file (-b): the download image header, the program image in
// natural page order and the data image, for an outside downloader.
#include <cerrno>
#include <cstdio>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "link/profile.h"
#include "link/protocol.h"

namespace {

void prepare_for_legacy() {
  disable_data = 0;
  prepare_for_older_part();
  membin_older_part();
}

void clear_data_flags() {
  MEMBIN[link_chip->header_data_flag_byte] = 0;
  MEMBIN[link_chip->header_data_flag2_byte] = 0;
}

void set_download_flags() {
  const LinkProfile &p = *link_chip;
  if (p.data_always_sent) {
    disable_data = 0;
    slot = 0;
  }
  if (disable_data || slot == 1) clear_data_flags();
  if (slot == 1) MEMBIN[p.header_command_byte] = firmware_only ? p.command_byte_query1 : p.command_byte_slot1;
}

// The extended generation: the table flag says whether the table page is
// downloaded (without it no data goes either), the data flags whether the
// data is.
void set_extended_download_flags() {
  bool table = table_page_sent();
  MEMBIN[link_chip->header_table_flag_byte] = table ? 1 : 0;
  if (!table || disable_data) clear_data_flags();
}

bool write_all(const uint8_t *bytes, size_t n) { return fwrite(bytes, 1, n, bin) == n; }

// The header, the program image in natural page order and the data image.
void write_binary_image() {
  if (!bin) fatal("Can't write to binary file !");
  if (link_chip->uncounted_byte >= 0) MEM[link_chip->uncounted_byte] = 0;
  correctArray();
  put_markers();
  errno = 0;
  bool written = write_all(MEMBIN, sizeof MEMBIN) &&
                 write_all(MEM, static_cast<size_t>(link_chip->binary_image_bytes)) &&
                 write_all(MEM2, static_cast<size_t>(link_chip->binary_data_bytes));
  // A file that did not reach the disk whole is reported, not passed over.
  written = fclose(bin) == 0 && written;
  bin = nullptr;
  if (!written) {
    err("Can't write to binary file !");
    die(1);
  }
}

}  // namespace

void write_binary_file() {
  if (legacy_image) prepare_for_legacy();
  set_download_flags();
  write_binary_image();
}

void write_binary_file_extended() {
  set_extended_download_flags();
  write_binary_image();
}
