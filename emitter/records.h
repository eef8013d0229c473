// Records that the statement actions leave for the wrap-up, the page
// ordering, the download and the binary file: the gosub return table, the
// interrupt and task use, the statements that exclude each other, the data
// and table occupancy, the count of commands that need the upgraded part,
// and the blocks and loops still open.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct node;

// Gosubs: index 0 of the return table is the interrupt vector.
extern int next_gosub;        // next gosub index, starts at 1
extern int32_t Gosubs[256];   // return bit address per gosub index

// Interrupts and tasks.
extern int use_interrupt;
extern int use_start[8];      // task commands per task (use_start0 ... 7)

// Source line of statements that exclude each other; kUnusedLine when unused.
constexpr int kUnusedLine = 9999;
extern int use_setfreq;
extern int use_disabletime;
extern int use_servocmd;

// Count of compiled statements that only the upgraded part runs.
extern int upgrade_commands;

// Data and table images: next free bytes, extent and occupancy. A byte that
// holds a stored 0 is taken as well.
constexpr int kDataImageBytes = 256;
constexpr int kTableImageBytes = 512;
extern int table_used;
extern int next_table;
extern int next_ee2;
extern bool data_taken[kDataImageBytes];
// Data bytes that hold a byte of the program tail (a part whose tail is
// downloaded as its data bytes).
extern bool data_taken_by_program[kDataImageBytes];
extern bool table_taken[kTableImageBytes];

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
extern int endif_idx;
extern std::vector<endif_entry> endif_array;  // index endif_idx: innermost open block
extern int loop_idx;
extern std::vector<node *> loop_stack;        // five references per open for loop
extern int do_idx;
extern int exit_idx;
extern std::vector<exit_entry> exit_array;    // index exit_idx: innermost open loop
