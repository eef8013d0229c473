// The Q41 builds' conditions and blocks: the master's, without the note on
// bit variables, and with the port tests of if and elseif: port A, which
// the master's part lacks, and port C, named by another sub-code of token 7
// than on the master's part.
#pragma once
#include "legacy/profile.h"

struct node;

// The sub-codes of token 7 that name the port, in place of the condition's
// token.
constexpr int kQ41PortATest = 135;
constexpr int kQ41PortCTest = 149;

// The conditions and selects write no note on a bit variable, and port C
// has its own sub-code.
constexpr void q41_block_values(leg::StatementProfile &s) {
  s.condition_bit_note = false;
  s.port_c_test = kQ41PortCTest;
}

// if porta C then ..., elseif porta C then ... and else if porta C then ...:
// the rule actions after the keywords; the rest of each form is the
// master's, as for the port C forms.
node *q41_if_porta_head(node **v);       // after T_IF T_PORTA
node *q41_elseif_porta_head(node **v);   // after T_ELSEIF T_PORTA
node *q41_else_if_porta_head(node **v);  // after T_ELSE T_IF T_PORTA
