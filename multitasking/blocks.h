// Conditions, if/elseif/else/endif blocks and select/case: the shared
// routines of emitter/blocks.h, with this generation's operator nodes, its
// check of the select variable and its refused forms.
#pragma once
#include "emitter/blocks.h"
#include "multitasking/state.h"

struct node;

namespace mt {

using namespace stmt::condition_codes;

// Operators: the node carries the comparison code (negated for the
// negated forms) in its token code.
node *log_op(node *op, int code);
node *not_log_op(node *op, int code);
using stmt::compare;
using stmt::compare_chained;
using stmt::on_off;
// The bit-test conditions (refused in this generation).
[[noreturn]] void compare_bit_set();
[[noreturn]] void compare_bit_clear();

// if ... then
using stmt::if_andor;
using stmt::if_head;
using stmt::if_then_block;
using stmt::if_then_gosub;
using stmt::if_then_goto;
// if porta, if portc and their elseif forms (refused in this generation).
[[noreturn]] void if_porta();
[[noreturn]] void if_portc();

// elseif, else if, else, endif
using stmt::c_else;
using stmt::c_endif;
using stmt::elseif_andor;
using stmt::elseif_end;
using stmt::elseif_head;
using stmt::elseif_then;

// select [case] var: the block's position is the case word of select case.
void c_select(node *keyword, node *case_word, node *var);
using stmt::c_endselect;
using stmt::case_comma;
using stmt::case_end;
using stmt::case_first;
using stmt::case_head;
using stmt::case_more;
using stmt::case_op;
using stmt::case_range;

}  // namespace mt
