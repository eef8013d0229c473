// The statement routines of the Q72 build that write another token sequence
// than the master's: pullup, which spreads its mask over two pull-up
// registers through the part's bit map, and calibfreq, which keeps the two
// high bits of the calibration register.
#pragma once

struct node;

// pullup mask and pullup mask, b: a constant mask only (a variable is refused
// once the command token is written), its bits 0-7 mapped into the values of
// registers 119 and 120, written as two register writes of which only the
// first records the statement's line.
void q72_pullup(node *keyword, node *mask);
// pullup on: every pull-up of the map; pullup off: none.
void q72_pullup_on(node *keyword);
void q72_pullup_off(node *keyword);

// calibfreq n and calibfreq -n: the calibration value (n, or 64 - n) AND 63
// into H_W0, the register read into H_W1, its two high bits kept and H_W0
// or-ed in, H_W1 written back, then a pause of 2; five commands, each
// recording the statement's line, and one simulation-file line.
void q72_calibfreq(node *keyword, node *value);
void q72_calibfreq_minus(node *keyword, node *value);
