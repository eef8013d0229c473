// What the device link takes from the chip: the download image header, the
// firmware window, the serial protocol's bytes and speeds, the page layout of
// the images, the debug frame, and the few link routines a chip replaces.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// One fixed byte of the download image header.
struct HeaderByte {
  int offset;
  uint8_t value;
};

// The older part that a build also downloads to (#legacy, or a connected
// older chip): its header name, firmware window and program room.
struct OlderPart {
  const char *header_name;       // nullptr: the build has no older part
  uint8_t firmware_low;
  uint8_t firmware_high;
  uint8_t firmware_refused;      // refused inside the older window
  int max_pages;                 // program pages it takes
};

// One byte of the handshake after the firmware window check, not echoed:
// what it carries and the pause before it (Pause: the pause alone, no byte).
struct HandshakeByte {
  enum Source { Command, Slot, PageCount, Pause } source;
  int pause_ms;
};

// Firmware identification bytes beside the build's window that it refuses
// with a message of its own ("%s v%01X.%01X": the part and its version),
// such as the firmware that the part's other build takes (message nullptr:
// none).
struct OtherFirmware {
  uint8_t low;
  uint8_t high;
  const char *message;
};

struct LinkProfile {
  // Memory report.
  int memory_with_tables;        // stream bytes the program and its end tables may fill

  // Download image header.
  const char *header_name;       // chip name text
  uint8_t firmware_low;          // accepted firmware identification bytes
  uint8_t firmware_high;
  OtherFirmware other_firmware = {};
  const HeaderByte *header_bytes; // the fixed bytes after the speed field
  size_t header_byte_count;
  int header_page_count_byte;    // header byte of the number of program pages
  int header_last_page_byte;     // header byte of the pages minus one
  int header_data_flag_byte;     // header bytes cleared when no data is sent
  int header_data_flag2_byte;
  int header_command_byte;       // header byte of the command byte
  int header_slot_byte = -1;     // header byte of the slot (-1: none)
  int header_pages_byte = -1;    // a second header byte of the number of program pages (-1: none)
  int header_table_flag_byte = -1; // header byte of the table flag: 0 when the table page is not sent (-1: none)

  // Images as the link sends and files them.
  int page_bytes;                // bytes of one program page
  int page_count;                // program pages of the image
  // Pages that may raise the page count (0: all of them); the others are
  // reordered but never sent as program pages.
  int counted_pages = 0;
  // A byte of the image as ordered for the download that never makes its
  // page count (-1: none); the binary file's ordering finds it cleared.
  int uncounted_byte = -1;
  // Image bytes that hold the marker in place of what the wrap-up left there
  // (the object file keeps that), in the download and in the binary file.
  std::span<const int> marker_bytes = {};
  uint8_t marker = 0;
  // The page ordering clears the program image from this byte on (0: none).
  int image_cleared_from = 0;
  int counted_word_pairs;        // byte pairs that the memory count looks at
  int binary_image_bytes;        // program image bytes of the binary file
  int binary_data_bytes;         // data image bytes of the binary file
  // The data travel with the program as one block, whatever #no_data or the
  // slot say: the binary file keeps its data flags and command byte.
  bool data_always_sent = false;
  // Data image bytes the download sends, from address 0 up.
  int data_bytes_sent = 256;
  OlderPart older;

  // Serial protocol.
  int baud;                      // download and terminal speed
  int debug_baud;                // debug display speed (0: the port stays at the download speed)
  // The port speed is baud times the #freq speed factor (download, firmware
  // check, debug display and terminal alike).
  bool baud_follows_freq = false;
  uint8_t command_byte;          // starts a download
  uint8_t command_byte_slot1;    // starts a download into slot 1
  uint8_t command_byte_query1;   // firmware check in slot 1 (-g)
  uint8_t final_byte;            // ends the data download
  int debug_frame_length;        // bytes after the 'Z' of a debug frame
  int debug_frame_low;           // position of b0 in the frame
  int debug_frame_high;          // position of b14 in the frame (-e)
  std::span<const HandshakeByte> handshake_bytes = {}; // sent after the firmware window check
  uint8_t firmware_query_byte = 0; // ends a firmware check (-f) where the handshake sends one
  // The firmware check's line on standard output, before the part and its
  // version ("Firmware"); nullptr: its pass line.
  const char *firmware_shown_as = nullptr;

  // Routines a chip replaces. Each returns what its master routine returns.
  int (*correct_array)();                       // page ordering and memory count
  int (*firmware_window_check)(uint8_t firm);   // 0 accepted, -2 refused (reported)
  // The handshake after the firmware identification byte: the firmware
  // check's end, the window check and the command bytes (1 ready, -2 reported).
  int (*after_firmware_byte)(uint8_t firm);
  void (*download_steps)();                     // everything sent after the handshake
};

// The profile of the running program, set before anything else.
extern const LinkProfile *link_chip;
