// Bracketed maths (lett): a right side with brackets, compiled item by item
// into let commands, one per bracket, that keep their intermediate results in
// the bracket temporaries of each level (at most the profile's levels deep).
// '(' ends or completes the open command and opens one for the inner level;
// ')' ends the inner command and opens one that continues the outer level
// from its own variable. A small state machine checks the order of the items.
#pragma once

struct node;

namespace stmt {

// The kind of the previous item.
enum BracketState : int {
  LETT_START = 0,
  LETT_OPEN = 1,
  LETT_CLOSE = 2,
  LETT_OPERATOR = 3,
  LETT_OPERAND = 4,
};

extern int bracket_stack;       // bracket level, 0 to the profile's levels
extern int bracket_pointer;     // kind of the previous item (BracketState)
extern int bracket_maths_last;  // operator code of the latest operator item, kept
                                // from statement to statement

// lett x = : the open command of level 0, whose token is the low bits of
// command_code (the generation's first command of the statement). With
// mark_dest the destination is marked for the chip's fix-up after the
// statement (check_need_fix) before the simulation line, which the right
// side's first item completes, so that a note of the mark stands on lines
// of its own.
void lett_start(node *keyword, node *dest, node *equals, int command_code, bool mark_dest = false);
// The items of the right side, in source order.
void lett_open(node *bracket);
void lett_close(node *bracket);
void lett_operator(node *op);
void lett_operand(node *operand);
// The end of the statement: the open command's end bit.
void lett_end();

}  // namespace stmt
