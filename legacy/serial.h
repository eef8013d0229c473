// The legacy grammar's serial statements on a pin (serout, serin) and on the
// download connection (sertxd, serrxd) with their item lists, infrared
// (infrain2, infraout), debug, the directives that only leave notes for the
// simulator, and readi2c without an address, refused after its simulation
// line. The list statements write their head as soon as the words before
// the list are read, each item as it is read and the closing bits at the
// end. Each is a rule action: it takes the values of its rule's symbols
// (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

// serout P, B, (items) and sertxd (items).
node *serout_head(node **v);       // after T_SEROUT cccvvv ',' cccvvv ',' '('
node *serout_end(node **v);
node *sertxd_head(node **v);       // after T_SERTXD '('
node *sertxd_end(node **v);
node *ser_separator(node **v);     // ser_list, before ',' ser_expr
node *ser_item(node **v);          // ser_expr: cccvvv, T_STRING
node *ser_item_hash(node **v);     // ser_expr: '#' cccvvv

// serin P, B, ... and serrxd ...: variables alone, or qualifiers in brackets
// (a number or variable first, or a string first) and then variables.
node *serin_head(node **v);             // after T_SERIN cccvvv ',' cccvvv ','
node *serin_qualifier_head(node **v);   // after ... '(' cccvvv
node *serin_string_head(node **v);      // after ... '(' T_STRING
node *serin_qualifiers_end(node **v);   // after ... serq_list ')'
node *serin_end(node **v);
node *serrxd_head(node **v);            // after T_SERRXD
node *serrxd_qualifier_head(node **v);  // after T_SERRXD '(' cccvvv
node *serrxd_string_head(node **v);     // after T_SERRXD '(' T_STRING
node *serrxd_qualifiers_end(node **v);  // after T_SERRXD '(' ... ')'
node *serrxd_end(node **v);
node *qualifier_field_fill(node **v);         // serq_list: %empty
node *more_qualifiers_after_field(node **v);  // serq_list: ',' before serq2_list
node *more_qualifiers(node **v);              // serq3_list: ',' before serq2_list
node *serin_qualifier(node **v);              // serq_expr: cccvvv, T_STRING
node *serin_variables_after_qualifiers(node **v);  // serv2_list: ',' before serv_list
node *serin_variable_separator(node **v);     // serv_list, before ',' serv_expr
node *serin_variable(node **v);               // serv_expr: T_VAR
node *serin_variable_hash(node **v);          // serv_expr: '#' T_VAR

node *infrain2(node **v);          // T_INFRAIN2
node *infraout(node **v);          // T_INFRAOUT cccvvv ',' cccvvv

node *debug(node **v);             // T_DEBUG
node *debug_var(node **v);         // T_DEBUG T_VAR

// Directives that write only notes.
node *flowcell(node **v);          // T_FLOWCELL T_CONST ',' T_CONST
node *flowline(node **v);          // T_FLOWLINE T_CONST ',' T_CONST
node *flowbreak_pair(node **v);    // T_FLOWBREAK T_CONST ',' T_CONST
node *flowbreak(node **v);         // T_FLOWBREAK
node *title(node **v);             // T_TITLE T_STRING
node *asmstring(node **v);         // T_ASMSTRING T_STRING
node *simspeed(node **v);          // T_SIMSPEED T_CONST
node *terminal(node **v);          // T_TERMINAL T_CONST
node *terminal_off(node **v);      // T_TERMINAL T_OFF

node *readi2c_bare_refused(node **v);  // after T_I2CREAD '('

}  // namespace leg
