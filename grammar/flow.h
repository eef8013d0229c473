// Program structure and flow: branch, on ... goto/gosub, goto, gosub, return,
// stop, end, reset, the symbol directive and the simulator-only directives.
#pragma once

struct node;

namespace mt {


void branch_head(node *keyword, node *index);
void branch_label(node *label);
void branch_next_label(node *comma);
void branch_end();
void ongosub_head(node *on, node *index);
void ongosub_label(node *label);
void ongosub_end(node *on, node *index, node *gosub);

void c_goto(node *keyword, node *label);
void c_gosub(node *keyword, node *label);
void c_return(node *keyword);
void c_stop(node *keyword);
void c_end(node *keyword);
void c_reset(node *keyword);
void c_symbol_stmt(node *keyword, node *name, node *equals, node *value);
void c_symbol_stmt_add(node *keyword, node *name, node *equals, node *value1, node *op, node *value2);

// Simulator-only directives: one firmware note each, nothing in the image.
void d_slotfile(node *keyword, node *slot_no, node *text);
void d_pair(node *keyword, const char *name, node *a, node *b);
void d_flowbreak(node *keyword);
void d_text(node *keyword, const char *head, node *text);
void d_number(node *keyword, const char *name, node *value, int limit, const char *refusal);
void d_fixed(node *keyword, const char *note);

}  // namespace mt
