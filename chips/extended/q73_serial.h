// The serial statements of the Q73 builds that write another token sequence
// than the master's.
#pragma once

struct node;

// sertxd (data, ...): a command of its own, the sertxd keyword's token with
// no operand fields; the data list follows the token directly.
void q73_sertxd_head(node *keyword);
