// The device link: page ordering, memory report, binary file, serial download,
// firmware check, debug display and terminal.
#pragma once
#include <cstdint>
#include <string>

#include "frontend/run.h"

extern int8_t pagecount;     // after page ordering: program pages minus one (multitasking
                             // generation) or program pages (extended generation)
extern int force_table;      // the table page holds data, found by page ordering

// The multitasking generation's link steps, in the order a run takes them.
extern const LinkSteps multitask_link_steps;
// The extended generation's link steps.
extern const LinkSteps extended_link_steps;
// The memory used of a flat byte image: its non-zero bytes.
int count_image_bytes();
// The link steps of the parts whose program and data share one image.
extern const LinkSteps shared_image_link_steps;

// Fixed bytes of the download image header, written before the wrap-up.
void membin_header_constants();
// Page ordering; returns the memory count in bytes (the chip's routine).
int correctArray();
// The profile's marker bytes into the image.
void put_markers();
void correctDataArray();
// "Memory used" figure from the first page ordering's count.
int memory_used(int count);
// The binary file step (-b).
void write_binary_file();

void program_KORVEL();
void KORVEL_firmware();
int KORVEL_debug(const std::string &path);
int KORVEL_terminal(const std::string &path);

// The master build's routines that chip profiles point at.
int correct_array_multitask();
// Send buffer and memory count of an image of plain bytes (page_bytes x
// page_count of them): the count of bytes that are not zero.
int correct_array_bytes();
// The same send buffer, counting the bytes claimed by program and data.
int correct_array_claimed_bytes();
// The image into the send buffer in reverse (sent from its last byte down,
// the chip receives image byte 0, the check byte, first); the count is the
// number of image bytes that are not zero.
int correct_array_reversed();
int q54_firmware_window_check(uint8_t firm);
int single_window_firmware_check(uint8_t firm);
void download_steps_multitask();
int after_firmware_byte_multitask(uint8_t firm);

// The extended generation's routines: page ordering of 256-byte pages with
// the table page, the table page into the send buffer, the rule that sends
// it, the handshake after the firmware byte, the download and binary file.
int correct_array_extended();
void correctTableArray();
bool table_page_sent();
int after_firmware_byte_extended(uint8_t firm);
void download_steps_extended();
void write_binary_file_extended();

// The generation whose program and data share one image: the whole image in
// one block, then the final byte.
void download_steps_shared_image();
// The legacy generation's paged parts, with a data memory of their own: the
// marker into the image, every page reversed, the page count and the
// image's non-zero bytes; the download of the used program pages, then the
// data and the final byte unless #no_data.
int correct_array_paged();
void download_steps_paged();
// The legacy parts of one program page with a data memory of their own: the
// program page, then the data and the final byte unless #no_data.
void download_steps_program_then_data();
