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
// ---- Memory access and stacks ----

void peek_head(node *, node *, node *, bool) { not_built("peek"); }
void peeksfr_head(node *, node *, node *, bool) { not_built("peeksfr"); }
void get_head(node *, node *, node *, bool) { not_built("get"); }
void read_head(node *, node *, node *, bool) { not_built("read"); }
void readtable_head(node *, node *, node *, bool) { not_built("readtable"); }
void poke_head(node *, node *, node *, bool) { not_built("poke"); }
void pokesfr_head(node *, node *, node *, bool) { not_built("pokesfr"); }
void put_head(node *, node *, node *, bool) { not_built("put"); }
void write_head(node *, node *, node *, bool) { not_built("write"); }
void read_item(node *) { not_built("memory read list"); }
void read_word_item(node *) { not_built("memory read list"); }
void write_item(node *) { not_built("memory write list"); }
void write_word_item(node *) { not_built("memory write list"); }
void memory_list_end() { not_built("memory access"); }
void push_head(node *) { not_built("push"); }
void pop_head(node *) { not_built("pop"); }
void c_pushram(node *) { not_built("pushram"); }
void c_pushram_clr(node *) { not_built("pushram clear"); }
void c_pushram_pop(node *) { not_built("_backup_pop"); }
void c_pushram_clr_pop(node *) { not_built("_backup_pop_clr"); }
void c_popram(node *) { not_built("popram"); }
void c_tablecopy(node *, node *, node *) { not_built("tablecopy"); }
void c_readmem(node *, node *, node *) { not_built("readmem"); }
void c_writemem(node *, node *, node *) { not_built("writemem"); }
void c_readinternaltemp(node *, node *, node *, node *, bool) { not_built("readinternaltemp"); }
void c_inputtype(node *, node *) { not_built("inputtype"); }
// ---- Pulses, PWM and sound ----

// The form the master build refuses.
void c_pwmout_portc(node *, node *, node *, node *) { not_built("pwmout portc"); }
// ---- Assignments, arithmetic, bit operations and swap ----

void assign_copy(node *, node *, node *, node *) { not_built("let"); }
void assign_negate(node *, node *, node *, node *) { not_built("let"); }
void assign_math_head(node *, node *, node *, node *, node *, node *) { not_built("let"); }
void assign_neg_math_head(node *, node *, node *, node *, node *, node *) { not_built("let"); }
void assign_not_head(node *, node *, node *, node *) { not_built("let"); }
void assign_unary(node *, node *, node *, node *, node *) { not_built("let"); }
void assign_op_item(node *, node *) { not_built("let"); }
void assign_chain_end() { not_built("let"); }
void assign_inc(node *, node *) { not_built("inc"); }
void assign_dec(node *, node *) { not_built("dec"); }
void c_bcdtoascii(node *, std::initializer_list<node *>) { not_built("bcdtoascii"); }
void c_bintoascii(node *, std::initializer_list<node *>) { not_built("bintoascii"); }
void c_swap(node *, node *, node *) { not_built("swap"); }
void c_setbit(node *, node *, node *) { not_built("setbit"); }
void c_togglebit(node *, node *, node *) { not_built("togglebit"); }
void c_clearbit(node *, node *, node *) { not_built("clearbit"); }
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
// ---- Bracketed maths (lett) ----

void lett_start(node *, node *, node *) { not_built("lett"); }
void lett_open(node *) { not_built("lett"); }
void lett_close(node *) { not_built("lett"); }
void lett_operator(node *) { not_built("lett"); }
void lett_operand(node *) { not_built("lett"); }
void lett_end() { not_built("lett"); }

}  // namespace ext
