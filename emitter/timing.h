// Timing statements that the multitasking and legacy generations write
// alike: pause and wait, both the pause command (token 15) with its time in
// milliseconds.
#pragma once

struct node;

namespace stmt {

// pause X: the pause command through its keyword, then X's operand field.
void c_pause(node *keyword, node *time);
// wait N: a pause of N × 1000 milliseconds. N above 65 is refused with
// "Time must be less than 65" (a negative constant counts as too large);
// 65 itself still fits the constant field (65000).
void c_wait(node *keyword, node *seconds);

}  // namespace stmt
