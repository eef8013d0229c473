// The legacy grammar's assignments: the maths chain and its negated form,
// nand, nor and not, the plain and negated assignment, inc and dec, the
// digit conversions, random, lookup and lookdown, and the assignments to the
// output pins. Each is a rule action: it takes the values of its rule's
// symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

// The maths chain V = A op B op C ...: the head, once V = A op B is read,
// writes the first step; each op_list item one more step; the end bit closes
// the chain (for every chained form, the output pins' too).
node *let_chain_head(node **v);                  // T_VAR '=' cccvvv math_operator cccvvv
node *let_keyword_chain_head(node **v);          // T_LET T_VAR '=' ...
node *let_negated_chain_head(node **v);          // T_VAR '=' '-' cccvvv math_operator cccvvv
node *let_keyword_negated_chain_head(node **v);  // T_LET T_VAR '=' '-' ...
node *let_chain_step(node **v);                  // op_list: op_list math_operator cccvvv
node *let_chain_end(node **v);

node *let_nand(node **v);          // T_VAR '=' cccvvv T_NAND cccvvv
node *let_keyword_nand(node **v);
node *let_nor(node **v);           // T_VAR '=' cccvvv T_NOR cccvvv
node *let_keyword_nor(node **v);
node *let_not(node **v);           // T_VAR '=' T_NOT cccvvv
node *let_keyword_not(node **v);

node *assign_value(node **v);      // T_VAR '=' cccvvv
node *let_value(node **v);         // T_LET T_VAR '=' cccvvv
node *assign_negated(node **v);    // T_VAR '=' '-' cccvvv
node *let_negated(node **v);       // T_LET T_VAR '=' '-' cccvvv

node *inc(node **v);               // T_INC T_VAR
node *dec(node **v);               // T_DEC T_VAR

node *bcdtoascii_two(node **v);    // bcdtoascii V, T, U
node *bcdtoascii_four(node **v);   // bcdtoascii V, A, B, C, D
node *bintoascii_three(node **v);  // bintoascii V, H, T, U
node *bintoascii_five(node **v);   // bintoascii V, A, B, C, D, E

node *random(node **v);            // T_RANDOM T_VAR

// lookdown X, (E1, E2, ...), R and lookup X, (E1, E2, ...), R: the head
// reserves R's field, the items follow, then the end bit and R's code.
node *lookdown_head(node **v);     // after T_LOOKDOWN cccvvv ',' '('
node *lookup_head(node **v);       // after T_LOOKUP cccvvv ',' '('
node *look_separator(node **v);    // cv_list ',' before the next item
node *look_item(node **v);         // cv_expr: cccvvv
node *look_string(node **v);       // cv_expr: T_STRING
node *look_close(node **v);        // after ... cv_list ')' ','
node *look_result(node **v);       // fixup_var: T_VAR
node *look_end(node **v);

// The output pins as a whole: outpins = X and outpins = A op B ...
node *assign_outpins(node **v);          // T_OUTPINS '=' cccvvv
node *let_outpins(node **v);             // T_LET T_OUTPINS '=' cccvvv
node *outpins_chain_head(node **v);      // T_OUTPINS '=' cccvvv math_operator cccvvv
node *let_outpins_chain_head(node **v);  // T_LET T_OUTPINS '=' ...

}  // namespace leg
