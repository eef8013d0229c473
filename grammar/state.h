// State that the statement compiler leaves for the wrap-up, the page ordering
// and the download, and working values shared by the statement actions.
#pragma once
#include <cstddef>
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

// Bit address of a field reserved by a statement until a later action of
// the same statement fills it (lookup/lookdown destination, and others).
extern int push;

// List state of the statements that unroll a list: the head sets it, the
// list items and the statement's end read and change it.
extern int read_counter;  // address advances made within the statement
extern int current_cmd;   // the statement, by its keyword's token code
extern int current_tok;   // kind of the address operand: constant 1, variable 4
extern int current_val;   // the current constant address, or the address variable's code

// Count of compiled statements that need the Q55 part.
extern int useq55;

// Statement whose data list (i2c_list, i2cin_list) is being read, set by its
// head before the first item. The items are written alike for every owner;
// the value lets an item tell its statement apart where a chip needs it.
enum ListOwner : int { LIST_NONE, LIST_READI2C, LIST_WRITEI2C, LIST_TUNE, LIST_PUSH, LIST_POP };
extern int list_owner;

// Element i of a record list, which grows as needed so that no program runs
// out of records.
template <typename T>
T &grow_at(std::vector<T> &list, int i) {
  if (i >= static_cast<int>(list.size())) list.resize(static_cast<size_t>(i) + 1);
  return list[static_cast<size_t>(i)];
}

// Block and loop records. The lists grow as needed; the counters say how
// many records are in use, and record 0 is never written.
struct endif_entry {
  int32_t jump_count = 0;           // end jumps recorded
  int32_t else_count = 0;           // else statements seen
  std::vector<int32_t> end_jumps;   // label fields of the end jumps, 1 .. jump_count
  int32_t block_kind = 0;           // 0 if block, 1 select after its first case, 2 before
  int32_t select_var = 0;           // variable code of the select variable
  int32_t select_next = 0;          // bit cursor right after the select statement
  uint8_t col = 0;                  // position of the token that opened the block
  int64_t line = 0;
};
struct exit_entry {
  int32_t exit_count = 0;           // exit jumps recorded
  std::vector<int32_t> exit_jumps;  // label fields of the exit jumps, 1 .. exit_count
  uint8_t col = 0;                  // position of the do keyword (do loops only)
  int64_t line = 0;
  int32_t loop_kind = 0;            // which statement opened the loop: 0 for, 1 do
};
extern int if_idx;                             // pending next-branch jumps of if and select blocks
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
