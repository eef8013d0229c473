// The loop statements this generation writes its own way around the shared
// ones (emitter/loops.h): the statement that owns a do or loop condition,
// and the checks of the for and next variables.
#include "emitter/loops.h"
#include "extended/actions.h"
#include "extended/pointers.h"
#include "extended/state.h"

namespace ext {

void do_head(node *keyword) {
  current_val = OWNER_DO;
  stmt::do_head(keyword);
}

void loop_head(node *keyword) {
  current_val = OWNER_LOOP;
  stmt::loop_head(keyword);
}

// The forms that count down with a step make no check of the variable.
void c_for(node *keyword, node *var, node *equals, node *start, node *limit, node *step, ForForm form) {
  stmt::for_line(keyword, form, var, start, limit, step);
  if (form == FOR_TO || form == FOR_DOWNTO) refuse_pointer(var, "for", PointerCheck::ALL);
  if (form == FOR_TO_STEP) refuse_pointer_for_step(var);
  stmt::for_open(keyword, var, equals, start, limit, step, form);
}

void c_next(node *keyword, node *var) {
  stmt::next_head(keyword);
  if (var) refuse_pointer(var, "next", PointerCheck::ALL);
  stmt::next_close(var);
}

}  // namespace ext
