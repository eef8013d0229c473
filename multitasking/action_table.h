// The statement actions of the multitasking generation, as a table a chip's
// build can edit: every action the grammar calls is reached through the
// table, whose entries are the master's routines unless a chip replaces them,
// and through the refusal table, which refuses a statement form by its action.
#pragma once
#include <span>

#include "frontend/refusals.h"
#include "multitasking/actions.h"

namespace mt {

// Actions of the grammar that the front end and the emitter provide.
using ::label_conv;
using ::put_label;

// Every action the grammar calls; the grammar reaches each only through
// ACT(name), never directly.
#define MT_ACTIONS(X) \
  X(put_label) X(branch_head) X(branch_end) X(ongosub_head) X(ongosub_end) X(d_slotfile) \
  X(d_pair) X(d_flowbreak) X(d_text) X(d_number) X(d_fixed) X(c_debug) X(c_run) X(c_resume) \
  X(table_end) X(table_start) X(d_simtask) \
  X(c_suspend) X(c_restart) X(c_end) X(c_reset) X(c_for) X(c_gosub) X(c_setint_off) X(c_setint) \
  X(c_setint_portb) X(c_setintflags) X(c_goto) X(c_stop) X(c_high) X(c_high_portb) \
  X(c_high_portc) X(c_switch_on) X(c_switch_off) X(c_forward_a) X(c_backward_a) X(c_halt_a) \
  X(c_forward_b) X(c_backward_b) X(c_halt_b) X(do_head) X(loop_head) X(loop_end) X(c_exit) \
  X(elseif_head) X(elseif_end) X(if_porta) X(if_portc) X(c_else) X(c_endif) X(c_endselect) \
  X(c_select) X(case_op) X(case_head) X(case_end) X(if_head) X(c_input) X(look_head) \
  X(look_list_end) X(look_dest) X(c_low) X(c_low_portb) X(c_low_portc) X(c_next) X(c_output) \
  X(c_pause_int) X(c_pause) X(c_wait) X(c_pot) X(c_touch) X(c_touch16) X(c_readadc) \
  X(c_readadc10) X(c_calibadc10) X(c_calibadc) X(c_readdac10) X(c_readdac) X(c_high_a0) \
  X(c_switch_on_a0) X(c_low_a0) X(c_switch_off_a0) X(c_adcconfig) X(c_fvrsetup) X(c_fvrsetup_off) \
  X(c_enabletime) X(c_disabletime) X(c_infrain) X(c_infrain2) X(c_irin) X(c_infraout) X(c_kbin) \
  X(c_keyin) X(c_keyled) X(i2c_list_end) X(i2c_prefix_refused) X(readi2c_head) X(writei2c_head) \
  X(hspiout_refused) X(hspiin_refused) X(c_settimer) X(c_hsersetup_off) X(c_hsersetup) \
  X(hspisetup_refused) X(c_hi2csetup_off) X(c_hi2csetup_slave_refused) X(resetowclk_refused) \
  X(readowclk_refused) X(c_readowsn) X(c_servo) X(c_servo_off) X(c_servo_preload) X(c_servopos) \
  X(c_servopos_off) X(c_secretpeek) X(peek_head) X(memory_list_end) X(peeksfr_head) X(get_head) \
  X(c_sticky_task) X(c_secretpoke) X(poke_head) X(c_daclevel) X(c_dacsetup) X(c_dacsetup_off) \
  X(c_srlatch) X(c_srlatch_off) X(c_inputtype) X(c_pullup_a) X(c_pullup_b) X(c_pullup) \
  X(c_pullup_c) X(c_pullup_on) X(c_pullup_off) X(booti2c_refused) X(c_readrevision) \
  X(c_readfirmware) X(c_readsilicon) X(c_hintsetup) X(c_compsetup) X(c_tmr3setup) X(pokesfr_head) \
  X(put_head) X(c_pwmout_off) X(c_hpwmduty) X(c_pwmduty) X(c_pwmout) X(c_pwmout_portc) X(c_hpwm) \
  X(c_hpwm_off) \
  X(c_ultra_single) X(c_readtemp) X(c_readtemp12) X(c_play) X(tune_head) X(tune_end) X(c_pauseus) \
  X(c_play_value) X(tune_value_head) \
  X(c_pulsout) X(c_pwm) X(c_random) X(c_tablecopy) X(readtable_head) X(read_head) X(c_readmem) \
  X(c_return) X(c_reverse) X(owin_refused) X(uniin_refused) X(serin_end) X(serin_quals_close) \
  X(serin_vars_head) X(serin_quals_head) X(c_hserin_refused) X(c_hserin) X(owout_refused) \
  X(uniout_refused) X(serout_a0_head) X(ser_end) X(sertxd_head) X(rfout_end) X(c_setfreq) \
  X(rfout_head) X(c_rfin) \
  X(c_calibfreq) X(c_readoutputs) X(c_readportc) X(c_reconnect) X(c_disconnect) X(c_disablebod) \
  X(c_enablebod) X(c_srset) X(c_srreset) X(push_refused) X(pop_refused) X(pushram_refused) \
  X(popram_refused) X(c_calibfreq_minus) X(c_nap) X(c_sleep) X(c_hibernate) X(c_doze) \
  X(shiftin_refused) X(shiftout_refused) X(sound_head) X(sound_end) X(c_symbol_stmt) \
  X(c_symbol_stmt_add) X(c_toggle) X(c_toggle_a0) X(write_head) X(c_writemem) X(c_swap) \
  X(c_setbit) X(c_togglebit) X(c_clearbit) X(assign_math_head) X(assign_chain_end) \
  X(assign_unary) X(assign_nandnor_head) X(assign_not_head) X(assign_neg_math_head) \
  X(assign_copy) X(assign_negate) X(assign_inc) X(assign_dec) X(lett_start) X(lett_end) \
  X(c_portc_assign) X(c_dirsc_assign) X(c_trisc_assign) X(label_conv) X(branch_next_label) \
  X(branch_label) X(ongosub_label) X(lett_open) X(lett_close) X(lett_operator) X(lett_operand) \
  X(assign_op_item) X(rfout_item) X(ser_separator) X(ser_item) X(i2c_separator) X(i2c_item) \
  X(i2cin_item) X(read_item) X(read_word_item) X(write_item) X(write_word_item) X(pin_list_item) \
  X(serin_vars_after_quals) X(serin_var_separator) X(serin_var) X(serin_qualifier) \
  X(look_separator) X(look_item) X(look_string) X(sound_next_note) X(sound_note) \
  X(condition_first) X(do_condition_end) X(do_plain) X(condition_connector) X(loop_condition_end) \
  X(loop_plain) X(if_then_block) X(if_then_exit) X(if_then_goto) X(if_then_gosub) X(if_andor) \
  X(elseif_then) X(elseif_andor) X(case_comma) X(case_range) X(case_first) X(case_more) \
  X(compare) X(compare_bit_set) X(compare_bit_clear) X(on_off) X(compare_chained) X(log_op) \
  X(not_log_op) X(table_item) X(eeprom_item) \
  X(c_button) X(eeprom_end) X(eeprom_start) X(c_setint_or) X(c_setint_not) X(c_touch16_config) \
  X(c_readinternaltemp) X(c_irout) X(c_hi2csetup_master) X(c_i2cslave) X(c_pulsin) X(c_count) \
  X(c_ultra) X(serout_head) X(hserout_head) X(c_bcdtoascii) X(c_bintoascii)

// The key of each action.
enum class Act : int {
// MT_ACTION_KEY turns each X(name) into the enumerator "name,", so the keys follow the order of
// MT_ACTIONS from 0 up. For example, put_label is 0 and branch_head is 1. Inserting a name in the
// middle renumbers every later key. The refusal list names its keys through key(Act::...), so its
// entries still point at the same actions after a reorder.
#define MT_ACTION_KEY(name) name,
  // The whole list expands here into one enumerator per action. The comma left after the last one
  // is allowed in an enum, so the list needs no special last entry.
  MT_ACTIONS(MT_ACTION_KEY)
#undef MT_ACTION_KEY
};
// Each name adds "+1" to the starting 0, so the count always equals the number of names in
// MT_ACTIONS. For example, three names give 0 +1 +1 +1 = 3. That is one more than the highest key,
// so every key(Act) from 0 to kActionCount - 1 is a valid slot in a table of this size.
constexpr int kActionCount = 0
#define MT_ACTION_COUNT(name) +1
    MT_ACTIONS(MT_ACTION_COUNT)
#undef MT_ACTION_COUNT
    ;

// The actions of a build; the master's routines by default.
struct Actions {
// Each action becomes a member with its own name, typed as a pointer to mt::name and set by
// default to that function. The using-declarations above bring ::label_conv and ::put_label into
// mt, so &::mt::name resolves for them as well. Because the type comes from decltype, a
// replacement routine must have exactly the same signature. Each name must also be a single
// function, not an overload set, or taking its address here does not compile.
#define MT_ACTION_ENTRY(name) decltype(&::mt::name) name = &::mt::name;
  MT_ACTIONS(MT_ACTION_ENTRY)
#undef MT_ACTION_ENTRY
};

using Refusals = RefusalTable<kActionCount>;

// The key is the enumerator's position in MT_ACTIONS, used as an index into the refusal table.
// Because key is constexpr, the refusal list and table below can be built at compile time.
constexpr int key(Act action) { return static_cast<int>(action); }

// The statement forms the master refuses, with their messages.
inline constexpr Refusal master_refusal_list[] = {
    {key(Act::c_pot), "'Pot' command not supported by this chip!"},
    {key(Act::c_compsetup), "'compsetup' command not supported by this chip!"},
    {key(Act::compare_bit_set), "'bit set' command not supported by this chip!"},
    {key(Act::compare_bit_clear), "'bit clear' command not supported by this chip!"},
    {key(Act::if_porta), "'porta' command not supported by this chip!"},
    {key(Act::if_portc), "'portc' command not supported by this chip!"},
    {key(Act::i2c_prefix_refused), "prefix slave address not supported by this chip!"},
    {key(Act::c_hi2csetup_slave_refused), "'hi2csetup' slave mode not supported by this chip!"},
    {key(Act::hspiout_refused), "'hspiout' command not supported by this chip!"},
    {key(Act::hspiin_refused), "'hspiin' command not supported by this chip!"},
    {key(Act::owout_refused), "'owout' command not supported by this chip!"},
    {key(Act::owin_refused), "'owin' command not supported by this chip!"},
    {key(Act::uniout_refused), "'uniout' command not supported by this chip!"},
    {key(Act::uniin_refused), "'uniin' command not supported by this chip!"},
    {key(Act::shiftout_refused), "'shiftout' command not supported directly, use routines within manual"},
    {key(Act::shiftin_refused), "'shiftin' command not supported directly, use routines within manual"},
    {key(Act::hspisetup_refused), "'setupspi' command not supported by this chip!"},
    {key(Act::resetowclk_refused), "'resetowclk' command not supported. Use i2c with DS1307 instead!"},
    {key(Act::readowclk_refused), "'readowclk' command not supported. Use i2c with DS1307 instead!"},
    {key(Act::booti2c_refused), "'booti2c' command not supported by this chip!"},
    {key(Act::c_setbit), "'setbit' command not supported by this chip!"},
    {key(Act::c_togglebit), "'togglebit' command not supported by this chip!"},
    {key(Act::c_clearbit), "'clearbit' command not supported by this chip!"},
    {key(Act::push_refused), "'push' command not supported by this chip!"},
    {key(Act::pop_refused), "'pop' command not supported by this chip!"},
    {key(Act::pushram_refused), "'pushram' command not supported by this chip!"},
    {key(Act::popram_refused), "'popram' command not supported by this chip!"},
    {key(Act::get_head), "'get' command not supported by this chip!"},
    {key(Act::put_head), "'put' command not supported by this chip!"},
    {key(Act::c_readmem), "'Readmem' command not supported by this chip!"},
    {key(Act::c_writemem), "'Writemem' command not supported by this chip!"},
    {key(Act::c_high_portb), "'high portb' command not supported by this chip!"},
    {key(Act::c_high_portc), "'high portc' command not supported by this chip!"},
    {key(Act::c_low_portb), "'low portb' command not supported by this chip!"},
    {key(Act::c_low_portc), "'low portc' command not supported by this chip!"},
    {key(Act::c_high_a0), "'high A.0' command not supported, use 'high PORT.PIN'!"},
    {key(Act::c_switch_on_a0), "'switch on A.0' command not supported, use 'high PORT.PIN'!"},
    {key(Act::c_low_a0), "'low A.0' command not supported, use 'low PORT.PIN'!"},
    {key(Act::c_switch_off_a0), "'switch off A.0' command not supported, use 'low PORT.PIN'!"},
    {key(Act::c_toggle_a0), "'toggle A.0' command not supported, use 'toggle PORT.PIN'!"},
    {key(Act::c_settimer), "'settimer' command not supported by this chip!"},
    {key(Act::c_tmr3setup), "'tmr3setup' command not supported by this chip!"},
    {key(Act::c_inputtype), "'inputtype' command not supported by this chip!"},
    {key(Act::c_pullup_a), "'pullup A' command not supported by this chip!"},
    {key(Act::c_pullup_c), "'pullup x,c' command not supported by this chip!"},
    {key(Act::c_readrevision), "'readrevision' command not supported by this chip!"},
    {key(Act::c_readfirmware), "'readfirmware' command not supported by this chip!"},
    {key(Act::c_readsilicon), "'readsilicon' command not supported by this chip!"},
    {key(Act::c_readoutputs), "'readoutputs' command not supported by this chip, use pinsB!"},
    {key(Act::c_readportc), "'readportc' command not supported by this chip, use pinsC!"},
    {key(Act::c_hibernate), "'hibernate' command not supported by this chip!"},
    {key(Act::c_doze), "'Doze' command not supported by this chip!"},
    {key(Act::c_portc_assign), "'portc' command not supported by this chip!"},
    {key(Act::c_dirsc_assign), "This command not supported by this chip!"},
    {key(Act::c_trisc_assign), "trisc command not supported by this chip!"},
    {key(Act::c_infrain), "'infrain' command not supported - use irin!"},
    {key(Act::c_hserin_refused), "'hserin' command not supported in this format - see manual!"},
    {key(Act::serout_a0_head), "'serout sertxd' command not supported, use 'serout PORT.PIN'!"},
    {key(Act::c_servo_preload), "'servo' preload not supported!"},
    {key(Act::c_pwmout_portc), "'portc' command not supported by this chip!"},
    {key(Act::c_hpwm), "'hpwm' command not supported by this chip!"},
    {key(Act::c_hpwm_off), "'hpwm' command not supported by this chip!"},
    {key(Act::c_hpwmduty), "'hpwmduty' command not supported by this chip!"},
    {key(Act::c_setint_portb), "setint may only be used on portC!"},
    {key(Act::c_setintflags), "'setintflags' command not supported by this chip!"},
    {key(Act::c_hintsetup), "'hintsetup' command not supported by this chip!"},
};

// Default initialization fills every member with its pointer default, so this table holds the
// master's routine for every action. Function addresses are constant expressions, so the whole
// table can be constexpr. Actions that the master refuses, such as c_pot, still have an entry
// here; the refusal table is consulted first, according to actions_for.
inline constexpr Actions master_actions{};

// The running build's actions, once its refusal table has let `action`
// through; a refused form ends the run here with its message.
const Actions *actions_for(Act action);
// The refusal table is built at compile time from master_refusal_list and sized by kActionCount,
// so each action key has its own place in it. Its entries are keyed through key(Act::...) rather
// than by number, so editing MT_ACTIONS cannot shift a refusal onto another action.
inline constexpr Refusals master_refusals = refusal_table<kActionCount>(master_refusal_list);

}  // namespace mt
