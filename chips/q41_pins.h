// The motor statements of the Q41 parts: motor a drives the pin pair 4 and
// 5, motor b the pair 6 and 7. Each statement is two complete pin commands
// on the pair. Rule actions of the legacy grammar (cmd: T_FORWARD T_A ...).
#pragma once

struct node;

node *q41_forward_a(node **v);
node *q41_backward_a(node **v);
node *q41_halt_a(node **v);
node *q41_forward_b(node **v);
node *q41_backward_b(node **v);
node *q41_halt_b(node **v);
