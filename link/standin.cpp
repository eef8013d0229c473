// STAND-IN: the device link is not built yet; every entry fails loudly.
#include "frontend/diag.h"
#include "link/link.h"

#define STANDIN fatal("internal: the device link is not yet built")

int8_t pagecount = 0;

void membin_header_constants() { STANDIN; }
int correctArray() { STANDIN; }
void correctDataArray() { STANDIN; }
int memory_used(int) { STANDIN; }
void write_binary_file() { STANDIN; }
void program_KORVEL() { STANDIN; }
void KORVEL_firmware() { STANDIN; }
int KORVEL_debug(const std::string &) { STANDIN; }
int KORVEL_terminal(const std::string &) { STANDIN; }
