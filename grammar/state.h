// State that the statement compiler leaves for the wrap-up, the page ordering
// and the download, and working values shared by the statement actions.
#pragma once
#include <cstdint>
#include <vector>

struct node;

// Gosubs and on ... gosub.
extern int next_gosub;        // next gosub index, starts at 1
extern int32_t Gosubs[256];   // return bit address per gosub index
extern int ongosub_idx;
extern int saveline;
extern int64_t firmware_lineno;
extern uint8_t firmware_col;

// Tasks and interrupts.
extern int use_interrupt;
extern int use_start[8];      // task commands per task (use_start0 ... 7)

// Source line of statements that exclude each other; 9999 when unused.
extern int use_setfreq;
extern int use_disabletime;
extern int use_servocmd;

// Source line of the statement being compiled, for the line records of the
// commands it writes beyond its first (also a scratch integer of some statements).
extern int current_line;
// Command of the pin statement being compiled (token code), read by its pin list.
extern int current_cmd;

// Count of compiled statements that need the Q55 part.
extern int useq55;

// Block and loop records.
struct endif_entry {
  int block_kind;   // 0 if block, 1 select block
  uint8_t col;
  int64_t line;
};
struct exit_entry {
  uint8_t col;
  int64_t line;
};
extern int if_idx;
extern int endif_idx;
extern std::vector<endif_entry> endif_array;  // index endif_idx: innermost open block
extern int loop_idx;
extern std::vector<node *> loop_stack;        // five references per open for loop
extern int do_idx;
extern int exit_idx;
extern std::vector<exit_entry> exit_array;    // index exit_idx: innermost open loop

// Data and table images.
extern int table_used;
extern int next_table;
extern int next_ee2;
