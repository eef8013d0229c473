// The legacy grammar's pin commands with their pin lists (high, low,
// toggle, switch on and off, high and low portb and portc) and the port C
// register assignments. The first pin's action runs as soon as the keyword
// and the pin are read; every further pin of the list is one more complete
// command of the same kind. Each is a rule action: it takes the values of
// its rule's symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;
namespace stmt {
struct PinCommand;
}

namespace leg {

// The pin command kinds high and low, and the command a kind's list repeats
// (the motor statements of the chips that have them write the two).
constexpr int kHighKind = 0, kLowKind = 1;
const stmt::PinCommand &pin_command(int kind);

node *high_first(node **v);        // after T_HIGH cccvvv
node *high_portb_first(node **v);  // after T_HIGH T_PORTB cccvvv
node *high_portc_first(node **v);  // after T_HIGH T_PORTC cccvvv
node *low_first(node **v);         // after T_LOW cccvvv
node *low_portb_first(node **v);   // after T_LOW T_PORTB cccvvv
node *low_portc_first(node **v);   // after T_LOW T_PORTC cccvvv
node *toggle_first(node **v);      // after T_TOGGLE cccvvv
node *switch_on_first(node **v);   // after T_SWITCH T_ON cccvvv
node *switch_off_first(node **v);  // after T_SWITCH T_OFF cccvvv
node *input_first(node **v);       // after T_INPUT cccvvv
node *output_first(node **v);      // after T_OUTPUT cccvvv
node *reverse_first(node **v);     // after T_REVERSE cccvvv
node *pin_list_item(node **v);     // high_list: ',' cccvvv, before the rest of the list

// The first pin of a list through `command` (a chip's own pin command), the
// list's further pins repeating `kind` (current_cmd); reverse's tests pin 0
// after its simulation line.
void list_first_pin(node *keyword, node *pin, const stmt::PinCommand &command, int kind);
void reverse_list_first_pin(node *keyword, node *pin, const stmt::PinCommand &command, int kind);

// A single low command on the pin, as `low P` writes it (servo P, off).
void low_command(node *keyword, node *pin);

// portc, dirsc and trisc = X, with or without let.
node *assign_portc(node **v);      // T_PORTC '=' cccvvv
node *let_portc(node **v);         // T_LET T_PORTC '=' cccvvv
node *assign_dirsc(node **v);
node *let_dirsc(node **v);
node *assign_trisc(node **v);
node *let_trisc(node **v);

}  // namespace leg
