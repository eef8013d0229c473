// The download (program and data, echo-verified) and the firmware check.
#include <cstdio>
#include <string>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "link/profile.h"
#include "link/protocol.h"
#include "link/serial.h"

namespace {

void open_or_die() {
  if (openSerialPort(device) >= 0) return;
  err("Can't open port %s.\n", device.c_str());
  die(1);
}

// The handshake; on failure reports what is not yet reported, closes the
// port and ends the run.
void handshake_or_die(uint8_t *firm) {
  int result = resetDevice(firm);
  if (result == -1) link_error("Hardware not found on %s!\n", device.c_str());
  if (result < 0) close_and_die();
}

void send_or_die(const uint8_t *buffer, int n) {
  if (sendData(buffer, n) < 0) close_and_die();
}

// Success is reported only once the last byte written (the final byte, or
// the command byte of -g) has left the port; then the port is closed.
void drain_and_close() {
  if (drain_port() < 0) close_and_die();
  closeSerialPort();
}

// "PASS - <what> <firmware> vX.Y<tail>" after an empty line on standard
// output (or "<shown_as> <firmware> vX.Y<tail>" where the chip words it so)
// and, with -p, the pass line in the error report file.
void report_pass_line(const char *what, uint8_t firm, const char *tail, const char *shown_as = nullptr) {
  const std::string pass = std::string("PASS - ") + what;
  const char *format = "%s %s v%01X.%01X%s\n";
  printf("\n");
  printf(format, shown_as ? shown_as : pass.c_str(), lookUpFirware(firm), firm >> 4, firm & 0x0F, tail);
  if (report_pass && oferr) {
    fprintf(oferr, format, pass.c_str(), lookUpFirware(firm), firm >> 4, firm & 0x0F, tail);
    fflush(oferr);
  }
}

// The program pages of the send buffer, highest first.
void send_program_pages(int pages) {
  fputs("Downloading program.\n", stdout);
  send_or_die(MEMD, pages * link_chip->page_bytes);
}

// The final byte, which ends the download; it is not echoed.
void send_final_byte() {
  if (writeFinalByte() < 0) close_and_die();
}

// The data image and the final byte, unless the data download is off.
void send_data_and_final_byte() {
  if (disable_data) return;
  fputs("Downloading data.\n", stdout);
  correctDataArray();
  send_or_die(MEMD, link_chip->data_bytes_sent);
  send_final_byte();
}

}  // namespace

// The older part's step runs only in a build that has an older part.
void download_steps_multitask() {
  if (link_chip->older.header_name && older_part_connected) {
    if (disable_data_force_off) disable_data = 0;
    prepare_for_older_part();
  }
  send_program_pages(pagecount + 1);
  if (slot == 1) disable_data = 1;
  send_data_and_final_byte();
}

// The program pages, the table page when it is sent, then the data.
void download_steps_extended() {
  send_program_pages(pagecount);
  if (table_page_sent()) {
    fputs("Downloading program/table.\n", stdout);
    correctTableArray();
    send_or_die(MEMD, link_chip->page_bytes);
  }
  send_data_and_final_byte();
}

// The program pages up to the highest used one, then the data.
void download_steps_paged() {
  send_program_pages(pagecount);
  send_data_and_final_byte();
}

// The whole program image, then the data and the final byte unless #no_data.
void download_steps_program_then_data() {
  send_program_pages(link_chip->page_count);
  send_data_and_final_byte();
}

// The whole image, program and data together, as program pages; then the
// final byte, always: the data download cannot be switched off.
void download_steps_shared_image() {
  send_program_pages(link_chip->page_count);
  send_final_byte();
}

void program_KORVEL() {
  static uint8_t firm;
  open_or_die();
  printf("Connect power now!\n");
  printf("Searching for hardware on %s.\n", device.c_str());
  flush_streams();
  handshake_or_die(&firm);
  link_chip->download_steps();
  drain_and_close();
  report_pass_line("programmed", firm, " successfully.");
  flush_streams();
}

void KORVEL_firmware() {
  static uint8_t firm;
  open_or_die();
  printf("Searching for hardware on %s.\n", device.c_str());
  flush_streams();
  handshake_or_die(&firm);
  drain_and_close();
  report_pass_line("firmware", firm, "", link_chip->firmware_shown_as);
  flush_streams();
}
