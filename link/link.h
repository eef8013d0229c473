// The device link: page ordering, memory report, binary file, serial download,
// firmware check, debug display and terminal.
#pragma once
#include <cstdint>
#include <string>

extern int8_t pagecount;

// Fixed bytes of the download image header, written by the wrap-up.
void membin_header_constants();
// Page ordering; returns the memory count in bytes.
int correctArray();
void correctDataArray();
// "Memory used" figure from the first page ordering's count.
int memory_used(int count);
// The binary file step (-b).
void write_binary_file();

void program_KORVEL();
void KORVEL_firmware();
int KORVEL_debug(const std::string &path);
int KORVEL_terminal(const std::string &path);
