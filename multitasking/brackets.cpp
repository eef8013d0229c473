// The lett statement: its first chain opens with the expression chain's token.
#include "multitasking/brackets.h"

#include "emitter/chain.h"

namespace mt {

void lett_start(node *keyword, node *dest, node *equals) {
  stmt::lett_start(keyword, dest, equals, stmt::kLetCode);
}

}  // namespace mt
