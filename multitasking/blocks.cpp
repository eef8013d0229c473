// The block statements of this generation: the shared routines, with its
// operator nodes, its check of the select variable and its refused forms.
#include "multitasking/blocks.h"

#include "frontend/node.h"
#include "multitasking/commands.h"

namespace mt {

node *log_op(node *op, int code) {
  op->tok = static_cast<uint8_t>(code);
  return op;
}

node *not_log_op(node *op, int code) { return log_op(op, stmt::negated(code)); }

void compare_bit_set() { missing_action("compare_bit_set"); }
void compare_bit_clear() { missing_action("compare_bit_clear"); }

void if_porta() { missing_action("if_porta"); }
void if_portc() { missing_action("if_portc"); }

void c_select(node *keyword, node *case_word, node *var) {
  refuse_pointer_variable(var, "for", false);
  stmt::c_select(keyword, var, case_word ? case_word : var);
  free_node(case_word);
}

}  // namespace mt
