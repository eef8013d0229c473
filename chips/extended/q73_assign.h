// The Q73 builds' assignments: the notes on a stepping pointer as a
// destination, pinsc and pinsd refused as the destination of a computed
// value, pinsc = X as the port C write, and the port C assignments (portc,
// dirsc, trisc).
#pragma once
#include "extended/profile.h"

struct node;

// The firmware cannot store into a stepping pointer access: a note where one
// is a destination.
inline constexpr ext::VarNote q73_stepping_dest_notes[] = {
    {112, {"\n#FIRM A2 @ptrinc cannot be destination variable "}},
    {71, {"\n#FIRM A2 @ptrdec cannot be destination variable "}},
};

// The assignment forms (let_word null without let): the master's, except
// for the destinations pinsc and pinsd.
void q73_assign_copy(node *let_word, node *dest, node *equals, node *src);
void q73_assign_negate(node *let_word, node *dest, node *equals, node *src);
void q73_assign_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b);
void q73_assign_neg_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b);
void q73_assign_not_head(node *let_word, node *dest, node *equals, node *a);
void q73_assign_unary(node *let_word, node *dest, node *equals, node *op, node *a);

// [let] portc = X, [let] dirsc = X, [let] trisc = X: first is the let
// keyword or the register's word.
void q73_portc_assign(node *first, node *value);
void q73_dirsc_assign(node *first, node *value);
void q73_trisc_assign(node *first, node *value);
