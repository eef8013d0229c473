// The Q31 part's pin statements that the master refuses: pwm on the part's
// pwm pins (0, 1, 2 and 4).
#pragma once

struct node;

node *q31_pwm(node **v);  // T_PWM cccvvv ',' cccvvv ',' cccvvv

// pwm on the Q31 part's pins, its command written by `command` (the token
// through the keyword, or another build's command for pwm).
node *pwm_on_q31_pins(node **v, void (*command)(node *keyword));
