// Program structure and flow: branch, on ... goto/gosub, goto, gosub, return,
// stop, end, reset, the symbol directive and the simulator-only directives.
// The routines every generation writes alike are the shared ones
// (emitter/statements.h); those here add this generation's notes and fields.
#pragma once
#include "emitter/statements.h"

struct node;

namespace mt {

using stmt::branch_end;
using stmt::branch_label;
using stmt::branch_next_label;
using stmt::c_gosub;
using stmt::c_goto;
using stmt::c_return;
using stmt::c_stop;
using stmt::c_symbol_stmt;
using stmt::c_symbol_stmt_add;
using stmt::d_fixed;
using stmt::d_flowbreak;
using stmt::d_number;
using stmt::d_pair;
using stmt::d_text;
using stmt::ongosub_label;

void branch_head(node *keyword, node *index);
void ongosub_head(node *on, node *index);
void ongosub_end(node *on, node *index, node *gosub);

void c_end(node *keyword);
void c_reset(node *keyword);

// Simulator-only directive: one firmware note, nothing in the image.
void d_slotfile(node *keyword, node *slot_no, node *text);

}  // namespace mt
