// The Q73 builds' flow statements that differ from the master's.
#pragma once

struct node;

// korvelq73's end statement: a sleep that the program never leaves.
void q73_end(node *keyword);
