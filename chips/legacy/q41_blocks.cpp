// The port A forms of if and elseif on the Q41 builds: the legacy port
// forms with port A's sub-code.
#include "chips/legacy/q41_blocks.h"

#include "frontend/node.h"
#include "legacy/blocks.h"

node *q41_if_porta_head(node **v) {
  leg::if_port(v[0], v[1], "\tif_a\t", kQ41PortATest);
  return nullptr;
}

node *q41_elseif_porta_head(node **v) {
  leg::elseif_port(v[0], "\telseif_a\t", kQ41PortATest);
  free_node(v[1]);
  return nullptr;
}

node *q41_else_if_porta_head(node **v) {
  leg::elseif_port(v[0], "\telseif_a\t", kQ41PortATest);
  free_node(v[1]);
  free_node(v[2]);
  return nullptr;
}
