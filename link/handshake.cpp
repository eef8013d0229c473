// The reset handshake: a break held until the chip answers, its firmware
// identification byte, the build's firmware window and the command bytes.
#include <cstdio>

#include "frontend/globals.h"
#include "link/link.h"
#include "link/profile.h"
#include "link/protocol.h"
#include "link/serial.h"

namespace {

// Holds the break until 0xA5 arrives (other bytes are ignored): 1 answered,
// -1 no answer in time, -2 the port failed (reported).
int wait_for_answer() {
  long start = link_clock->seconds();
  serial_port->set_break(true);
  int result = 0;
  while (result == 0) {
    uint8_t byte;
    int n = read_byte(&byte);
    if (n < 0) {
      report_port_failure("read from");
      result = -2;
      break;
    }
    bool answered = n > 0 && byte == kBreakAnswer;
    link_clock->sleep_ms(1);
    if (time_up(start))
      result = -1;  // too late, even when the answer came in this pass
    else if (answered)
      result = 1;
  }
  serial_port->set_break(false);
  return result;
}

// The byte the chip sends once the break is released, polled without pause.
int read_firmware_byte(uint8_t *firmware_out) {
  link_clock->sleep_ms(1);
  long start = link_clock->seconds();
  for (;;) {
    uint8_t byte;
    int n = read_byte(&byte);
    if (n < 0) {
      report_port_failure("read from");
      return -2;
    }
    if (time_up(start)) {
      fputs("\n", stdout);
      link_error("\nTimeout error\n");
      return -1;
    }
    if (n > 0) {
      *firmware_out = byte;
      return 1;
    }
  }
}

// The command byte and, 1 ms later, the page count byte (not in the slot 1
// firmware check, which ends with its command byte).
int send_command_bytes() {
  bool query = slot == 1 && firmware_only;
  uint8_t command = slot == 1 ? (firmware_only ? link_chip->command_byte_query1 : link_chip->command_byte_slot1)
                              : link_chip->command_byte;
  if (write_port_byte(command) < 0) return -2;
  if (query) return 1;
  link_clock->sleep_ms(1);
  if (write_port_byte(static_cast<uint8_t>(pagecount)) < 0) return -2;
  return 1;
}

}  // namespace

int resetDevice(uint8_t *firmware_out) {
  int result = wait_for_answer();
  if (result == 1) result = read_firmware_byte(firmware_out);
  if (result != 1) return result;
  if (firmware_only && slot != 1) return 1;
  if (link_chip->firmware_window_check(*firmware_out) < 0) return -2;
  return send_command_bytes();
}

// One firmware window, the profile's lowest to highest byte, with no part
// singled out; a refusal names the part of the window's first byte.
int single_window_firmware_check(uint8_t firm) {
  older_part_connected = 0;
  if (firm >= link_chip->firmware_low && firm <= link_chip->firmware_high) return 0;
  link_error("Incorrect hardware connected - %s v%01X.%01X (expected %s)\n", lookUpFirware(firm), firm >> 4,
             firm & 0x0F, lookUpFirware(link_chip->firmware_low));
  return -2;
}

// The Q54 build takes the Q55 part and the older Q54 part (not its 2.C firmware).
int q54_firmware_window_check(uint8_t firm) {
  older_part_connected = 0;
  if (firm >= link_chip->older.firmware_low && firm <= link_chip->older.firmware_high) {
    if (firm == link_chip->older.firmware_refused) {
      link_error("The 2.C firmware must have '#korvel q54_c' at the top of the program!");
      return -2;
    }
    older_part_connected = 1;
    if (pagecount > link_chip->older.max_pages - 1) pagecount = static_cast<int8_t>(link_chip->older.max_pages - 1);
    if (slot == 1) {
      link_error("Slot 1 is not supported on the Q54 part, use the upgraded Q55 instead.\n");
      return -2;
    }
    return 0;
  }
  if (firm >= link_chip->firmware_low && firm <= link_chip->firmware_high) {
    if (legacy_image) {
      link_error("Q55 connected but #legacy directive used.\n");
      return -2;
    }
    return 0;
  }
  link_error("Incorrect hardware connected - %s v%01X.%01X (expected %s)\n", lookUpFirware(firm), firm >> 4,
             firm & 0x0F, lookUpFirware(link_chip->older.firmware_low));
  return -2;
}
