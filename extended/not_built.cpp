// Stand-ins for the routines of the statement forms that the master build
// refuses: the refusal table ends the run before they are reached, and a
// chip that lifts a refusal without giving the form a routine of its own
// reaches the stand-in, which ends the run with an internal error that
// names the statement, so that no program is ever compiled with a statement
// missing.

#include "extended/actions.h"
#include "frontend/stand_in.h"

namespace ext {

// ---- Program frame, flow, directives and data ----

// The task statements, which the master build refuses.
void c_resume(node *, node *) { not_built("resume"); }
void c_restart(node *, node *) { not_built("restart"); }
void c_suspend(node *, node *) { not_built("suspend"); }
// ---- Interrupts and pins ----

// The forms the master build refuses.
void c_high_portc(node *, node *) { not_built("high portc"); }
void c_low_portc(node *, node *) { not_built("low portc"); }
void c_forward_c(node *) { not_built("forward_c"); }
void c_backward_c(node *) { not_built("backward_c"); }
void c_halt_c(node *) { not_built("halt_c"); }
void c_forward_d(node *) { not_built("forward_d"); }
void c_backward_d(node *) { not_built("backward_d"); }
void c_halt_d(node *) { not_built("halt_d"); }
// ---- Timing, analogue, set-up and system statements ----

// The forms the master build refuses.
void c_nap(node *, node *) { not_built("nap"); }
void c_hibernate(node *, node *) { not_built("hibernate"); }
void c_pot(node *, node *, node *, node *) { not_built("pot"); }
void c_touch_offset(node *, node *, node *, node *) { not_built("touch"); }
void c_pullup_a(node *, node *) { not_built("pullup"); }
void c_pullup_c(node *, node *) { not_built("pullup"); }
void c_pullup_d(node *, node *) { not_built("pullup"); }
void c_readoutputs(node *, node *) { not_built("readoutputs"); }
void c_readportc(node *, node *) { not_built("readportc"); }
void c_resetowclk(node *, node *) { not_built("resetowclk"); }
void c_readowclk(node *, node *) { not_built("readowclk"); }
// ---- Memory access ----

// The forms the master build refuses.
void c_tablecopy(node *, node *, node *) { not_built("tablecopy"); }
void c_readmem(node *, node *, node *) { not_built("readmem"); }
void c_writemem(node *, node *, node *) { not_built("writemem"); }
void c_readinternaltemp(node *, node *, node *, node *, bool) { not_built("readinternaltemp"); }
void c_inputtype(node *, node *) { not_built("inputtype"); }
// ---- Pulses, PWM and sound ----

// The form the master build refuses.
void c_pwmout_portc(node *, node *, node *, node *) { not_built("pwmout portc"); }
// ---- Assignments ----

// The forms the master build refuses.
void c_portc_assign(node *, node *) { not_built("let portc"); }
void c_dirsc_assign(node *, node *) { not_built("let dirsc"); }
void c_trisc_assign(node *, node *) { not_built("let trisc"); }
// ---- Key input and infrared ----

// The forms the master build refuses.
void c_kbin_hex(node *, node *, node *, node *) { not_built("kbin #"); }
void c_keyin(node *) { not_built("keyin"); }
void c_infrain(node *) { not_built("infrain"); }
void c_infrain2(node *) { not_built("infrain2"); }
void c_infraout(node *, node *, node *) { not_built("infraout"); }

}  // namespace ext
