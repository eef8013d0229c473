// The legacy grammar's conditions and the block statements built on them:
// the comparisons, the one-line if forms, the block if with elseif, else and
// endif, the port C forms of if and elseif, and select with its cases. Each
// is a rule action: it takes the values of its rule's symbols (v[0] is $1)
// and gives the rule's value. They write through the emitter's shared block
// routines and add this generation's firmware note and port C command.
#pragma once

struct node;

namespace leg {

// log_expr and not_log_expr: v op x, the operator node passed on.
node *compare(node **v);         // T_VAR log_operator cccvvv
node *compare_on(node **v);      // T_VAR log_operator T_ON
node *compare_off(node **v);     // T_VAR log_operator T_OFF
// log_expr2 and not_log_expr2: a further comparison of a do or loop chain.
node *compare_chained(node **v);
node *compare_chained_on(node **v);
node *compare_chained_off(node **v);
node *compare_negated_chained(node **v);
node *compare_negated_chained_on(node **v);
node *compare_negated_chained_off(node **v);

// if C then ...
node *if_head(node **v);         // after T_IF
node *if_portc_head(node **v);   // after T_IF T_PORTC
node *if_end(node **v);          // T_IF $@ log_list
node *if_and(node **v);          // log_expr T_LOG_AND, before the rest
node *if_or(node **v);           // log_expr T_LOG_OR, before the rest
node *if_then_block(node **v);   // log_expr T_THEN
node *if_then_exit(node **v);    // log_expr T_THEN T_EXIT
node *if_then_label(node **v);   // log_expr T_THEN label
node *if_then_goto(node **v);    // log_expr T_THEN T_GOTO label
node *if_then_gosub(node **v);   // log_expr T_THEN T_GOSUB label

// elseif C then, else if C then and their port C forms.
node *elseif_head(node **v);         // after T_ELSEIF
node *else_if_head(node **v);        // after T_ELSE T_IF
node *elseif_portc_head(node **v);   // after T_ELSEIF T_PORTC
node *else_if_portc_head(node **v);  // after T_ELSE T_IF T_PORTC
node *elseif_end(node **v);          // ... log_list_else
node *elseif_port_end(node **v);    // ... log_list_else of a port form
node *elseif_or(node **v);           // not_log_expr T_LOG_OR, before the rest
node *elseif_and(node **v);          // not_log_expr T_LOG_AND, before the rest
node *elseif_then(node **v);         // not_log_expr T_THEN

node *else_branch(node **v);     // T_ELSE
node *endif(node **v);           // T_ENDIF
node *end_if(node **v);          // T_END T_IF

// select V, case ..., endselect
node *select(node **v);          // T_SELECT T_VAR
node *select_case(node **v);     // T_SELECT T_CASE T_VAR
node *case_compare(node **v);    // T_CASE log_operator cccvvv
node *case_list_head(node **v);  // after T_CASE
node *case_list_end(node **v);   // T_CASE $@ case_list
node *case_first_value(node **v);  // case_exp: cccvvv
node *case_separator(node **v);    // case_list ',' before the next value
node *case_more_value(node **v);   // case_exp2: cccvvv
node *case_range(node **v);        // case_list: cccvvv T_TO cccvvv
node *endselect(node **v);       // T_ENDSELECT
node *end_select(node **v);      // T_END T_SELECT

// The bit-variable note of a condition, when one of its comparisons tests
// a bit variable (the loops write it after do and loop).
void note_bit_variable();

// The port forms of if and elseif: their simulation-file mnemonic and the
// sub-code of token 7 that names the port, in place of the condition's
// token. if_port releases the port word; the caller releases the others.
void if_port(node *keyword, node *port, const char *mnemonic, int function);
void elseif_port(node *keyword, const char *mnemonic, int function);

}  // namespace leg
