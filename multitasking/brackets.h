// Bracketed expressions (lett): the shared statement of emitter/brackets.h,
// whose first chain is an ordinary expression chain here.
#pragma once
#include "emitter/brackets.h"

struct node;

namespace mt {

using stmt::bracket_maths_last;
using stmt::bracket_pointer;
using stmt::bracket_stack;

// lett x = : the open chain of level 0.
void lett_start(node *keyword, node *dest, node *equals);
// The items of the right side, in source order, and the end of the statement.
using stmt::lett_close;
using stmt::lett_end;
using stmt::lett_open;
using stmt::lett_operand;
using stmt::lett_operator;

}  // namespace mt
