// Working registers of the extended statements that span several grammar
// rules (a head, list items, an end), and the jump field that the timed
// inputs share. Each is set by the statement that uses it and read only
// until that statement ends.
#pragma once

struct node;

namespace ext {

// Bit address of a field that a later rule of the same statement fills: the
// qualifier address of serin and serrxd, the count of uniin, the target of
// lookup and lookdown.
extern int push;
// Bit address of the open jump hole of a timed input, or kNoHole.
extern int push3;
constexpr int kNoHole = -1;
// Variables read by the variable list (uniin writes the count).
extern int i2ccount;
// The pin statement whose list is being read, by its command's keyword code.
extern int current_cmd;

// The jump field after a time-out: the label's field (with its fix-up while
// the label is not yet defined) or, without a label, a hole at push3 that
// patch_next_address fills with the address of the next command.
void jump_field(node *label);
// Fills the open jump hole, if any, with the bit cursor.
void patch_next_address();
// The time-out and its label in a timed input's simulation line: T "\t" L,
// or T "\t????" without a label.
void sim_timeout(node *timeout, node *label);

}  // namespace ext
