// The port tests of the Q41 builds' if and elseif: port A, which the
// master's part lacks, and port C, named by other sub-codes of token 7 than
// on the master's part.
#pragma once

struct node;

// The sub-codes of token 7 that name the port, in place of the condition's
// token.
constexpr int kQ41PortATest = 135;
constexpr int kQ41PortCTest = 149;

// if porta C then ..., elseif porta C then ... and else if porta C then ...:
// the rule actions after the keywords; the rest of each form is the
// master's, as for the port C forms.
node *q41_if_porta_head(node **v);       // after T_IF T_PORTA
node *q41_elseif_porta_head(node **v);   // after T_ELSEIF T_PORTA
node *q41_else_if_porta_head(node **v);  // after T_ELSE T_IF T_PORTA
