// The Q32 part's pin statements: input, output and reverse as sub-codes of
// the escape command, each further pin of their lists one more such
// command; pwm likewise; and the analogue pin check of the part, which
// accepts pins 1, 2 and 4.
#pragma once

struct node;

namespace q32_pins {

// An analogue, one-wire or temperature pin: the constants 0 and 3 cannot be
// used, 5 to 7 do not exist, a pin variable wants its number.
void emit_convar_adcq31(node *pin);

node *input_first(node **v);    // after T_INPUT cccvvv
node *output_first(node **v);   // after T_OUTPUT cccvvv
node *reverse_first(node **v);  // after T_REVERSE cccvvv
node *pin_list_item(node **v);  // high_list: ',' cccvvv, before the rest of the list
node *pwm(node **v);            // T_PWM cccvvv ',' cccvvv ',' cccvvv

}  // namespace q32_pins
