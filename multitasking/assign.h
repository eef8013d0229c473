// Assignments: the plain copy, the expression chain in all its source forms,
// negation, NOT/NAND/NOR, inc and dec.
#pragma once
#include <cstdint>

#include "multitasking/commands.h"

struct node;

namespace mt {

// ---- Chains of the assignment forms (the writers are in multitasking/commands.h) ----
// True when a chain may start in place: first is the variable dest_code, not
// a pointer-access code.
bool chain_in_place(const node *first, int dest_code);
// Opens a chain for dest = a op b: the in-place start (b, dest, op) or load a
// then op b; consumes a and b.
void chain_start_binary(int64_t line, node *a, node *b, int dest_code, int op);

// ---- Statement actions ----
// x = a op b ... (row M) and the let form; first is the variable or let.
void assign_math_head(node *first, node *dest, node *equals, node *a, node *op, node *b);
// x = -a op b ... (row L).
void assign_neg_math_head(node *first, node *dest, node *equals, node *minus, node *a, node *op, node *b);
// x = NOT a ... (row T).
void assign_not_head(node *first, node *dest, node *equals, node *not_word, node *a);
// x = a NAND b ... and x = a NOR b ... (rows A and O); op_code is AND or OR.
void assign_nandnor_head(node *first, node *dest, node *equals, node *a, node *word, node *b,
                         const char *name, int op_code);
// x = unary a ...: refused by this chip after the outpinsC note.
[[noreturn]] void assign_unary(node *first, node *dest);
// One op_list item: 1, operand field, operator code.
void assign_op_item(node *op, node *operand);
// The end of a chained form: the end bit.
void assign_chain_end();
// x = y (row C); let_word is the let keyword or nullptr.
void assign_copy(node *let_word, node *dest, node *equals, node *src);
// x = -y (row N).
void assign_negate(node *let_word, node *dest, node *equals, node *minus, node *src);
// inc x and dec x.
void assign_inc(node *keyword, node *dest);
void assign_dec(node *keyword, node *dest);

}  // namespace mt
