// The older Q54 part: its flash takes only the first program pages, and the
// program tail (kept mirrored in data image bytes 256-511) goes into its data
// memory instead. Used by the download and by the binary file for #legacy.
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "frontend/profile.h"
#include "link/protocol.h"
#include "link/serial.h"

int older_part_connected = 0;

namespace {

constexpr int kMirror = 256;
constexpr uint8_t kTasks4to7 = 0xF0;

// Set once the tail has been moved, so that the binary file for #legacy after
// a download to an older part does not find its own tail in the way.
bool tail_moved = false;

void refuse(const char *message) {
  link_error("%s", message);
  close_and_die();
}

void check_program_suits() {
  if (next > front_chip->memory_total * 8) refuse("Data EEPROM memory location already used!");
  if (revision & kTasks4to7) refuse("Start error - only tasks 0-3 are supported!");
  if (upgrade_commands > 0) refuse("Q55 only commands cannot be used on older Q54 parts!");
}

// The tail byte of stream byte b lands at data address 2047 - b; the data
// bytes it needs, and one byte below them, must be free.
void move_program_tail() {
  if (tail_moved) return;
  int lowest = -1;
  for (int k = kMirror; k < 2 * kMirror && lowest < 0; k++)
    if (MEM2[k] != 0) lowest = k;
  if (lowest >= 0) {
    int s = lowest - kMirror;
    if (s > 0) s--;
    for (int i = s; i < kMirror; i++) {
      // A byte the program's data took holds it, even when that data is 0.
      if (MEM2[i] != 0 || data_taken[i]) {
        link_error("Data EEPROM memory location already used! (Byte %d) ", i);
        close_and_die();
      }
      MEM2[i] = MEM2[i + kMirror];
    }
  }
  tail_moved = true;
}

}  // namespace

void prepare_for_older_part() {
  check_program_suits();
  move_program_tail();
}
