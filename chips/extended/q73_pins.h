// The Q73 builds' port C pin statements: high portc and low portc write the
// port C command (token 2) with a level bit after the pin, and so does each
// further pin of their lists.
#pragma once

struct node;

// high portc P and low portc P (also written outpinsc): the first pin.
void q73_high_portc(node *keyword, node *pin);
void q73_low_portc(node *keyword, node *pin);
// Each further pin of a pin list: a port C command after high portc or
// low portc, else the master's further pin.
void q73_pin_list_item(node *comma, node *pin);
