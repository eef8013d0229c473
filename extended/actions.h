// Statement routines of the extended generation, called from its grammar
// (extended/grammar.y) as ACT(name)(...) through the build's action table
// (extended/action_table.h). Routines that every generation writes alike are
// the shared ones of emitter/statements.h, named here by using-declarations.
//
// Node ownership: the grammar releases the punctuation of a statement and the
// fixed words that only select its form (to, step, word, off, port letters,
// and the like); a routine receives the keyword, the operands and the words
// whose position it uses, and releases every node it receives, each exactly
// once. A routine marked "refused" ends the run with its message on chips
// that do not have the statement; it still receives the statement's nodes so
// that a chip which has it can compile it.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "emitter/assign.h"
#include "emitter/blocks.h"
#include "emitter/brackets.h"
#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/loops.h"
#include "emitter/memory.h"
#include "emitter/statements.h"
#include "frontend/node.h"
#include "frontend/symdef.h"

namespace ext {

// ---- Codes the grammar stores in operator nodes ----

// Comparison codes of the condition command, as the operator is written, the
// code of the opposite comparison, and the link codes written after a
// comparison that the chain continues (the source word that joins two
// comparisons; a negated chain writes the other link).
using namespace stmt::condition_codes;
using stmt::negated;

// Operator codes of the let command (5 bits).
enum MathCode : uint8_t {
  OP_NEG_LOAD = 0,  // first element: the negated operand
  OP_LOAD = 1,      // first element: the operand
  OP_SUB = 2,
  OP_ADD = 3,
  OP_MUL = 4,
  OP_MUL_HIGH = 5,  // **
  OP_MOD = 6,
  OP_DIV = 7,
  OP_ANDNOT = 8,
  OP_AND = 9,
  OP_ORNOT = 10,
  OP_OR = 11,
  OP_XNOR = 12,
  OP_XOR = 13,
  OP_MIN = 14,
  OP_MAX = 15,
  OP_SHIFT_LEFT = 16,
  OP_SHIFT_RIGHT = 17,
  OP_MUL_MIDDLE = 18,  // */
  OP_DIG = 19,
  OP_REV = 20,
  OP_NAND = 21,
  OP_NOR = 22,
};

// Function codes of the unary command (4 bits).
enum UnaryCode : uint8_t {
  UNARY_DCD = 0,
  UNARY_INV = 1,
  UNARY_NCD = 2,
  UNARY_SIN = 3,
  UNARY_COS = 4,
  UNARY_SQR = 5,
  UNARY_BINTOBCD = 6,
  UNARY_BCDTOBIN = 7,
  UNARY_NOB = 8,
  UNARY_ATAN = 9,
};

// ---- Form selectors passed by the grammar ----

// Port of a setint statement; the forms without a port watch port C.
enum SetintPort : int { PORT_A = 0, PORT_B = 1, PORT_C = 2, PORT_D = 3 };

// Clock divider word of a pwmout or hpwm statement.
enum PwmDivider : int { PWM_DIV_NONE, PWM_DIV_4, PWM_DIV_16, PWM_DIV_64 };

// The five for forms: the direction of the loop and whether a step is written.
using namespace stmt::for_forms;

// The bit test of a condition: "v bit n set" or "v bit n clear".
enum BitState : int { BIT_SET, BIT_CLEAR };

// The words on and off as comparison operands.
constexpr int ON_VALUE = 1;
constexpr int OFF_VALUE = 0;

// Limits of the numeric simulator directives: none, and the only task number.
constexpr int NO_LIMIT = -1;
constexpr int HIGHEST_TASK = 0;

// ---- Node helper ----

// Releases nodes that no routine writes; null entries are skipped.
using stmt::release_tokens;

// ---- Program frame, flow, directives and data ----

using ::label_conv;                                     // a name used as a label
using ::put_label;                                      // a label defined at the cursor
using stmt::c_goto;                                     // goto L
using stmt::c_gosub;                                    // gosub L (call L)
using stmt::c_return;                                   // return
using stmt::c_stop;                                     // stop: a jump to itself
void c_end(node *keyword);                              // end
void c_reset(node *keyword);                            // reset
void c_run(node *keyword, node *slot);                  // run slot
void c_resume(node *keyword, node *task);               // resume (refused)
void c_restart(node *keyword, node *task);              // restart (refused)
void c_suspend(node *keyword, node *task);              // suspend (refused)
void c_button(node *keyword, node *pin, node *down, node *delay, node *rate, node *var, node *target,
              node *label);                             // button
using stmt::branch_head;                                // branch x, ( / on x goto: the jump head
using stmt::branch_next_label;                          // the bit before each further label
using stmt::branch_label;                               // one label of a branch list
using stmt::branch_end;                                 // the bit that ends a branch list
using stmt::ongosub_head;                               // on x gosub: the leading jump
using stmt::ongosub_label;                              // one generated gosub per label
using stmt::ongosub_end;                                // the branch to the generated gosubs
void d_slotfile(node *keyword, node *slot, node *name);  // #slotfile n, "name"
using stmt::d_pair;                                     // #flowcell, #flowline, #flowbreak a, b
using stmt::d_flowbreak;                                // #flowbreak
using stmt::d_text;                                     // #asmstring, #title
// #simspeed, #simtask, #terminal n: refused when the value is above the
// highest (NO_LIMIT: none).
using stmt::d_number;
using stmt::d_fixed;                                    // #terminal off
using stmt::c_debug;                                    // debug [var]
using stmt::c_symbol_stmt;                              // symbol NAME = v
using stmt::c_symbol_stmt_add;                          // symbol NAME = a op b
using stmt::eeprom_start;                               // eeprom address, ( ...: the address
using stmt::eeprom_item;                                // a number or string of an eeprom list
using stmt::eeprom_end;                                 // eeprom ( ... ) without an address
using stmt::table_start;                                // table address, ( ...: the address (the
                                                        // grammar releases the keyword)
using stmt::table_item;                                 // a number or string of a table list
using stmt::table_end;                                  // table ( ... ) without an address

// ---- Interrupts and pins ----

void c_setint_off(node *keyword, node *off);            // setint off
void c_setint(node *keyword, node *value, node *mask, SetintPort port);      // setint [and] v, m [, port]
void c_setint_not(node *keyword, node *value, node *mask, SetintPort port);  // setint not v, m [, port]
void c_setint_or(node *keyword, node *value, node *mask, SetintPort port);   // setint or v, m [, port]
void c_setintflags_off(node *keyword, node *off);       // setintflags off
void c_setintflags(node *keyword, node *flags, node *mask);      // setintflags [and] f, m
void c_setintflags_not(node *keyword, node *flags, node *mask);  // setintflags not f, m
void c_setintflags_or(node *keyword, node *flags, node *mask);   // setintflags or f, m
void c_high(node *keyword, node *pin);                  // high pin (switchon pin): the first pin
void c_high_portb(node *keyword, node *pin);            // high portb pin
void c_high_portc(node *keyword, node *pin);            // high portc pin (refused)
void c_switch_on(node *keyword, node *pin);             // switch on pin
void c_switch_off(node *keyword, node *pin);            // switch off pin
void c_low(node *keyword, node *pin);                   // low pin (switchoff pin)
void c_low_portb(node *keyword, node *pin);             // low portb pin
void c_low_portc(node *keyword, node *pin);             // low portc pin (refused)
void c_input(node *keyword, node *pin);                 // input pin
void c_output(node *keyword, node *pin);                // output pin
void c_toggle(node *keyword, node *pin);                // toggle pin
void c_reverse(node *keyword, node *pin);               // reverse pin
void pin_list_item(node *comma, node *pin);             // each further pin: a command of its own
void c_forward_a(node *keyword);                        // forward a
void c_backward_a(node *keyword);                       // backward a
void c_halt_a(node *keyword);                           // halt a
void c_forward_b(node *keyword);                        // forward b
void c_backward_b(node *keyword);                       // backward b
void c_halt_b(node *keyword);                           // halt b
void c_forward_c(node *keyword);                        // forward c (refused: no motor c)
void c_backward_c(node *keyword);                       // backward c (refused)
void c_halt_c(node *keyword);                           // halt c (refused)
void c_forward_d(node *keyword);                        // forward d (refused: no motor d)
void c_backward_d(node *keyword);                       // backward d (refused)
void c_halt_d(node *keyword);                           // halt d (refused)

// ---- Conditions and if blocks ----

void if_head(node *keyword);                            // if: the condition command's token
void if_port_head(node *keyword, const char *port);     // if porta / if portc (refused)
using stmt::if_andor;                                   // and/or: the previous comparison's link
using stmt::if_then_block;                              // ... then: opens an if block
using stmt::if_then_exit;                               // ... then exit
using stmt::if_then_goto;                               // ... then [goto] L
using stmt::if_then_gosub;                              // ... then gosub L
void elseif_head(node *keyword, bool else_if);          // elseif / else if: ends the branch before
void elseif_port_head(node *keyword, bool else_if, const char *port);  // elseif porta/portc (refused)
using stmt::elseif_andor;                               // and/or of the negated condition
using stmt::elseif_then;                                // ... then of elseif
using stmt::elseif_end;                                 // the new false-branch jump
using stmt::c_else;                                     // else
using stmt::c_endif;                                    // endif / end if
// A comparison v op x: writes its operands; yields the operator node with the code.
using stmt::compare;
// The word on or off as a constant operand.
using stmt::on_off;
// v bit n set / clear as a comparison (the first of its condition only).
node *compare_bit(node *var, node *bit, node *number, node *state, BitState test, bool negated);

// ---- Timing, analogue, set-up and system statements ----

using stmt::c_pause;                                    // pause X
void c_pauseus(node *keyword, node *time);              // pauseus X
using stmt::c_wait;                                     // wait N: a pause of N × 1000
void c_nap(node *keyword, node *period);                // nap X (refused)
void c_sleep(node *keyword, node *period);              // sleep X
void c_hibernate(node *keyword, node *value);           // hibernate X (refused)
void c_doze(node *keyword, node *period);               // doze X
void c_setfreq(node *keyword, node *freq);              // setfreq X
void c_calibfreq(node *keyword, node *value);           // calibfreq X
void c_calibfreq_minus(node *keyword, node *value);     // calibfreq -X
void c_enabletime(node *keyword);                       // enabletime (refused)
void c_disabletime(node *keyword);                      // disabletime (refused)
void c_pot(node *keyword, node *pin, node *scale, node *var);  // pot (refused)
void c_readadc(node *keyword, node *channel, node *var);       // readadc C, V
void c_readadc10(node *keyword, node *channel, node *var);     // readadc10 C, V
void c_calibadc(node *keyword, node *var);              // calibadc V
void c_calibadc10(node *keyword, node *var);            // calibadc10 V
void c_readdac(node *keyword, node *var);               // readdac V
void c_readdac10(node *keyword, node *var);             // readdac10 V
void c_touch(node *keyword, node *channel, node *var);  // touch C, V
void c_touch_config(node *keyword, node *config, node *channel, node *var);  // touch [K], C, V
void c_touch_offset(node *keyword, node *channel, node *var, node *offset);  // touch C, V - N (refused)
void c_touch16(node *keyword, node *channel, node *var);  // touch16 C, V (touch10)
void c_touch16_config(node *keyword, node *config, node *channel, node *var);  // touch16 [K], C, V
void c_adcconfig(node *keyword, node *value);           // adcconfig X
void c_fvrsetup(node *keyword, node *value);            // fvrsetup X
void c_fvrsetup_off(node *keyword);                     // fvrsetup off
void c_daclevel(node *keyword, node *value);            // daclevel X
void c_dacsetup(node *keyword, node *value);            // dacsetup X
void c_dacsetup_off(node *keyword);                     // dacsetup off
void c_srlatch(node *keyword, node *first, node *second);  // srlatch X, Y
void c_srlatch_off(node *keyword);                      // srlatch off
void c_pullup(node *keyword, node *mask);               // pullup X
void c_pullup_a(node *keyword, node *mask);             // pullup X, A (refused)
void c_pullup_b(node *keyword, node *mask);             // pullup X, B
void c_pullup_c(node *keyword, node *mask);             // pullup X, C (refused)
void c_pullup_d(node *keyword, node *mask);             // pullup X, D (refused)
void c_pullup_on(node *keyword);                        // pullup on
void c_pullup_off(node *keyword);                       // pullup off
void c_booti2c(node *keyword, node *value);             // booti2c X
void c_hintsetup(node *keyword, node *value);           // hintsetup X
void c_tmr3setup(node *keyword, node *value);           // tmr3setup X
void c_readrevision(node *keyword, node *var);          // readrevision V
void c_readfirmware(node *keyword, node *var);          // readfirmware V
void c_readsilicon(node *keyword, node *var);           // readsilicon V
void c_compsetup(node *keyword, node *a, node *b);      // compsetup A, B
void c_reconnect(node *keyword);                        // reconnect
void c_disconnect(node *keyword);                       // disconnect
void c_disablebod(node *keyword);                       // disablebod
void c_enablebod(node *keyword);                        // enablebod
void c_srset(node *keyword);                            // srset
void c_srreset(node *keyword);                          // srreset
void c_readoutputs(node *keyword, node *var);           // readoutputs V (refused)
void c_readportc(node *keyword, node *var);             // readportc V, readpinsc V (refused)
void c_settimer(node *keyword, node *value);            // settimer X
void c_settimer_count(node *keyword, node *value);      // settimer count X
void c_settimer_off(node *keyword);                     // settimer off
void c_hsersetup(node *keyword, node *baud, node *mode);  // hsersetup B, M
void c_hsersetup_off(node *keyword);                    // hsersetup off
void c_hspisetup(node *keyword, node *speed, node *mode);  // hspisetup A, M
void c_hspisetup_off(node *keyword);                    // hspisetup off
void c_hi2csetup_off(node *keyword);                    // hi2csetup off
void c_hi2csetup_slave(node *keyword, node *address);   // hi2csetup i2cslave, A
// hi2csetup i2cmaster, A, S, M
void c_hi2csetup_master(node *keyword, node *address, node *speed, node *mode);
void c_i2cslave(node *keyword, node *address, node *speed, node *mode);          // i2cslave A, S, M
void c_servo(node *keyword, node *pin, node *value);    // servo P, X
void c_servo_off(node *keyword, node *pin);             // servo P, off
void c_servo_preload(node *keyword, node *period, node *pin, node *value);  // servo [T], P, X
void c_servopos(node *keyword, node *pin, node *value);  // servopos P, X
void c_servopos_off(node *keyword, node *pin);          // servopos P, off
void c_resetowclk(node *keyword, node *pin);            // resetowclk (refused)
void c_readowclk(node *keyword, node *pin);             // readowclk (refused)
void c_readowsn(node *keyword, node *pin);              // readowsn P

// ---- Memory access and stacks ----

// The first command of a memory statement, before its list; word: the
// "word W" form (target or value is then the word variable).
void peek_head(node *keyword, node *address, node *target, bool word);      // peek
void peeksfr_head(node *keyword, node *address, node *target, bool word);   // peeksfr
void get_head(node *keyword, node *address, node *target, bool word);       // get
void read_head(node *keyword, node *address, node *target, bool word);      // read
void readtable_head(node *keyword, node *address, node *target, bool word);  // readtable
void poke_head(node *keyword, node *address, node *value, bool word);       // poke
void pokesfr_head(node *keyword, node *address, node *value, bool word);    // pokesfr
void put_head(node *keyword, node *address, node *value, bool word);        // put
void write_head(node *keyword, node *address, node *value, bool word);      // write
void read_item(node *var);                              // a further byte read: , V
void read_word_item(node *var);                         // a further word read: , word W
void write_item(node *value);                           // a further byte written: , X
void write_word_item(node *var);                        // a further word written: , word W
using stmt::memory_list_end;                           // restores a stepped address variable once
void push_head(node *keyword);                          // push X, ...
void pop_head(node *keyword);                           // pop V, ...
void c_pushram(node *keyword);                          // pushram
void c_pushram_clr(node *keyword);                      // pushram clear, pushram_clr
void c_pushram_pop(node *keyword);                      // _backup_pop
void c_pushram_clr_pop(node *keyword);                  // _backup_pop_clr
void c_popram(node *keyword);                           // popram
void c_tablecopy(node *keyword, node *first, node *second);  // tablecopy (refused)
void c_readmem(node *keyword, node *address, node *var);     // readmem (refused)
void c_writemem(node *keyword, node *address, node *value);  // writemem (refused)
// readinternaltemp N, [-]X, V (refused); minus: the offset is written with '-'.
void c_readinternaltemp(node *keyword, node *supply, node *offset, node *var, bool minus);
void c_inputtype(node *keyword, node *value);           // inputtype (refused)

// ---- Pulses, PWM and sound ----

void c_pulsin(node *keyword, node *pin, node *state, node *var);  // pulsin P, S, D
void c_count(node *keyword, node *pin, node *time, node *var);    // count P, T, D
void c_pulsout(node *keyword, node *pin, node *time);   // pulsout P, T
void c_pwm(node *keyword, node *pin, node *duty, node *cycles);  // pwm P, D, C
void c_readtemp(node *keyword, node *pin, node *var);   // readtemp P, D
void c_readtemp12(node *keyword, node *pin, node *var);  // readtemp12 P, D
void c_random(node *keyword, node *var);                // random D
void c_pwmout_off(node *keyword, node *pin);            // pwmout P, off
// pwmout [pwmdivN,] P, period, duty
void c_pwmout(node *keyword, node *pin, node *period, node *duty, PwmDivider divider);
void c_pwmout_divider(node *keyword, node *pin, PwmDivider divider);  // pwmout pwmdivN, P
void c_pwmout_portc(node *keyword, node *pin, node *period, node *duty);  // pwmout portc (refused)
// hpwm [pwmdivN,] mode, polarity, setting, period, duty
void c_hpwm(node *keyword, node *mode, node *polarity, node *setting, node *period, node *duty,
            PwmDivider divider);
void c_hpwm_off(node *keyword);                         // hpwm off
void c_hpwmduty(node *keyword, node *duty);             // hpwmduty X
void c_pwmduty(node *keyword, node *pin, node *duty);   // pwmduty P, X
void c_ultra(node *keyword, node *trigger, node *echo, node *var);  // ultra T, E, D
void c_ultra_single(node *keyword, node *pin, node *var);  // ultra P, D
void c_play(node *keyword, node *pin, node *tune);      // play P, N
void tune_head(node *keyword, node *pin, node *tempo);  // tune P, T, ( ...
void tune_end();                                        // tune: the bit after the notes

// ---- Serial, one-wire and radio ----

// serin and serrxd (pin and mode null for serrxd; timeout null without a
// bracket, label null in "[T]"): the head of the forms that read variables
// only, and of the forms with qualifiers (first: the first qualifier).
void serin_vars_head(node *keyword, node *pin, node *mode, node *timeout, node *label);
void serin_quals_head(node *keyword, node *pin, node *mode, node *timeout, node *label, node *first);
void serin_quals_patch();                               // the address field after the first qualifier
using stmt::serin_qualifier;                            // a further qualifier
void serin_quals_close();                               // the bit after the qualifiers
void serin_vars_after_quals();                          // the bit before variables after qualifiers
using stmt::serin_var_separator;                        // the bit between serial variables
using stmt::serin_var;                                  // V or #V
void serin_end();                                       // the closing bit and the timeout patch
// hserin [T[, L]], A, B[, (Q)] (timeout, label and qualifier null when absent).
void c_hserin(node *keyword, node *timeout, node *label, node *a, node *b, node *qualifier);
void serout_head(node *keyword, node *pin, node *mode);  // serout P, B, ( ...
void sertxd_head(node *keyword);                        // sertxd ( ...
void hserout_head(node *keyword, node *address);        // hserout A, ( ...
using stmt::ser_separator;                              // the bit between output items
using stmt::ser_item;                                   // X, #X or a string
using stmt::ser_end;                                    // the bit after an output list
void owin_head(node *keyword, node *pin, node *mode);   // owin P, A, ( ...
void owout_head(node *keyword, node *pin, node *mode);  // owout P, A, ( ...
// uniin P, A, C[, D, E], ( ... (d and e null in the short form).
void uniin_head(node *keyword, node *pin, node *a, node *c, node *d, node *e);
void uniin_end();                                       // the closing bit and the count (255 at most)
void c_uniout(node *keyword, node *pin, node *a, node *c);  // uniout P, A, C
void uniout_head(node *keyword, node *pin, node *a, node *c, node *d, node *e);  // uniout ..., ( ...
using stmt::i2c_separator;                              // the bit between data or variable items
using stmt::i2c_item;                                   // a constant, variable or string data item
void i2cin_item(node *var);                             // a variable item, counted in i2ccount
void i2c_list_end();                                    // the bit after a data or variable list
void rfout_head(node *keyword, node *pin);              // rfout P, ( ...
void rfout_item(node *value);                           // a radio data item
void rfout_end();                                       // rfout: the item count check
void c_rfin(node *keyword, node *pin, node *const vars[8]);  // rfin P, V1, ..., V8

// ---- Assignments, arithmetic, bit operations and swap ----
// let_word is the let keyword, or null for the form without let.

// The generation's rules of the assignment forms (emitter/assign.h), which a
// chip's own forms start from.
extern const stmt::AssignRules assign_rules;

void assign_copy(node *let_word, node *dest, node *equals, node *src);    // V = X
void assign_negate(node *let_word, node *dest, node *equals, node *src);  // V = -X
// V = A op B ... and V = -A op B ...: the command's first element.
void assign_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b);
void assign_neg_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b);
void assign_not_head(node *let_word, node *dest, node *equals, node *a);  // V = NOT A ...
void assign_unary(node *let_word, node *dest, node *equals, node *op, node *a);  // V = u A ...
using stmt::assign_op_item;                            // a further op X of a chain
void assign_chain_end();                                // the end bit of a chain
void assign_inc(node *keyword, node *var);              // inc V
void assign_dec(node *keyword, node *var);              // dec V
// bcdtoascii and bintoascii: vars holds the source, then the digit variables.
void c_bcdtoascii(node *keyword, std::initializer_list<node *> vars);
void c_bintoascii(node *keyword, std::initializer_list<node *> vars);
void c_swap(node *keyword, node *first, node *second);  // swap V1, V2
void c_setbit(node *keyword, node *var, node *bit);     // setbit V, N
void c_togglebit(node *keyword, node *var, node *bit);  // togglebit V, N
void c_clearbit(node *keyword, node *var, node *bit);   // clearbit V, N
void look_dest(node *var);                              // the target of lookup and lookdown
void c_portc_assign(node *first, node *value);          // [let] portc = X (refused)
void c_dirsc_assign(node *first, node *value);          // [let] dirsc = X (refused)
void c_trisc_assign(node *first, node *value);          // [let] trisc = X (refused)

// ---- Select and case ----

void c_select(node *keyword, node *var);                // select [case] V
using stmt::case_op;                                    // case op X
using stmt::case_head;                                  // case with a list
using stmt::case_first;                                 // its first value
using stmt::case_range;                                 // its first item as a range a to b
using stmt::case_comma;                                 // the link before a further value
using stmt::case_more;                                  // a further value
using stmt::case_end;                                   // the jumps that close the case
using stmt::c_endselect;                                // endselect / end select

// ---- Do and loop ----

void do_head(node *keyword);                            // do
using stmt::do_plain;                                   // do without a condition
using stmt::do_condition_end;                           // the exit jump of do while/until
void loop_head(node *keyword);                          // loop
using stmt::loop_plain;                                 // loop without a condition
using stmt::loop_condition_end;                         // the end of loop while/until
using stmt::loop_end;                                   // the jump back and the loop's patches
// The first comparison of a do or loop condition (word: "while" or "until").
using stmt::condition_first;
// An and/or of a do or loop condition; a negated chain writes the other link.
using stmt::condition_connector;
// A further comparison of a do or loop condition.
using stmt::compare_chained;
// A bit test after and/or (refused).
void compare_bit_chained(node *var, node *bit, node *number, node *state, BitState test, bool negated);

// ---- For, next and exit ----

void c_for(node *keyword, node *var, node *equals, node *start, node *limit, node *step,
           ForForm form);                               // for V = A to/downto B [step [-]S]
void c_next(node *keyword, node *var);                  // next [V]
using stmt::c_exit;                                     // exit

// ---- Key input, infrared, bus transfers and list statements ----

// kbin [T[, L]], V and its '#' forms (timeout and label null when absent).
void c_kbin(node *keyword, node *timeout, node *label, node *var);
void c_kbin_hex(node *keyword, node *timeout, node *label, node *var);  // (refused)
void c_keyin(node *keyword);                            // keyin (refused)
void c_keyled(node *keyword, node *value);              // keyled X (kbled)
// irin [T[, L]], P, V (timeout and label null when absent).
void c_irin(node *keyword, node *timeout, node *label, node *pin, node *var);
void c_irout(node *keyword, node *pin, node *device, node *data);  // irout P, D, C
void c_infrain(node *keyword);                          // infrain (refused)
void c_infrain2(node *keyword);                         // infrain2 (refused)
void c_infraout(node *keyword, node *device, node *data);  // infraout (refused)
// hi2cin and hi2cout [[A],] [R,] ( ... (slave and reg null when absent).
void readi2c_head(node *keyword, node *slave, node *reg);
void writei2c_head(node *keyword, node *slave, node *reg);
void hspiout_head(node *keyword);                       // hspiout ( ...
void hspiin_head(node *keyword);                        // hspiin ( ...
void shiftin_head(node *keyword, node *clock, node *data, node *mode);   // shiftin C, D, M, ( ...
void shiftout_head(node *keyword, node *clock, node *data, node *mode);  // shiftout C, D, M, ( ...
void shift_separator();                                 // the bit between pairs
void shiftin_item(node *var, node *bits);               // V [/ N] (bits null: 8)
void shiftout_item(node *value, node *bits);            // X [/ N] (bits null: 8)
void shift_end();                                       // the bit after the pairs
void sound_head(node *keyword, node *pin);              // sound P, ( ...
using stmt::sound_note;                                 // one note, duration pair
using stmt::sound_next_note;                            // the bit between pairs
using stmt::sound_end;                                  // the bit after the pairs
void look_head(node *keyword, node *value);             // lookup / lookdown X, ( ...
using stmt::look_item;                                  // a number or variable of the list
using stmt::look_string;                                // a string of the list
void look_separator();                                  // the bit between items
void look_list_end();                                   // the bit after the list

// ---- Bracketed maths (lett) ----

void lett_start(node *keyword, node *dest, node *equals);  // lett V =
using stmt::lett_open;                                  // (
using stmt::lett_close;                                 // )
using stmt::lett_operator;                              // an operator
using stmt::lett_operand;                               // a constant or variable
void lett_end();                                        // the end of the statement

}  // namespace ext

// Every routine the grammar calls through ACT, by name.
#define EXT_ACTIONS(X)                                                                            \
  X(put_label) X(label_conv) X(c_goto) X(c_gosub) X(c_return) X(c_stop) X(c_end) X(c_reset) X(c_run) X(c_resume)             \
  X(c_restart) X(c_suspend) X(c_button) X(branch_head) X(branch_next_label) X(branch_label)       \
  X(branch_end) X(ongosub_head) X(ongosub_label) X(ongosub_end) X(d_slotfile) X(d_pair)           \
  X(d_flowbreak) X(d_text) X(d_number) X(d_fixed) X(c_debug) X(c_symbol_stmt)                     \
  X(c_symbol_stmt_add) X(eeprom_start) X(eeprom_item) X(eeprom_end) X(table_start) X(table_item)  \
  X(table_end)                                                                                    \
  X(c_setint_off) X(c_setint) X(c_setint_not) X(c_setint_or) X(c_setintflags_off)                 \
  X(c_setintflags) X(c_setintflags_not) X(c_setintflags_or) X(c_high) X(c_high_portb)             \
  X(c_high_portc) X(c_switch_on) X(c_switch_off) X(c_low) X(c_low_portb) X(c_low_portc)           \
  X(c_input) X(c_output) X(c_toggle) X(c_reverse) X(pin_list_item) X(c_forward_a)                 \
  X(c_backward_a) X(c_halt_a) X(c_forward_b) X(c_backward_b) X(c_halt_b) X(c_forward_c)           \
  X(c_backward_c) X(c_halt_c) X(c_forward_d) X(c_backward_d) X(c_halt_d)                          \
  X(if_head) X(if_port_head) X(if_andor) X(if_then_block) X(if_then_exit) X(if_then_goto)         \
  X(if_then_gosub) X(elseif_head) X(elseif_port_head) X(elseif_andor) X(elseif_then)              \
  X(elseif_end) X(c_else) X(c_endif) X(compare) X(on_off) X(compare_bit)                          \
  X(c_pause) X(c_pauseus) X(c_wait) X(c_nap) X(c_sleep) X(c_hibernate) X(c_doze) X(c_setfreq)     \
  X(c_calibfreq) X(c_calibfreq_minus) X(c_enabletime) X(c_disabletime) X(c_pot) X(c_readadc)      \
  X(c_readadc10) X(c_calibadc) X(c_calibadc10) X(c_readdac) X(c_readdac10) X(c_touch)             \
  X(c_touch_config) X(c_touch_offset) X(c_touch16) X(c_touch16_config) X(c_adcconfig)             \
  X(c_fvrsetup) X(c_fvrsetup_off) X(c_daclevel) X(c_dacsetup) X(c_dacsetup_off) X(c_srlatch)      \
  X(c_srlatch_off) X(c_pullup) X(c_pullup_a) X(c_pullup_b) X(c_pullup_c) X(c_pullup_d)            \
  X(c_pullup_on) X(c_pullup_off) X(c_booti2c) X(c_hintsetup) X(c_tmr3setup) X(c_readrevision)     \
  X(c_readfirmware) X(c_readsilicon) X(c_compsetup) X(c_reconnect) X(c_disconnect)                \
  X(c_disablebod) X(c_enablebod) X(c_srset) X(c_srreset) X(c_readoutputs) X(c_readportc)          \
  X(c_settimer) X(c_settimer_count) X(c_settimer_off) X(c_hsersetup) X(c_hsersetup_off)           \
  X(c_hspisetup) X(c_hspisetup_off) X(c_hi2csetup_off) X(c_hi2csetup_slave)                       \
  X(c_hi2csetup_master) X(c_i2cslave) X(c_servo) X(c_servo_off) X(c_servo_preload)               \
  X(c_servopos) X(c_servopos_off) X(c_resetowclk) X(c_readowclk) X(c_readowsn)                    \
  X(peek_head) X(peeksfr_head) X(get_head) X(read_head) X(readtable_head) X(poke_head)            \
  X(pokesfr_head) X(put_head) X(write_head) X(read_item) X(read_word_item) X(write_item)          \
  X(write_word_item) X(memory_list_end) X(push_head) X(pop_head) X(c_pushram) X(c_pushram_clr)    \
  X(c_pushram_pop) X(c_pushram_clr_pop) X(c_popram) X(c_tablecopy) X(c_readmem) X(c_writemem)     \
  X(c_readinternaltemp) X(c_inputtype)                                                            \
  X(c_pulsin) X(c_count) X(c_pulsout) X(c_pwm) X(c_readtemp) X(c_readtemp12) X(c_random)          \
  X(c_pwmout_off) X(c_pwmout) X(c_pwmout_divider) X(c_pwmout_portc) X(c_hpwm) X(c_hpwm_off)       \
  X(c_hpwmduty) X(c_pwmduty) X(c_ultra) X(c_ultra_single) X(c_play) X(tune_head) X(tune_end)      \
  X(serin_vars_head) X(serin_quals_head) X(serin_quals_patch) X(serin_qualifier)                  \
  X(serin_quals_close) X(serin_vars_after_quals) X(serin_var_separator) X(serin_var)              \
  X(serin_end) X(c_hserin) X(serout_head) X(sertxd_head) X(hserout_head) X(ser_separator)         \
  X(ser_item) X(ser_end) X(owin_head) X(owout_head) X(uniin_head) X(uniin_end) X(c_uniout)        \
  X(uniout_head) X(i2c_separator) X(i2c_item) X(i2cin_item) X(i2c_list_end) X(rfout_head)         \
  X(rfout_item) X(rfout_end) X(c_rfin)                                                            \
  X(assign_copy) X(assign_negate) X(assign_math_head) X(assign_neg_math_head)                     \
  X(assign_not_head) X(assign_unary) X(assign_op_item) X(assign_chain_end) X(assign_inc)          \
  X(assign_dec) X(c_bcdtoascii) X(c_bintoascii) X(c_swap) X(c_setbit) X(c_togglebit)              \
  X(c_clearbit) X(look_dest) X(c_portc_assign) X(c_dirsc_assign) X(c_trisc_assign)                \
  X(c_select) X(case_op) X(case_head) X(case_first) X(case_range) X(case_comma) X(case_more)      \
  X(case_end) X(c_endselect)                                                                      \
  X(do_head) X(do_plain) X(do_condition_end) X(loop_head) X(loop_plain) X(loop_condition_end)     \
  X(loop_end) X(condition_first) X(condition_connector) X(compare_chained)                        \
  X(compare_bit_chained)                                                                          \
  X(c_for) X(c_next) X(c_exit)                                                                    \
  X(c_kbin) X(c_kbin_hex) X(c_keyin) X(c_keyled) X(c_irin) X(c_irout) X(c_infrain) X(c_infrain2)                \
  X(c_infraout) X(readi2c_head) X(writei2c_head) X(hspiout_head) X(hspiin_head) X(shiftin_head)   \
  X(shiftout_head) X(shift_separator) X(shiftin_item) X(shiftout_item) X(shift_end)               \
  X(sound_head) X(sound_note) X(sound_next_note) X(sound_end) X(look_head) X(look_item)           \
  X(look_string) X(look_separator) X(look_list_end)                                               \
  X(lett_start) X(lett_open) X(lett_close) X(lett_operator) X(lett_operand) X(lett_end)
