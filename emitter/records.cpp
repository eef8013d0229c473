// Records the statement actions leave for the wrap-up and the link.
#include "emitter/records.h"

// Index 0 is left for the interrupt vector, so the first gosub gets index 1.
int next_gosub = 1;
int32_t Gosubs[256];

int use_interrupt = 0;
int use_start[8];

int use_setfreq = kUnusedLine;
int use_disabletime = kUnusedLine;
int use_servocmd = kUnusedLine;

int upgrade_commands = 0;

int table_used = 0;
int next_table = 0;
int next_ee2 = 0;
bool data_taken[kDataImageBytes];
bool data_taken_by_program[kDataImageBytes];
bool table_taken[kTableImageBytes];

int endif_idx = 0;
// The list starts with one record so that the unused record 0 exists before the first block opens;
// grow_at adds the rest.
std::vector<endif_entry> endif_array(1);
int loop_idx = 0;
std::vector<node *> loop_stack;
int do_idx = 0;
int exit_idx = 0;
// Like endif_array, it starts with only its unused record 0.
std::vector<exit_entry> exit_array(1);
