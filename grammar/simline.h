// Pieces of the simulation-file lines that many statements write alike.
#pragma once

struct node;

// The start of a statement's line: its number (from the keyword) and the mnemonic.
void sim_start(node *keyword, const char *mnemonic);
// "\t" and a constant or variable operand.
void sim_operand(node *n);
// "\t" and a variable.
void sim_var(node *var);
