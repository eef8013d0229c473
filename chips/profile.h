// A chip profile: what one chip's build changes in its generation's master
// build. Data with the master's defaults, plus the routines a chip replaces.
// A build that reuses another build's routine points at it; nothing is copied.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frontend/node.h"

struct ChipProfile {
  // Names of the build.
  const char *banner;            // first banner line, e.g. "\nKORVEL-Q54 Compiler\n"
  const char *defined_names[2];  // names defined for #korvel, #ifdef, #ifndef

  // Predefined symbols, loaded into the symbol table at start-up.
  const sym_init_entry *sym_init;
  size_t sym_init_count;

  // Directives.
  bool legacy_directive;         // #legacy is known (the older-part binary file)
  const char *slot_range_message;
  const char *revision_message;

  // Memory.
  int memory_total;              // bytes reported as "out of"

  // Device link: download image header, firmware window, serial protocol.
  int memory_with_tables;        // stream bytes the program and its end tables may fill
  const char *header_name;       // chip name text of the download image header
  uint8_t firmware_low;          // accepted firmware identification bytes
  uint8_t firmware_high;
  const char *older_header_name; // header name for an older part (#legacy), or null
  uint8_t older_firmware_low;    // the older part's firmware window
  uint8_t older_firmware_high;
  uint8_t older_firmware_refused; // refused inside the older window
  int older_max_pages;           // program pages an older part takes
  int baud;                      // download and terminal speed
  int debug_baud;                // debug display speed
  uint8_t command_byte;          // starts a download
  uint8_t command_byte_slot1;    // starts a download into slot 1
  uint8_t command_byte_query1;   // firmware check in slot 1 (-g)
  uint8_t final_byte;            // ends the data download
  int debug_frame_length;        // bytes after the 'Z' of a debug frame
  int debug_frame_low;           // position of b0 in the frame
  int debug_frame_high;          // position of b14 in the frame (-e)

  // Routines a chip replaces. Each returns what its master routine returns.
  int (*correct_array)();                       // page ordering and memory count
  int (*firmware_window_check)(uint8_t firm);   // 0 accepted, -2 refused (reported)
  void (*download_steps)();                     // everything sent after the handshake
};

// The profile of the running program, set by its entry point before anything else.
extern const ChipProfile *chip;
