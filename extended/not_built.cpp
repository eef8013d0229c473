// Stand-ins for the statement routines of the extended generation that are
// not built yet: each ends the run with an internal error that names its
// statement, so that no program is ever compiled with a statement missing.
// A routine is removed from here when its real version is written.

#include "extended/actions.h"
#include "frontend/diag.h"

namespace ext {
namespace {

[[noreturn]] void not_built(const char *statement) {
  fatal("Internal error: the '%s' statement is not built yet", statement);
}

}  // namespace

// ---- Program frame, flow, directives and data ----

// The task statements, which the master build refuses.
void c_resume(node *, node *) { not_built("resume"); }
void c_restart(node *, node *) { not_built("restart"); }
void c_suspend(node *, node *) { not_built("suspend"); }
// ---- Interrupts and pins ----

void c_setint_off(node *, node *) { not_built("setint off"); }
void c_setint(node *, node *, node *, SetintPort) { not_built("setint"); }
void c_setint_not(node *, node *, node *, SetintPort) { not_built("setint not"); }
void c_setint_or(node *, node *, node *, SetintPort) { not_built("setint or"); }
void c_setintflags_off(node *, node *) { not_built("setintflags off"); }
void c_setintflags(node *, node *, node *) { not_built("setintflags"); }
void c_setintflags_not(node *, node *, node *) { not_built("setintflags not"); }
void c_setintflags_or(node *, node *, node *) { not_built("setintflags or"); }
void c_high(node *, node *) { not_built("high"); }
void c_high_portb(node *, node *) { not_built("high portb"); }
void c_high_portc(node *, node *) { not_built("high portc"); }
void c_switch_on(node *, node *) { not_built("switch on"); }
void c_switch_off(node *, node *) { not_built("switch off"); }
void c_low(node *, node *) { not_built("low"); }
void c_low_portb(node *, node *) { not_built("low portb"); }
void c_low_portc(node *, node *) { not_built("low portc"); }
void c_input(node *, node *) { not_built("input"); }
void c_output(node *, node *) { not_built("output"); }
void c_toggle(node *, node *) { not_built("toggle"); }
void c_reverse(node *, node *) { not_built("reverse"); }
void pin_list_item(node *, node *) { not_built("pin list"); }
void c_forward_a(node *) { not_built("forward_a"); }
void c_backward_a(node *) { not_built("backward_a"); }
void c_halt_a(node *) { not_built("halt_a"); }
void c_forward_b(node *) { not_built("forward_b"); }
void c_backward_b(node *) { not_built("backward_b"); }
void c_halt_b(node *) { not_built("halt_b"); }
void c_forward_c(node *) { not_built("forward_c"); }
void c_backward_c(node *) { not_built("backward_c"); }
void c_halt_c(node *) { not_built("halt_c"); }
void c_forward_d(node *) { not_built("forward_d"); }
void c_backward_d(node *) { not_built("backward_d"); }
void c_halt_d(node *) { not_built("halt_d"); }
// ---- Timing, analogue, set-up and system statements ----

void c_pause(node *, node *) { not_built("pause"); }
void c_pauseus(node *, node *) { not_built("pauseus"); }
void c_wait(node *, node *) { not_built("wait"); }
void c_nap(node *, node *) { not_built("nap"); }
void c_sleep(node *, node *) { not_built("sleep"); }
void c_hibernate(node *, node *) { not_built("hibernate"); }
void c_doze(node *, node *) { not_built("doze"); }
void c_setfreq(node *, node *) { not_built("setfreq"); }
void c_calibfreq(node *, node *) { not_built("calibfreq"); }
void c_calibfreq_minus(node *, node *) { not_built("calibfreq -"); }
void c_enabletime(node *) { not_built("enabletime"); }
void c_disabletime(node *) { not_built("disabletime"); }
void c_pot(node *, node *, node *, node *) { not_built("pot"); }
void c_readadc(node *, node *, node *) { not_built("readadc"); }
void c_readadc10(node *, node *, node *) { not_built("readadc10"); }
void c_calibadc(node *, node *) { not_built("calibadc"); }
void c_calibadc10(node *, node *) { not_built("calibadc10"); }
void c_readdac(node *, node *) { not_built("readdac"); }
void c_readdac10(node *, node *) { not_built("readdac10"); }
void c_touch(node *, node *, node *) { not_built("touch"); }
void c_touch_config(node *, node *, node *, node *) { not_built("touch"); }
void c_touch_offset(node *, node *, node *, node *) { not_built("touch"); }
void c_touch16(node *, node *, node *) { not_built("touch16"); }
void c_touch16_config(node *, node *, node *, node *) { not_built("touch16"); }
void c_adcconfig(node *, node *) { not_built("adcconfig"); }
void c_fvrsetup(node *, node *) { not_built("fvrsetup"); }
void c_fvrsetup_off(node *) { not_built("fvrsetup off"); }
void c_daclevel(node *, node *) { not_built("daclevel"); }
void c_dacsetup(node *, node *) { not_built("dacsetup"); }
void c_dacsetup_off(node *) { not_built("dacsetup off"); }
void c_srlatch(node *, node *, node *) { not_built("srlatch"); }
void c_srlatch_off(node *) { not_built("srlatch off"); }
void c_pullup(node *, node *) { not_built("pullup"); }
void c_pullup_a(node *, node *) { not_built("pullup"); }
void c_pullup_b(node *, node *) { not_built("pullup"); }
void c_pullup_c(node *, node *) { not_built("pullup"); }
void c_pullup_d(node *, node *) { not_built("pullup"); }
void c_pullup_on(node *) { not_built("pullup on"); }
void c_pullup_off(node *) { not_built("pullup off"); }
void c_booti2c(node *, node *) { not_built("booti2c"); }
void c_hintsetup(node *, node *) { not_built("hintsetup"); }
void c_tmr3setup(node *, node *) { not_built("tmr3setup"); }
void c_readrevision(node *, node *) { not_built("readrevision"); }
void c_readfirmware(node *, node *) { not_built("readfirmware"); }
void c_readsilicon(node *, node *) { not_built("readsilicon"); }
void c_compsetup(node *, node *, node *) { not_built("compsetup"); }
void c_reconnect(node *) { not_built("reconnect"); }
void c_disconnect(node *) { not_built("disconnect"); }
void c_disablebod(node *) { not_built("disablebod"); }
void c_enablebod(node *) { not_built("enablebod"); }
void c_srset(node *) { not_built("srset"); }
void c_srreset(node *) { not_built("srreset"); }
void c_readoutputs(node *, node *) { not_built("readoutputs"); }
void c_readportc(node *, node *) { not_built("readportc"); }
void c_settimer(node *, node *) { not_built("settimer"); }
void c_settimer_count(node *, node *) { not_built("settimer count"); }
void c_settimer_off(node *) { not_built("settimer off"); }
void c_hsersetup(node *, node *, node *) { not_built("hsersetup"); }
void c_hsersetup_off(node *) { not_built("hsersetup off"); }
void c_hspisetup(node *, node *, node *) { not_built("hspisetup"); }
void c_hspisetup_off(node *) { not_built("hspisetup off"); }
void c_hi2csetup_off(node *) { not_built("hi2csetup off"); }
void c_hi2csetup_slave(node *, node *) { not_built("hi2csetup i2cslave"); }
void c_hi2csetup_master(node *, node *, node *, node *) { not_built("hi2csetup i2cmaster"); }
void c_i2cslave(node *, node *, node *, node *) { not_built("i2cslave"); }
void c_servo(node *, node *, node *) { not_built("servo"); }
void c_servo_off(node *, node *) { not_built("servo off"); }
void c_servo_preload(node *, node *, node *, node *) { not_built("servo"); }
void c_servopos(node *, node *, node *) { not_built("servopos"); }
void c_servopos_off(node *, node *) { not_built("servopos off"); }
void c_resetowclk(node *, node *) { not_built("resetowclk"); }
void c_readowclk(node *, node *) { not_built("readowclk"); }
void c_readowsn(node *, node *) { not_built("readowsn"); }
// ---- Memory access ----

// The forms the master build refuses.
void c_tablecopy(node *, node *, node *) { not_built("tablecopy"); }
void c_readmem(node *, node *, node *) { not_built("readmem"); }
void c_writemem(node *, node *, node *) { not_built("writemem"); }
void c_readinternaltemp(node *, node *, node *, node *, bool) { not_built("readinternaltemp"); }
void c_inputtype(node *, node *) { not_built("inputtype"); }
// ---- Pulses, PWM and sound ----

void c_pulsin(node *, node *, node *, node *) { not_built("pulsin"); }
void c_count(node *, node *, node *, node *) { not_built("count"); }
void c_pulsout(node *, node *, node *) { not_built("pulsout"); }
void c_pwm(node *, node *, node *, node *) { not_built("pwm"); }
void c_readtemp(node *, node *, node *) { not_built("readtemp"); }
void c_readtemp12(node *, node *, node *) { not_built("readtemp12"); }
void c_random(node *, node *) { not_built("random"); }
void c_pwmout_off(node *, node *) { not_built("pwmout off"); }
void c_pwmout(node *, node *, node *, node *, PwmDivider) { not_built("pwmout"); }
void c_pwmout_divider(node *, node *, PwmDivider) { not_built("pwmout"); }
void c_pwmout_portc(node *, node *, node *, node *) { not_built("pwmout portc"); }
void c_hpwm(node *, node *, node *, node *, node *, node *, PwmDivider) { not_built("hpwm"); }
void c_hpwm_off(node *) { not_built("hpwm off"); }
void c_hpwmduty(node *, node *) { not_built("hpwmduty"); }
void c_pwmduty(node *, node *, node *) { not_built("pwmduty"); }
void c_ultra(node *, node *, node *, node *) { not_built("ultra"); }
void c_ultra_single(node *, node *, node *) { not_built("ultra"); }
void c_play(node *, node *, node *) { not_built("play"); }
void tune_head(node *, node *, node *) { not_built("tune"); }
void tune_end() { not_built("tune"); }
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
