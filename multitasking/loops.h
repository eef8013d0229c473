// for/next, do/loop and exit: the shared routines of emitter/loops.h, with
// this generation's checks of the for and next variables.
#pragma once
#include "emitter/loops.h"

struct node;

namespace mt {

using namespace stmt::for_forms;

void c_for(node *keyword, node *var, node *equals, node *start, node *end, node *step, ForForm form);
void c_next(node *keyword, node *var);

using stmt::condition_connector;
using stmt::condition_first;
using stmt::do_condition_end;
using stmt::do_head;
using stmt::do_plain;
using stmt::loop_condition_end;
using stmt::loop_end;
using stmt::loop_head;
using stmt::loop_plain;

using stmt::c_exit;
using stmt::if_then_exit;

}  // namespace mt
