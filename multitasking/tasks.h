// Tasks and interrupts.
#pragma once

struct node;

namespace mt {

// #simtask n (the number refused beyond the chip's tasks).
void d_simtask(node *directive, node *task);

void c_run(node *keyword, node *slot);
void c_resume(node *keyword, node *task);
void c_suspend(node *keyword, node *task);
void c_restart(node *keyword, node *task);

// setint: plain (also "and" and ",C"), "or" and "not" forms, and off.
void c_setint_off(node *keyword, node *off);
void c_setint(node *keyword, node *value, node *mask);
void c_setint_or(node *keyword, node *value, node *mask);
void c_setint_not(node *keyword, node *value, node *mask);

// _sticky_task on (value 1) and off (value 0).
void c_sticky_task(node *keyword, node *on_off, int value);

// Statements this chip refuses by name.
[[noreturn]] void c_setint_portb();
[[noreturn]] void c_setintflags();
[[noreturn]] void c_hintsetup();

}  // namespace mt
