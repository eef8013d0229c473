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

// One byte the handshake sends without echo: 1, or -2 after reporting.
int send_unechoed(uint8_t byte) { return write_port_byte(byte) < 0 ? -2 : 1; }

uint8_t handshake_value(HandshakeByte::Source source) {
  switch (source) {
    case HandshakeByte::Command: return slot == 1 ? link_chip->command_byte_slot1 : link_chip->command_byte;
    case HandshakeByte::Slot: return static_cast<uint8_t>(slot);
    case HandshakeByte::PageCount: return static_cast<uint8_t>(pagecount);
    case HandshakeByte::Pause: break;
  }
  return 0;
}

// The profile's handshake bytes after an accepted firmware byte, each after
// its pause: the command byte, the slot and the page count as the chip
// takes them.
int send_handshake_bytes() {
  for (const HandshakeByte &b : link_chip->handshake_bytes) {
    if (b.pause_ms > 0) link_clock->sleep_ms(b.pause_ms);
    if (b.source == HandshakeByte::Pause) continue;
    if (send_unechoed(handshake_value(b.source)) < 0) return -2;
  }
  return 1;
}

}  // namespace

int resetDevice(uint8_t *firmware_out) {
  int result = wait_for_answer();
  if (result == 1) result = read_firmware_byte(firmware_out);
  if (result != 1) return result;
  return link_chip->after_firmware_byte(*firmware_out);
}

// The firmware check (-f) ends with the firmware byte; otherwise the window
// check, then the command byte and the page count byte, or in the slot 1
// firmware check (-g) its command byte alone.
int after_firmware_byte_multitask(uint8_t firm) {
  if (firmware_only && slot != 1) return 1;
  if (link_chip->firmware_window_check(firm) < 0) return -2;
  if (firmware_only) return send_unechoed(link_chip->command_byte_query1);
  return send_handshake_bytes();
}

// The firmware check (-f) sends its one byte and checks no window;
// otherwise the window check, then the command byte, the slot and the page
// count.
int after_firmware_byte_extended(uint8_t firm) {
  if (firmware_only) return send_unechoed(link_chip->firmware_query_byte);
  if (link_chip->firmware_window_check(firm) < 0) return -2;
  return send_handshake_bytes();
}

// One firmware window, the profile's lowest to highest byte, with no part
// singled out; a refusal names the part of the window's first byte.
int single_window_firmware_check(uint8_t firm) {
  older_part_connected = 0;
  if (firm >= link_chip->firmware_low && firm <= link_chip->firmware_high) return 0;
  const OtherFirmware &other = link_chip->other_firmware;
  if (other.message && firm >= other.low && firm <= other.high) {
    link_error(other.message, lookUpFirware(firm), firm >> 4, firm & 0x0F);
    return -2;
  }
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
