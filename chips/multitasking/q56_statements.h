// The statement actions of the Q56 build that no earlier chip has: the A.0
// forms of high, low, switch and toggle, which set the A.0 output through a
// memory location, serout on A.0, and the pin masks of pullup and inputtype
// over three registers (written by the Q53 build's pin mask writer).
#pragma once
#include "chips/multitasking/q53_statements.h"

struct node;

// The pin masks: bit k of the mask is pin k (B.0-B.7, C.0-C.7).
extern const PinMaskRegisters q56_pullup_mask;
extern const PinMaskRegisters q56_inputtype_mask;
void q56_pullup(node *keyword, node *mask);
void q56_inputtype(node *keyword, node *mask);

// high A.0 and switch on A.0 write 1 to the A.0 location, low A.0 and
// switch off A.0 write 0; toggle A.0 reads it, flips bit 0 and writes it back.
void q56_high_a0(node *keyword, node *a0);
void q56_switch_on_a0(node *keyword, node *on, node *a0);
void q56_low_a0(node *keyword, node *a0);
void q56_switch_off_a0(node *keyword, node *off, node *a0);
void q56_toggle_a0(node *keyword, node *a0);

// serout A.0, mode, ( : the serout command on pin 0 with bit 7 of the mode
// set, which sends on A.0; the list follows as for every serout.
void q56_serout_a0_head(node *keyword, node *a0, node *mode);
