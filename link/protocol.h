// The serial protocol's building blocks, shared by the download, the firmware
// check and the chip profiles' replaced steps.
#pragma once
#include <cstdint>

// Size of the data image that is downloaded.
constexpr int kDataBytes = 256;
// The chip's answer to the break.
constexpr uint8_t kBreakAnswer = 0xA5;

// Break handshake, firmware identification byte, window check and command
// bytes: 1 ready, -1 no answer (the caller reports it), -2 already reported.
int resetDevice(uint8_t *firmware_out);
// Sends buffer[n - 1] down to buffer[0], each byte echo-verified: 1, or -1
// after reporting the failure.
int sendData(const uint8_t *buffer, int n);
// The final byte, not echo-checked: 1, or -1 after reporting the failure.
int writeFinalByte();
// Part name of a firmware identification byte.
const char *lookUpFirware(uint8_t firm);

// 1 while the connected chip is the older part.
extern int older_part_connected;

// The older Q54 part: checks that the program suits it, then moves the
// program tail into the data bytes; failures close the port and end the run.
void prepare_for_older_part();

// Name field and firmware window of the header for the older part (#legacy).
void membin_older_part();
