// The legacy grammar's loops: for and next, do and loop with their while and
// until conditions, and exit. Each is a rule action: it takes the values of
// its rule's symbols (v[0] is $1) and gives the rule's value. They write
// through the emitter's shared loop routines and add this generation's
// firmware note.
#pragma once

struct node;

namespace leg {

// for V = S to E, with step P, with step - P, downto E with step P, downto E.
node *for_to(node **v);
node *for_to_step(node **v);
node *for_to_step_down(node **v);
node *for_downto_step(node **v);
node *for_downto(node **v);
node *next_loop(node **v);           // T_NEXT
node *next_var(node **v);            // T_NEXT T_VAR

node *do_head(node **v);             // after T_DO
node *do_end(node **v);              // T_DO $@ do_list
node *do_plain(node **v);            // do_default: %empty
node *do_while_first(node **v);      // T_WHILE log_expr, before the chain
node *do_until_first(node **v);      // T_UNTIL log_expr, before the chain
node *do_condition_end(node **v);    // ... the chain
node *loop_head(node **v);           // after T_LOOP
node *loop_end(node **v);            // T_LOOP $@ loop_list
node *loop_plain(node **v);          // loop_default: %empty
node *loop_while_first(node **v);
node *loop_until_first(node **v);
node *loop_condition_end(node **v);

// The chains of a do or loop condition: each and/or before its comparison.
node *chain_and(node **v);           // do_andor: T_LOG_AND ...
node *chain_or(node **v);            // do_andor: T_LOG_OR ...
node *negated_chain_or(node **v);    // do_notandor: T_LOG_OR ...
node *negated_chain_and(node **v);   // do_notandor: T_LOG_AND ...
node *condition_chain_over(node **v);  // the empty end of a chain

node *exit_loop(node **v);           // T_EXIT

}  // namespace leg
