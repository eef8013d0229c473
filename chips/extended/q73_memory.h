// The memory statements of the Q73 builds: the master's, with the firmware
// note of a destination that steps the pointer (@ptrinc, @ptrdec) where the
// firmware A parts need one.
#pragma once

struct node;

// peek address, variable: the note before the statement's line.
void q73_peek_head(node *keyword, node *address, node *target, bool word);
// read and readtable address, variable: the note after the statement's line.
void q73_read_head(node *keyword, node *address, node *target, bool word);
void q73_readtable_head(node *keyword, node *address, node *target, bool word);
// , variable of a read list (peek, get, read, readtable): the note before the
// item's address step and command.
void q73_read_item(node *var);
