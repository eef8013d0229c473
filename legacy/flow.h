// The legacy grammar's frame and flow statements: labels, goto, gosub,
// return, end, stop, branch, on ... goto, on ... gosub, the interrupt
// statements and the symbol definitions. Each is a rule action: it takes the
// values of its rule's symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

node *define_label(node **v);      // opt_label: T_LABEL
node *label_from_name(node **v);   // label: T_VAR

node *goto_label(node **v);        // T_GOTO label
node *gosub_label(node **v);       // T_GOSUB label
node *return_from_gosub(node **v); // T_RETURN
node *end_program(node **v);       // T_END
node *stop(node **v);              // T_STOP

// branch I, (labels) and on I goto labels: one branch command.
node *branch_head(node **v);       // after T_BRANCH cccvvv ',' '('
node *branch_end(node **v);        // ... label_list ')'
node *on_goto_head(node **v);      // after T_ON cccvvv T_GOTO
node *on_goto_end(node **v);
node *branch_separator(node **v);  // label_list ',' before the next label
node *branch_label(node **v);      // do_label: label

// on I gosub labels: a jump over one gosub per label, then a branch into them.
node *on_gosub_head(node **v);     // after T_ON cccvvv T_GOSUB
node *on_gosub_label(node **v);    // do_gosub_label: label
node *on_gosub_end(node **v);

node *setint(node **v);            // T_SETINT cccvvv ',' cccvvv
node *setint_and(node **v);        // T_SETINT T_LOG_AND cccvvv ',' cccvvv
node *setint_off(node **v);        // T_SETINT T_OFF

node *symbol(node **v);            // T_SYMBOL T_VAR '=' cccvvv
node *symbol_folded(node **v);     // T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv

}  // namespace leg
