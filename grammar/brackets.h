// Bracketed expressions (lett): one expression chain per bracket, the
// intermediate results kept in the bracket temporaries of each level.
#pragma once

struct node;

namespace mt {

extern int bracket_stack;       // bracket level, 0 to 8
extern int bracket_pointer;     // kind of the previous item (BracketState)
extern int bracket_maths_last;  // operator code of the latest operator item

// lett x = : the open chain of level 0.
void lett_start(node *keyword, node *dest, node *equals);
// The items of the right side, in source order.
void lett_open(node *bracket);
void lett_close(node *bracket);
void lett_operator(node *op);
void lett_operand(node *operand);
// The end of the statement.
void lett_end();

}  // namespace mt
