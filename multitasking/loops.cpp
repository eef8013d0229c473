// The for and next statements of this generation: the shared routines with
// its checks of the loop variable.
#include "multitasking/loops.h"

#include "multitasking/commands.h"

namespace mt {

void c_for(node *keyword, node *var, node *equals, node *start, node *end, node *step, ForForm form) {
  stmt::for_line(keyword, form, var, start, end, step);
  if (form != FOR_TO_STEP_MINUS && form != FOR_DOWNTO_STEP) refuse_pointer_variable(var, "for", true);
  stmt::for_open(keyword, var, equals, start, end, step, form);
}

void c_next(node *keyword, node *var) {
  stmt::next_head(keyword);
  if (var) refuse_pointer_variable(var, "next", true);
  stmt::next_close(var);
}

}  // namespace mt
