// Assignments, the expression chain, operators, inc/dec.
#pragma once

struct node;
