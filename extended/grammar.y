/* Grammar of the extended generation (Q74 and Q77, and the builds that take
   their statements from it). Each rule's action compiles its statement at
   once: it calls a statement routine of extended/actions.h through ACT,
   which checks the build's refusal table and calls through its action table,
   so that a chip build may refuse a form or route it to its own routine.

   The rules stand in groups by topic; a nonterminal's alternatives may be
   spread over several groups, and their order fixes the rule numbers. */
%code requires {
#include "frontend/node.h"
}
%code top {
#include "frontend/diag.h"
#include "frontend/refusals.h"
}
%code {
#include "emitter/emitter.h"
#include "extended/action_table.h"
#include "extended/profile.h"
#include "frontend/parse_trace.h"
#include "frontend/symdef.h"
// The trace (off unless ext_debug is set) goes through trace_fprintf.
#define YYFPRINTF trace_fprintf
// Every action through the build's refusal and action tables.
#define ACT EXT_ACT
int ext_lex();
// The parser's own errors ("syntax error", "memory exhausted") end the run
// through the front end's diagnostics like every other error.
#undef yyerror
[[noreturn]] static void ext_error(const char *message) { yyerror(message); }
#define yyerror ext_error
}

%define api.prefix {ext_}
%define api.value.type {struct node *}
%define parse.error simple
%define parse.trace
%token-table
/* Each conflict is resolved by shifting: a word that may also start the next
   statement is taken as part of the statement before it (else if, end if,
   end select, debug var, next var; then followed by a name, exit, goto or
   gosub; a name after the bracketed maths of lett). */
%expect 10

%token T_CONST 1 T_LABEL 2 T_STRING 3 T_VAR 4
%token NEWLINE 258

/* Command keywords: the low six bits of the code are the command token.
   The codes 91, 93, 94, 123, 124 and 125 are the characters [ ] ^ { | }. */
%token T_HIGH 64
%token T_LOW 65
%token T_INPUT 66
%token T_OUTPUT 67
%token T_TOGGLE 68
%token T_REVERSE 69
%token T_PWM 70
%token T_READADC 71
%token T_PULSOUT 72
%token T_PULSIN 73
%token T_FOR 74
%token T_READ 75
%token T_WRITE 76
%token T_LOOKDOWN 77
%token T_GOSUB 78
%token T_PAUSE 79
%token T_RANDOM 80
%token T_BUTTON 81
%token T_SOUND 82
%token T_SEROUT 83
%token T_SERIN 84
%token T_LET 85
%token T_LOOKUP 86
%token T_NEXT 87
%token T_IF 88
%token T_GOTO 89
%token T_BRANCH 90
%token T_NAP 92
%token T_I2CFAMILY 95
%token T_IRIN 96
%token T_IROUT 97
%token T_HSERIN 98
%token T_HSEROUT 99
%token T_PAUSEU 100
%token T_READTEMP 101
%token T_OWIN 102
%token T_OWOUT 103
%token T_SHIFTIN 104
%token T_SHIFTOUT 105
%token T_SERRCV 106
%token T_SERTXD 107
%token T_RECONNECT 108
%token T_RUN 109
%token T_PEEK 110
%token T_POKE 111
%token T_I2CWRITE 112
%token T_I2CREAD 113
%token T_HSPIIN 114
%token T_HSPIOUT 115
%token T_PLAY 116
%token T_TUNE 117
%token T_PWMOUT 118
%token T_SERVO 119
%token T_KEYLED 120
%token T_KBIN 121
%token T_COUNT 122
%token T_UNARY 126
%token T_END 127

/* The other words and operators. T_DATA and T_DIRSC are never scanned. */
%token T_LOG_AND 259
%token T_LOG_OR 260
%token T_LOG_NE 261
%token T_LOG_LE 262
%token T_LOG_L 263
%token T_LOG_GE 264
%token T_LOG_G 265
%token T_SR 266
%token T_SL 267
%token T_MULT_M 268
%token T_MULT_H 269
%token T_MIN 270
%token T_MAX 271
%token T_XORNOT 272
%token T_ORNOT 273
%token T_ANDNOT 274
%token T_RETURN 275
%token T_SLEEP 276
%token T_DEBUG 277
%token T_SETFREQ 278
%token T_SETINT 279
%token T_READOWSN 280
%token T_SYMBOL 281
%token T_TO 282
%token T_THEN 283
%token T_STEP 284
%token T_EEPROM 285
%token T_DATA 286
%token T_FORWARD 287
%token T_BACKWARD 288
%token T_HALT 289
%token T_SWITCH 290
%token T_ON 291
%token T_OFF 292
%token T_WAIT 293
%token T_A 294
%token T_B 295
%token T_READADC10 296
%token T_CALIBADC10 297
%token T_CALIBADC 298
%token T_READTEMP12 299
%token T_GET 300
%token T_PUT 301
%token T_PORTA 302
%token T_PORTB 303
%token T_PORTC 304
%token T_DIRSC 305
%token T_TRISC 306
%token T_DISCONNECT 307
%token T_RESET 308
%token T_DOZE 309
%token T_HIBERNATE 310
%token T_READMEM 311
%token T_WRITEMEM 312
%token T_READOWCLK 313
%token T_RESETOWCLK 314
%token T_POT 315
%token T_INFRAIN 316
%token T_INFRAIN2 317
%token T_INFRAOUT 318
%token T_KEYIN 319
%token T_CALIBFREQ 320
%token T_STOP 321
%token T_READOUTPUTS 322
%token T_DISABLEBOD 323
%token T_ENABLEBOD 324
%token T_NAND 325
%token T_NOT 326
%token T_NOR 327
%token T_ELSE 328
%token T_ELSEIF 329
%token T_ENDIF 330
%token T_SELECT 331
%token T_CASE 332
%token T_ENDSELECT 333
%token T_DO 334
%token T_LOOP 335
%token T_UNTIL 336
%token T_WHILE 337
%token T_EXIT 338
%token T_WORD 339
%token T_BYTE 340
%token T_INC 341
%token T_DEC 342
%token T_BCDTOASCII 343
%token T_BINTOASCII 344
%token T_TABLE 345
%token T_READTABLE 346
%token T_SETUPI2C 347
%token T_I2CMASTER 348
%token T_SETUPSPI 349
%token T_SETUPTIMER 350
%token T_SETUPSERIAL 351
%token T_SETINTFLAGS 352
%token T_SWAP 353
%token T_INV 354
%token T_SIN 355
%token T_COS 356
%token T_ATAN 357
%token T_ABS 358
%token T_NCD 359
%token T_DCD 360
%token T_SQR 361
%token T_BINTOBCD 362
%token T_BCDTOBIN 363
%token T_REV 364
%token T_DIG 365
%token T_HYP 366
%token T_NOB 367
%token T_HPWM 368
%token T_PWMDUTY 369
%token T_HPWMDUTY 370
%token T_LETT 371
%token T_SERVOPOS 372
%token T_READPORTC 373
%token T_POKESFR 374
%token T_PEEKSFR 375
%token T_HINTSETUP 376
%token T_BOOTI2C 377
%token T_READREVISION 378
%token T_READFIRMWARE 379
%token T_READSILICON 380
%token T_PULLUP 381
%token T_UNIIN 382
%token T_UNIOUT 383
%token T_TMR3SETUP 384
%token T_COMPSETUP 385
%token T_SRLATCH 386
%token T_SRSET 387
%token T_SRRESET 388
%token T_SETBIT 389
%token T_CLEARBIT 390
%token T_TOGGLEBIT 391
%token T_BIT 392
%token T_SET 393
%token T_CLEAR 394
%token T_PWMDIV4 395
%token T_PWMDIV16 396
%token T_PWMDIV64 397
%token T_READDAC 398
%token T_READDAC10 399
%token T_DACSETUP 400
%token T_DACLEVEL 401
%token T_ADCCONFIG 402
%token T_FVRSETUP 403
%token T_DISABLETIME 404
%token T_ENABLETIME 405
%token T_TOUCH 406
%token T_TOUCH16 407
%token T_RESTART 408
%token T_SUSPEND 409
%token T_RESUME 410
%token T_POP 411
%token T_PUSH 412
%token T_POPVAR 413
%token T_PUSHVAR 414
%token T_PUSHVAR_CLR 415
%token T_PUSHVAR_POP 416
%token T_PUSHVAR_CLR_POP 417
%token T_C 418
%token T_D 419
%token T_RFOUT 420
%token T_RFIN 421
%token T_READINTERNALTEMP 422
%token T_INPUTTYPE 423
%token T_TABLECOPY 424
%token T_ULTRA 425
%token T_TERMINAL 426
%token T_SIMSPEED 427
%token T_SIMTASK 428
%token T_SLOTFILE 429
%token T_ASMSTRING 430
%token T_DOWNTO 431
%token T_FLOWBREAK 432
%token T_FLOWLINE 433
%token T_FLOWCELL 434
%token T_TITLE 435

%start program

%%

/* ---- Program frame, labels, flow, directives and data ---- */

program
    : %empty  { $$ = nullptr; }
    | program line
    ;

line
    : opt_label NEWLINE  { $$ = nullptr; }
    | opt_label stmt_list NEWLINE  { $$ = nullptr; }
    ;

opt_label
    : %empty  { $$ = nullptr; }
    | T_LABEL  { ACT(put_label)($1); $$ = nullptr; }
    ;

stmt_list
    : stmt
    | stmt_list ':' stmt  { free_node($2); $$ = $3; }
    | stmt_list stmt  { $$ = $2; }
    ;

stmt
    : cmd
    | assign
    ;

cmd
    : '{'  { free_node($1); $$ = nullptr; }
    | '}'  { free_node($1); $$ = nullptr; }
    ;

label
    : T_LABEL
    | T_VAR  { $$ = ACT(label_conv)($1); }
    ;

cccvvv
    : T_CONST
    | T_VAR
    ;

label_list
    : do_label
    | label_list ',' { ACT(branch_next_label)($2); } do_label
    ;

do_label
    : label  { ACT(branch_label)($1); $$ = nullptr; }
    ;

gosub_label_list
    : do_gosub_label
    | gosub_label_list ',' { free_node($2); } do_gosub_label
    ;

do_gosub_label
    : label  { ACT(ongosub_label)($1); $$ = nullptr; }
    ;

data_list
    : data_eeprom
    | data_list ',' data_eeprom  { free_node($2); }
    ;

data_eeprom
    : T_CONST  { ACT(eeprom_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(eeprom_item)($1); $$ = nullptr; }
    ;

table_list
    : table_eeprom
    | table_list ',' table_eeprom  { free_node($2); }
    ;

table_eeprom
    : T_CONST  { ACT(table_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(table_item)($1); $$ = nullptr; }
    ;

cmd
    : T_GOTO label  { ACT(c_goto)($1, $2); $$ = nullptr; }

    | T_GOSUB label  { ACT(c_gosub)($1, $2); $$ = nullptr; }

    | T_RETURN  { ACT(c_return)($1); $$ = nullptr; }

    | T_STOP  { ACT(c_stop)($1); $$ = nullptr; }

    | T_END  { ACT(c_end)($1); $$ = nullptr; }

    | T_RESET  { ACT(c_reset)($1); $$ = nullptr; }

    | T_RUN cccvvv  { ACT(c_run)($1, $2); $$ = nullptr; }

    | T_RESUME cccvvv  { ACT(c_resume)($1, $2); $$ = nullptr; }

    | T_RESTART cccvvv  { ACT(c_restart)($1, $2); $$ = nullptr; }

    | T_SUSPEND cccvvv  { ACT(c_suspend)($1, $2); $$ = nullptr; }

    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        { ext::release_tokens({$3, $5, $7, $9, $11, $13});
          ACT(c_button)($1, $2, $4, $6, $8, $10, $12, $14); $$ = nullptr; }

    | T_BRANCH cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(branch_head)($1, $2); } label_list ')'
        { free_node($7); ACT(branch_end)(); $$ = nullptr; }

    | T_ON cccvvv T_GOTO { free_node($3); ACT(branch_head)($1, $2); } label_list
        { ACT(branch_end)(); $$ = nullptr; }

    | T_ON cccvvv T_GOSUB { free_node($3); ACT(ongosub_head)($1, $2); } gosub_label_list
        { ACT(ongosub_end)($1, $2); $$ = nullptr; }

    | T_SLOTFILE T_CONST ',' T_STRING  { free_node($3); ACT(d_slotfile)($1, $2, $4); $$ = nullptr; }

    | T_FLOWCELL T_CONST ',' T_CONST  { free_node($3); ACT(d_pair)($1, "flowcell", $2, $4); $$ = nullptr; }

    | T_FLOWLINE T_CONST ',' T_CONST  { free_node($3); ACT(d_pair)($1, "flowline", $2, $4); $$ = nullptr; }

    | T_FLOWBREAK T_CONST ',' T_CONST  { free_node($3); ACT(d_pair)($1, "flowbreak", $2, $4); $$ = nullptr; }

    | T_FLOWBREAK  { ACT(d_flowbreak)($1); $$ = nullptr; }

    | T_ASMSTRING T_STRING  { ACT(d_text)($1, "\n#ASMSTRING ", $2); $$ = nullptr; }

    | T_TITLE T_STRING  { ACT(d_text)($1, "\n#TITLE ", $2); $$ = nullptr; }

    | T_SIMSPEED T_CONST  { ACT(d_number)($1, "simspeed", $2, ext::NO_LIMIT, nullptr); $$ = nullptr; }

    | T_SIMTASK T_CONST  { ACT(d_number)($1, "simtask", $2, ext::HIGHEST_TASK, "Task must be 0"); $$ = nullptr; }

    | T_TERMINAL T_CONST  { ACT(d_number)($1, "terminal", $2, ext::NO_LIMIT, nullptr); $$ = nullptr; }

    | T_TERMINAL T_OFF  { free_node($2); ACT(d_fixed)($1, "\n#FIRM 00 terminal 0"); $$ = nullptr; }

    | T_DEBUG  { ACT(c_debug)($1, nullptr); $$ = nullptr; }

    | T_DEBUG T_VAR  { ACT(c_debug)($1, $2); $$ = nullptr; }

    | T_SYMBOL T_VAR '=' cccvvv  { ACT(c_symbol_stmt)($1, $2, $3, $4); $$ = nullptr; }

    | T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv  { ACT(c_symbol_stmt_add)($1, $2, $3, $4, $5, $6); $$ = nullptr; }

    | T_EEPROM '(' data_list ')'  { ext::release_tokens({$2, $4}); ACT(eeprom_end)($1); $$ = nullptr; }

    | T_EEPROM T_CONST ',' '(' { ext::release_tokens({$3, $4}); ACT(eeprom_start)($2); } data_list ')'
        { ext::release_tokens({$1, $7}); $$ = nullptr; }

    | T_TABLE '(' table_list ')'  { ext::release_tokens({$2, $4}); ACT(table_end)($1); $$ = nullptr; }

    | T_TABLE T_CONST ',' '(' { ext::release_tokens({$3, $4}); ACT(table_start)($1, $2); } table_list ')'
        { ext::release_tokens({$1, $7}); $$ = nullptr; }
    ;

/* ---- Interrupts and pins ---- */

cmd
    : T_SETINT T_OFF  { ACT(c_setint_off)($1, $2); $$ = nullptr; }

    | T_SETINT cccvvv ',' cccvvv  { free_node($3); ACT(c_setint)($1, $2, $4, ext::PORT_C); $$ = nullptr; }

    | T_SETINT cccvvv ',' cccvvv ',' T_A
        { ext::release_tokens({$3, $5, $6}); ACT(c_setint)($1, $2, $4, ext::PORT_A); $$ = nullptr; }

    | T_SETINT cccvvv ',' cccvvv ',' T_B
        { ext::release_tokens({$3, $5, $6}); ACT(c_setint)($1, $2, $4, ext::PORT_B); $$ = nullptr; }

    | T_SETINT cccvvv ',' cccvvv ',' T_C
        { ext::release_tokens({$3, $5, $6}); ACT(c_setint)($1, $2, $4, ext::PORT_C); $$ = nullptr; }

    | T_SETINT cccvvv ',' cccvvv ',' T_D
        { ext::release_tokens({$3, $5, $6}); ACT(c_setint)($1, $2, $4, ext::PORT_D); $$ = nullptr; }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4}); ACT(c_setint)($1, $3, $5, ext::PORT_C); $$ = nullptr; }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_A
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint)($1, $3, $5, ext::PORT_A); $$ = nullptr; }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_B
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint)($1, $3, $5, ext::PORT_B); $$ = nullptr; }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_C
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint)($1, $3, $5, ext::PORT_C); $$ = nullptr; }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_D
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint)($1, $3, $5, ext::PORT_D); $$ = nullptr; }

    | T_SETINT T_NOT cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4}); ACT(c_setint_not)($1, $3, $5, ext::PORT_C); $$ = nullptr; }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_A
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_not)($1, $3, $5, ext::PORT_A); $$ = nullptr; }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_B
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_not)($1, $3, $5, ext::PORT_B); $$ = nullptr; }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_C
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_not)($1, $3, $5, ext::PORT_C); $$ = nullptr; }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_D
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_not)($1, $3, $5, ext::PORT_D); $$ = nullptr; }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4}); ACT(c_setint_or)($1, $3, $5, ext::PORT_C); $$ = nullptr; }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_A
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_or)($1, $3, $5, ext::PORT_A); $$ = nullptr; }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_B
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_or)($1, $3, $5, ext::PORT_B); $$ = nullptr; }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_C
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_or)($1, $3, $5, ext::PORT_C); $$ = nullptr; }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_D
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_setint_or)($1, $3, $5, ext::PORT_D); $$ = nullptr; }

    | T_SETINTFLAGS T_OFF  { ACT(c_setintflags_off)($1, $2); $$ = nullptr; }

    | T_SETINTFLAGS cccvvv ',' cccvvv  { free_node($3); ACT(c_setintflags)($1, $2, $4); $$ = nullptr; }

    | T_SETINTFLAGS T_LOG_AND cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4}); ACT(c_setintflags)($1, $3, $5); $$ = nullptr; }

    | T_SETINTFLAGS T_NOT cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4}); ACT(c_setintflags_not)($1, $3, $5); $$ = nullptr; }

    | T_SETINTFLAGS T_LOG_OR cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4}); ACT(c_setintflags_or)($1, $3, $5); $$ = nullptr; }

    | T_HIGH cccvvv { ACT(c_high)($1, $2); } high_list  { $$ = nullptr; }

    | T_HIGH T_PORTB cccvvv { free_node($2); ACT(c_high_portb)($1, $3); } high_list  { $$ = nullptr; }

    | T_HIGH T_PORTC cccvvv { free_node($2); ACT(c_high_portc)($1, $3); } high_list  { $$ = nullptr; }

    | T_SWITCH T_ON cccvvv { free_node($2); ACT(c_switch_on)($1, $3); } high_list  { $$ = nullptr; }

    | T_SWITCH T_OFF cccvvv { free_node($2); ACT(c_switch_off)($1, $3); } high_list  { $$ = nullptr; }

    | T_LOW cccvvv { ACT(c_low)($1, $2); } high_list  { $$ = nullptr; }

    | T_LOW T_PORTB cccvvv { free_node($2); ACT(c_low_portb)($1, $3); } high_list  { $$ = nullptr; }

    | T_LOW T_PORTC cccvvv { free_node($2); ACT(c_low_portc)($1, $3); } high_list  { $$ = nullptr; }

    | T_INPUT cccvvv { ACT(c_input)($1, $2); } high_list  { $$ = nullptr; }

    | T_OUTPUT cccvvv { ACT(c_output)($1, $2); } high_list  { $$ = nullptr; }

    | T_TOGGLE cccvvv { ACT(c_toggle)($1, $2); } high_list  { $$ = nullptr; }

    | T_REVERSE cccvvv { ACT(c_reverse)($1, $2); } high_list  { $$ = nullptr; }
    ;

high_list
    : %empty  { $$ = nullptr; }
    | ',' cccvvv { ACT(pin_list_item)($1, $2); } high_list  { $$ = nullptr; }
    ;

cmd
    : T_FORWARD T_A  { free_node($2); ACT(c_forward_a)($1); $$ = nullptr; }

    | T_BACKWARD T_A  { free_node($2); ACT(c_backward_a)($1); $$ = nullptr; }

    | T_HALT T_A  { free_node($2); ACT(c_halt_a)($1); $$ = nullptr; }

    | T_FORWARD T_B  { free_node($2); ACT(c_forward_b)($1); $$ = nullptr; }

    | T_BACKWARD T_B  { free_node($2); ACT(c_backward_b)($1); $$ = nullptr; }

    | T_HALT T_B  { free_node($2); ACT(c_halt_b)($1); $$ = nullptr; }

    | T_FORWARD T_C  { free_node($2); ACT(c_forward_c)($1); $$ = nullptr; }

    | T_BACKWARD T_C  { free_node($2); ACT(c_backward_c)($1); $$ = nullptr; }

    | T_HALT T_C  { free_node($2); ACT(c_halt_c)($1); $$ = nullptr; }

    | T_FORWARD T_D  { free_node($2); ACT(c_forward_d)($1); $$ = nullptr; }

    | T_BACKWARD T_D  { free_node($2); ACT(c_backward_d)($1); $$ = nullptr; }

    | T_HALT T_D  { free_node($2); ACT(c_halt_d)($1); $$ = nullptr; }
    ;

/* ---- Conditions and if blocks ---- */

cmd
    : T_IF { ACT(if_head)($1); } log_list  { $$ = nullptr; }

    | T_IF T_PORTC { free_node($2); ACT(if_port_head)($1, "portc"); } log_list  { $$ = nullptr; }

    | T_IF T_PORTA { free_node($2); ACT(if_port_head)($1, "porta"); } log_list  { $$ = nullptr; }
    ;

log_list
    : log_expr T_THEN  { ACT(if_then_block)($1, $2); $$ = nullptr; }
    | log_expr T_THEN T_EXIT  { free_node($3); ACT(if_then_exit)($1, $2); $$ = nullptr; }
    | log_expr T_THEN label  { ACT(if_then_goto)($1, $2, $3); $$ = nullptr; }
    | log_expr T_THEN T_GOTO label  { free_node($3); ACT(if_then_goto)($1, $2, $4); $$ = nullptr; }
    | log_expr T_THEN T_GOSUB label  { free_node($3); ACT(if_then_gosub)($1, $2, $4); $$ = nullptr; }
    | log_expr T_LOG_AND { ACT(if_andor)($1, $2, ext::CONNECT_AND); } log_list  { $$ = nullptr; }
    | log_expr T_LOG_OR { ACT(if_andor)($1, $2, ext::CONNECT_OR); } log_list  { $$ = nullptr; }
    ;

cmd
    : T_ELSEIF { ACT(elseif_head)($1, false); } log_list_else  { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSE T_IF { free_node($2); ACT(elseif_head)($1, true); } log_list_else
        { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSEIF T_PORTA { free_node($2); ACT(elseif_port_head)($1, false, "porta"); } log_list_else
        { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSE T_IF T_PORTA { ext::release_tokens({$2, $3}); ACT(elseif_port_head)($1, true, "porta"); } log_list_else
        { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSEIF T_PORTC { free_node($2); ACT(elseif_port_head)($1, false, "portc"); } log_list_else
        { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSE T_IF T_PORTC { ext::release_tokens({$2, $3}); ACT(elseif_port_head)($1, true, "portc"); } log_list_else
        { ACT(elseif_end)(); $$ = nullptr; }
    ;

log_list_else
    : not_log_expr T_THEN  { ACT(elseif_then)($1, $2); $$ = nullptr; }
    | not_log_expr T_LOG_OR { ACT(elseif_andor)($1, $2, ext::CONNECT_OR); } log_list_else  { $$ = nullptr; }
    | not_log_expr T_LOG_AND { ACT(elseif_andor)($1, $2, ext::CONNECT_AND); } log_list_else  { $$ = nullptr; }
    ;

cmd
    : T_ELSE  { ACT(c_else)($1); $$ = nullptr; }

    | T_ENDIF  { ACT(c_endif)($1, false); $$ = nullptr; }

    | T_END T_IF  { free_node($2); ACT(c_endif)($1, true); $$ = nullptr; }
    ;

log_expr
    : T_VAR log_operator cccvvv  { $$ = ACT(compare)($1, $2, $3); }
    | T_VAR log_operator T_ON  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, ext::ON_VALUE)); }
    | T_VAR log_operator T_OFF  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, ext::OFF_VALUE)); }
    | T_VAR T_BIT cccvvv T_SET  { $$ = ACT(compare_bit)($1, $2, $3, $4, ext::BIT_SET, false); }
    | T_VAR T_BIT cccvvv T_CLEAR  { $$ = ACT(compare_bit)($1, $2, $3, $4, ext::BIT_CLEAR, false); }
    ;

not_log_expr
    : T_VAR not_log_operator cccvvv  { $$ = ACT(compare)($1, $2, $3); }
    | T_VAR not_log_operator T_ON  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, ext::ON_VALUE)); }
    | T_VAR not_log_operator T_OFF  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, ext::OFF_VALUE)); }
    | T_VAR T_BIT cccvvv T_SET  { $$ = ACT(compare_bit)($1, $2, $3, $4, ext::BIT_SET, true); }
    | T_VAR T_BIT cccvvv T_CLEAR  { $$ = ACT(compare_bit)($1, $2, $3, $4, ext::BIT_CLEAR, true); }
    ;

log_operator
    : T_LOG_L  { $1->tok = ext::CMP_LT; }
    | T_LOG_G  { $1->tok = ext::CMP_GT; }
    | T_LOG_NE  { $1->tok = ext::CMP_NE; }
    | '='  { $1->tok = ext::CMP_EQ; }
    | T_LOG_LE  { $1->tok = ext::CMP_LE; }
    | T_LOG_GE  { $1->tok = ext::CMP_GE; }
    ;

not_log_operator
    : T_LOG_L  { $1->tok = ext::negated(ext::CMP_LT); }
    | T_LOG_G  { $1->tok = ext::negated(ext::CMP_GT); }
    | T_LOG_NE  { $1->tok = ext::negated(ext::CMP_NE); }
    | '='  { $1->tok = ext::negated(ext::CMP_EQ); }
    | T_LOG_LE  { $1->tok = ext::negated(ext::CMP_LE); }
    | T_LOG_GE  { $1->tok = ext::negated(ext::CMP_GE); }
    ;

/* ---- Timing, analogue, set-up and system statements ---- */

cmd
    : T_PAUSE cccvvv  { ACT(c_pause)($1, $2); $$ = nullptr; }

    | T_PAUSEU cccvvv  { ACT(c_pauseus)($1, $2); $$ = nullptr; }

    | T_WAIT T_CONST  { ACT(c_wait)($1, $2); $$ = nullptr; }

    | T_NAP cccvvv  { ACT(c_nap)($1, $2); $$ = nullptr; }

    | T_SLEEP cccvvv  { ACT(c_sleep)($1, $2); $$ = nullptr; }

    | T_HIBERNATE cccvvv  { ACT(c_hibernate)($1, $2); $$ = nullptr; }

    | T_DOZE cccvvv  { ACT(c_doze)($1, $2); $$ = nullptr; }

    | T_SETFREQ cccvvv  { ACT(c_setfreq)($1, $2); $$ = nullptr; }

    | T_CALIBFREQ cccvvv  { ACT(c_calibfreq)($1, $2); $$ = nullptr; }

    | T_CALIBFREQ '-' cccvvv  { free_node($2); ACT(c_calibfreq_minus)($1, $3); $$ = nullptr; }

    | T_ENABLETIME  { ACT(c_enabletime)($1); $$ = nullptr; }

    | T_DISABLETIME  { ACT(c_disabletime)($1); $$ = nullptr; }

    | T_POT cccvvv ',' cccvvv ',' T_VAR  { ext::release_tokens({$3, $5}); ACT(c_pot)($1, $2, $4, $6); $$ = nullptr; }

    | T_READADC cccvvv ',' T_VAR  { free_node($3); ACT(c_readadc)($1, $2, $4); $$ = nullptr; }

    | T_READADC10 cccvvv ',' T_VAR  { free_node($3); ACT(c_readadc10)($1, $2, $4); $$ = nullptr; }

    | T_CALIBADC T_VAR  { ACT(c_calibadc)($1, $2); $$ = nullptr; }

    | T_CALIBADC10 T_VAR  { ACT(c_calibadc10)($1, $2); $$ = nullptr; }

    | T_READDAC T_VAR  { ACT(c_readdac)($1, $2); $$ = nullptr; }

    | T_READDAC10 T_VAR  { ACT(c_readdac10)($1, $2); $$ = nullptr; }

    | T_TOUCH cccvvv ',' T_VAR  { free_node($3); ACT(c_touch)($1, $2, $4); $$ = nullptr; }

    | T_TOUCH '[' cccvvv ']' ',' cccvvv ',' T_VAR
        { ext::release_tokens({$2, $4, $5, $7}); ACT(c_touch_config)($1, $3, $6, $8); $$ = nullptr; }

    | T_TOUCH cccvvv ',' T_VAR '-' T_CONST
        { ext::release_tokens({$3, $5}); ACT(c_touch_offset)($1, $2, $4, $6); $$ = nullptr; }

    | T_TOUCH16 cccvvv ',' T_VAR  { free_node($3); ACT(c_touch16)($1, $2, $4); $$ = nullptr; }

    | T_TOUCH16 '[' cccvvv ']' ',' cccvvv ',' T_VAR
        { ext::release_tokens({$2, $4, $5, $7}); ACT(c_touch16_config)($1, $3, $6, $8); $$ = nullptr; }

    | T_ADCCONFIG cccvvv  { ACT(c_adcconfig)($1, $2); $$ = nullptr; }

    | T_FVRSETUP cccvvv  { ACT(c_fvrsetup)($1, $2); $$ = nullptr; }

    | T_FVRSETUP T_OFF  { free_node($2); ACT(c_fvrsetup_off)($1); $$ = nullptr; }

    | T_DACLEVEL cccvvv  { ACT(c_daclevel)($1, $2); $$ = nullptr; }

    | T_DACSETUP cccvvv  { ACT(c_dacsetup)($1, $2); $$ = nullptr; }

    | T_DACSETUP T_OFF  { free_node($2); ACT(c_dacsetup_off)($1); $$ = nullptr; }

    | T_SRLATCH cccvvv ',' cccvvv  { free_node($3); ACT(c_srlatch)($1, $2, $4); $$ = nullptr; }

    | T_SRLATCH T_OFF  { free_node($2); ACT(c_srlatch_off)($1); $$ = nullptr; }

    | T_PULLUP cccvvv  { ACT(c_pullup)($1, $2); $$ = nullptr; }

    | T_PULLUP cccvvv ',' T_A  { ext::release_tokens({$3, $4}); ACT(c_pullup_a)($1, $2); $$ = nullptr; }

    | T_PULLUP cccvvv ',' T_B  { ext::release_tokens({$3, $4}); ACT(c_pullup_b)($1, $2); $$ = nullptr; }

    | T_PULLUP cccvvv ',' T_C  { ext::release_tokens({$3, $4}); ACT(c_pullup_c)($1, $2); $$ = nullptr; }

    | T_PULLUP cccvvv ',' T_D  { ext::release_tokens({$3, $4}); ACT(c_pullup_d)($1, $2); $$ = nullptr; }

    | T_PULLUP T_ON  { free_node($2); ACT(c_pullup_on)($1); $$ = nullptr; }

    | T_PULLUP T_OFF  { free_node($2); ACT(c_pullup_off)($1); $$ = nullptr; }

    | T_BOOTI2C cccvvv  { ACT(c_booti2c)($1, $2); $$ = nullptr; }

    | T_HINTSETUP cccvvv  { ACT(c_hintsetup)($1, $2); $$ = nullptr; }

    | T_TMR3SETUP cccvvv  { ACT(c_tmr3setup)($1, $2); $$ = nullptr; }

    | T_READREVISION T_VAR  { ACT(c_readrevision)($1, $2); $$ = nullptr; }

    | T_READFIRMWARE T_VAR  { ACT(c_readfirmware)($1, $2); $$ = nullptr; }

    | T_READSILICON T_VAR  { ACT(c_readsilicon)($1, $2); $$ = nullptr; }

    | T_COMPSETUP cccvvv ',' cccvvv  { free_node($3); ACT(c_compsetup)($1, $2, $4); $$ = nullptr; }

    | T_RECONNECT  { ACT(c_reconnect)($1); $$ = nullptr; }

    | T_DISCONNECT  { ACT(c_disconnect)($1); $$ = nullptr; }

    | T_DISABLEBOD  { ACT(c_disablebod)($1); $$ = nullptr; }

    | T_ENABLEBOD  { ACT(c_enablebod)($1); $$ = nullptr; }

    | T_SRSET  { ACT(c_srset)($1); $$ = nullptr; }

    | T_SRRESET  { ACT(c_srreset)($1); $$ = nullptr; }

    | T_READOUTPUTS T_VAR  { ACT(c_readoutputs)($1, $2); $$ = nullptr; }

    | T_READPORTC T_VAR  { ACT(c_readportc)($1, $2); $$ = nullptr; }

    | T_SETUPTIMER cccvvv  { ACT(c_settimer)($1, $2); $$ = nullptr; }

    | T_SETUPTIMER T_COUNT cccvvv  { free_node($2); ACT(c_settimer_count)($1, $3); $$ = nullptr; }

    | T_SETUPTIMER T_OFF  { free_node($2); ACT(c_settimer_off)($1); $$ = nullptr; }

    | T_SETUPSERIAL cccvvv ',' cccvvv  { free_node($3); ACT(c_hsersetup)($1, $2, $4); $$ = nullptr; }

    | T_SETUPSERIAL T_OFF  { free_node($2); ACT(c_hsersetup_off)($1); $$ = nullptr; }

    | T_SETUPSPI cccvvv ',' cccvvv  { free_node($3); ACT(c_hspisetup)($1, $2, $4); $$ = nullptr; }

    | T_SETUPSPI T_OFF  { free_node($2); ACT(c_hspisetup_off)($1); $$ = nullptr; }

    | T_SETUPI2C T_OFF  { free_node($2); ACT(c_hi2csetup_off)($1); $$ = nullptr; }

    | T_SETUPI2C T_I2CFAMILY ',' cccvvv
        { ext::release_tokens({$2, $3}); ACT(c_hi2csetup_slave)($1, $4); $$ = nullptr; }

    | T_SETUPI2C T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7}); ACT(c_hi2csetup_master)($1, $4, $6, $8); $$ = nullptr; }

    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$3, $5}); ACT(c_i2cslave)($1, $2, $4, $6); $$ = nullptr; }

    | T_SERVO cccvvv ',' cccvvv  { free_node($3); ACT(c_servo)($1, $2, $4); $$ = nullptr; }

    | T_SERVO cccvvv ',' T_OFF  { ext::release_tokens({$3, $4}); ACT(c_servo_off)($1, $2); $$ = nullptr; }

    | T_SERVO '[' cccvvv ']' ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4, $5, $7}); ACT(c_servo_preload)($1, $3, $6, $8); $$ = nullptr; }

    | T_SERVOPOS cccvvv ',' cccvvv  { free_node($3); ACT(c_servopos)($1, $2, $4); $$ = nullptr; }

    | T_SERVOPOS cccvvv ',' T_OFF  { ext::release_tokens({$3, $4}); ACT(c_servopos_off)($1, $2); $$ = nullptr; }

    | T_RESETOWCLK cccvvv  { ACT(c_resetowclk)($1, $2); $$ = nullptr; }

    | T_READOWCLK cccvvv  { ACT(c_readowclk)($1, $2); $$ = nullptr; }

    | T_READOWSN cccvvv  { ACT(c_readowsn)($1, $2); $$ = nullptr; }
    ;

/* ---- Memory access and stacks ---- */

cmd
    : T_PEEK cccvvv ',' T_VAR { free_node($3); ACT(peek_head)($1, $2, $4, false); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_PEEK cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(peek_head)($1, $2, $5, true); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_PEEKSFR cccvvv ',' T_VAR { free_node($3); ACT(peeksfr_head)($1, $2, $4, false); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_PEEKSFR cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(peeksfr_head)($1, $2, $5, true); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_GET cccvvv ',' T_VAR { free_node($3); ACT(get_head)($1, $2, $4, false); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_GET cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(get_head)($1, $2, $5, true); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_READ cccvvv ',' T_VAR { free_node($3); ACT(read_head)($1, $2, $4, false); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_READ cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(read_head)($1, $2, $5, true); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_READTABLE cccvvv ',' T_VAR { free_node($3); ACT(readtable_head)($1, $2, $4, false); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_READTABLE cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(readtable_head)($1, $2, $5, true); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_POKE cccvvv ',' cccvvv { free_node($3); ACT(poke_head)($1, $2, $4, false); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_POKE cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(poke_head)($1, $2, $5, true); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_POKESFR cccvvv ',' cccvvv { free_node($3); ACT(pokesfr_head)($1, $2, $4, false); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_POKESFR cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(pokesfr_head)($1, $2, $5, true); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_PUT cccvvv ',' cccvvv { free_node($3); ACT(put_head)($1, $2, $4, false); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_PUT cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(put_head)($1, $2, $5, true); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_WRITE cccvvv ',' cccvvv { free_node($3); ACT(write_head)($1, $2, $4, false); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }

    | T_WRITE cccvvv ',' T_WORD T_VAR { ext::release_tokens({$3, $4}); ACT(write_head)($1, $2, $5, true); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }
    ;

read_list
    : %empty  { $$ = nullptr; }
    | ',' T_VAR { free_node($1); ACT(read_item)($2); } read_list  { ACT(memory_list_end)(); $$ = nullptr; }
    | ',' T_WORD T_VAR { ext::release_tokens({$1, $2}); ACT(read_word_item)($3); } read_list
        { ACT(memory_list_end)(); $$ = nullptr; }
    ;

write_list
    : %empty  { $$ = nullptr; }
    | ',' cccvvv { free_node($1); ACT(write_item)($2); } write_list  { ACT(memory_list_end)(); $$ = nullptr; }
    | ',' T_WORD T_VAR { ext::release_tokens({$1, $2}); ACT(write_word_item)($3); } write_list
        { ACT(memory_list_end)(); $$ = nullptr; }
    ;

cmd
    : T_PUSH { ACT(push_head)($1); } i2c_list  { ACT(i2c_list_end)(); $$ = nullptr; }

    | T_POP { ACT(pop_head)($1); } i2cin_list  { ACT(i2c_list_end)(); $$ = nullptr; }

    | T_PUSHVAR  { ACT(c_pushram)($1); $$ = nullptr; }

    | T_PUSHVAR T_CLEAR  { free_node($2); ACT(c_pushram_clr)($1); $$ = nullptr; }

    | T_PUSHVAR_CLR  { ACT(c_pushram_clr)($1); $$ = nullptr; }

    | T_PUSHVAR_POP  { ACT(c_pushram_pop)($1); $$ = nullptr; }

    | T_PUSHVAR_CLR_POP  { ACT(c_pushram_clr_pop)($1); $$ = nullptr; }

    | T_POPVAR  { ACT(c_popram)($1); $$ = nullptr; }

    | T_TABLECOPY cccvvv ',' cccvvv  { free_node($3); ACT(c_tablecopy)($1, $2, $4); $$ = nullptr; }

    | T_READMEM cccvvv ',' T_VAR  { free_node($3); ACT(c_readmem)($1, $2, $4); $$ = nullptr; }

    | T_WRITEMEM cccvvv ',' cccvvv  { free_node($3); ACT(c_writemem)($1, $2, $4); $$ = nullptr; }

    | T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR
        { ext::release_tokens({$3, $5}); ACT(c_readinternaltemp)($1, $2, $4, $6, false); $$ = nullptr; }

    | T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR
        { ext::release_tokens({$3, $4, $6}); ACT(c_readinternaltemp)($1, $2, $5, $7, true); $$ = nullptr; }

    | T_INPUTTYPE cccvvv  { ACT(c_inputtype)($1, $2); $$ = nullptr; }
    ;

/* ---- Pulses, PWM and sound ---- */

cmd
    : T_PULSIN cccvvv ',' cccvvv ',' T_VAR  { ext::release_tokens({$3, $5}); ACT(c_pulsin)($1, $2, $4, $6); $$ = nullptr; }

    | T_COUNT cccvvv ',' cccvvv ',' T_VAR  { ext::release_tokens({$3, $5}); ACT(c_count)($1, $2, $4, $6); $$ = nullptr; }

    | T_PULSOUT cccvvv ',' cccvvv  { free_node($3); ACT(c_pulsout)($1, $2, $4); $$ = nullptr; }

    | T_PWM cccvvv ',' cccvvv ',' cccvvv  { ext::release_tokens({$3, $5}); ACT(c_pwm)($1, $2, $4, $6); $$ = nullptr; }

    | T_READTEMP cccvvv ',' T_VAR  { free_node($3); ACT(c_readtemp)($1, $2, $4); $$ = nullptr; }

    | T_READTEMP12 cccvvv ',' T_VAR  { free_node($3); ACT(c_readtemp12)($1, $2, $4); $$ = nullptr; }

    | T_RANDOM T_VAR  { ACT(c_random)($1, $2); $$ = nullptr; }

    | T_PWMOUT cccvvv ',' T_OFF  { ext::release_tokens({$3, $4}); ACT(c_pwmout_off)($1, $2); $$ = nullptr; }

    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$3, $5}); ACT(c_pwmout)($1, $2, $4, $6, ext::PWM_DIV_NONE); $$ = nullptr; }

    | T_PWMOUT T_PWMDIV4 ',' T_CONST
        { ext::release_tokens({$2, $3}); ACT(c_pwmout_divider)($1, $4, ext::PWM_DIV_4); $$ = nullptr; }

    | T_PWMOUT T_PWMDIV16 ',' T_CONST
        { ext::release_tokens({$2, $3}); ACT(c_pwmout_divider)($1, $4, ext::PWM_DIV_16); $$ = nullptr; }

    | T_PWMOUT T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7}); ACT(c_pwmout)($1, $4, $6, $8, ext::PWM_DIV_4); $$ = nullptr; }

    | T_PWMOUT T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7}); ACT(c_pwmout)($1, $4, $6, $8, ext::PWM_DIV_16); $$ = nullptr; }

    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$3, $5, $7, $9});
          ACT(c_hpwm)($1, $2, $4, $6, $8, $10, ext::PWM_DIV_NONE); $$ = nullptr; }

    | T_HPWM T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7, $9, $11});
          ACT(c_hpwm)($1, $4, $6, $8, $10, $12, ext::PWM_DIV_4); $$ = nullptr; }

    | T_HPWM T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7, $9, $11});
          ACT(c_hpwm)($1, $4, $6, $8, $10, $12, ext::PWM_DIV_16); $$ = nullptr; }

    | T_HPWM T_OFF  { free_node($2); ACT(c_hpwm_off)($1); $$ = nullptr; }

    | T_HPWMDUTY cccvvv  { ACT(c_hpwmduty)($1, $2); $$ = nullptr; }

    | T_PWMDUTY T_CONST ',' cccvvv  { free_node($3); ACT(c_pwmduty)($1, $2, $4); $$ = nullptr; }

    | T_ULTRA cccvvv ',' cccvvv ',' T_VAR  { ext::release_tokens({$3, $5}); ACT(c_ultra)($1, $2, $4, $6); $$ = nullptr; }

    | T_ULTRA cccvvv ',' T_VAR  { free_node($3); ACT(c_ultra_single)($1, $2, $4); $$ = nullptr; }

    | T_PLAY cccvvv ',' cccvvv  { free_node($3); ACT(c_play)($1, $2, $4); $$ = nullptr; }

    | T_TUNE cccvvv ',' cccvvv ',' '(' { ext::release_tokens({$3, $5, $6}); ACT(tune_head)($1, $2, $4); } i2c_list ')'
        { free_node($9); ACT(tune_end)(); $$ = nullptr; }

    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4, $6}); ACT(c_pwmout_portc)($1, $3, $5, $7); $$ = nullptr; }

    | T_PWMOUT T_PWMDIV64 ',' T_CONST
        { ext::release_tokens({$2, $3}); ACT(c_pwmout_divider)($1, $4, ext::PWM_DIV_64); $$ = nullptr; }

    | T_PWMOUT T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7}); ACT(c_pwmout)($1, $4, $6, $8, ext::PWM_DIV_64); $$ = nullptr; }

    | T_HPWM T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $3, $5, $7, $9, $11});
          ACT(c_hpwm)($1, $4, $6, $8, $10, $12, ext::PWM_DIV_64); $$ = nullptr; }
    ;

/* ---- Serial, one-wire and radio ---- */

cmd
    : T_SERIN cccvvv ',' cccvvv ',' { ext::release_tokens({$3, $5}); ACT(serin_vars_head)($1, $2, $4, nullptr, nullptr); }
      serv_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv
      { ext::release_tokens({$3, $5, $6}); ACT(serin_quals_head)($1, $2, $4, nullptr, nullptr, $7); }
      serq_list ')' { free_node($10); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING
      { ext::release_tokens({$3, $5, $6}); ACT(serin_quals_head)($1, $2, $4, nullptr, nullptr, $7); }
      serq3_list ')' { free_node($10); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ','
      { ext::release_tokens({$2, $4, $6, $7, $9, $11}); ACT(serin_vars_head)($1, $8, $10, $3, $5); }
      serv_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv
      { ext::release_tokens({$2, $4, $6, $7, $9, $11, $12}); ACT(serin_quals_head)($1, $8, $10, $3, $5, $13); }
      serq_list ')' { free_node($16); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' T_STRING
      { ext::release_tokens({$2, $4, $6, $7, $9, $11, $12}); ACT(serin_quals_head)($1, $8, $10, $3, $5, $13); }
      serq3_list ')' { free_node($16); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ','
      { ext::release_tokens({$2, $4, $5, $7, $9}); ACT(serin_vars_head)($1, $6, $8, $3, nullptr); }
      serv_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv
      { ext::release_tokens({$2, $4, $5, $7, $9, $10}); ACT(serin_quals_head)($1, $6, $8, $3, nullptr, $11); }
      serq_list ')' { free_node($14); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' T_STRING
      { ext::release_tokens({$2, $4, $5, $7, $9, $10}); ACT(serin_quals_head)($1, $6, $8, $3, nullptr, $11); }
      serq3_list ')' { free_node($14); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV { ACT(serin_vars_head)($1, nullptr, nullptr, nullptr, nullptr); } serv_list
        { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '(' cccvvv { free_node($2); ACT(serin_quals_head)($1, nullptr, nullptr, nullptr, nullptr, $3); }
      serq_list ')' { free_node($6); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '(' T_STRING { free_node($2); ACT(serin_quals_head)($1, nullptr, nullptr, nullptr, nullptr, $3); }
      serq3_list ')' { free_node($6); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '[' cccvvv ',' label ']' ','
      { ext::release_tokens({$2, $4, $6, $7}); ACT(serin_vars_head)($1, nullptr, nullptr, $3, $5); }
      serv_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '[' cccvvv ',' label ']' ',' '(' cccvvv
      { ext::release_tokens({$2, $4, $6, $7, $8}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, $5, $9); }
      serq_list ')' { free_node($12); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '[' cccvvv ',' label ']' ',' '(' T_STRING
      { ext::release_tokens({$2, $4, $6, $7, $8}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, $5, $9); }
      serq3_list ')' { free_node($12); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '[' cccvvv ']' ','
      { ext::release_tokens({$2, $4, $5}); ACT(serin_vars_head)($1, nullptr, nullptr, $3, nullptr); }
      serv_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '[' cccvvv ']' ',' '(' cccvvv
      { ext::release_tokens({$2, $4, $5, $6}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, nullptr, $7); }
      serq_list ')' { free_node($10); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_SERRCV '[' cccvvv ']' ',' '(' T_STRING
      { ext::release_tokens({$2, $4, $5, $6}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, nullptr, $7); }
      serq3_list ')' { free_node($10); ACT(serin_quals_close)(); } serv2_list  { ACT(serin_end)(); $$ = nullptr; }

    | T_HSERIN cccvvv ',' cccvvv
        { free_node($3); ACT(c_hserin)($1, nullptr, nullptr, $2, $4, nullptr); $$ = nullptr; }

    | T_HSERIN cccvvv ',' cccvvv ',' '(' cccvvv ')'
        { ext::release_tokens({$3, $5, $6, $8}); ACT(c_hserin)($1, nullptr, nullptr, $2, $4, $7); $$ = nullptr; }

    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4, $6, $7, $9}); ACT(c_hserin)($1, $3, $5, $8, $10, nullptr); $$ = nullptr; }

    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
        { ext::release_tokens({$2, $4, $6, $7, $9, $11, $12, $14});
          ACT(c_hserin)($1, $3, $5, $8, $10, $13); $$ = nullptr; }

    | T_HSERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv
        { ext::release_tokens({$2, $4, $5, $7}); ACT(c_hserin)($1, $3, nullptr, $6, $8, nullptr); $$ = nullptr; }

    | T_HSERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
        { ext::release_tokens({$2, $4, $5, $7, $9, $10, $12});
          ACT(c_hserin)($1, $3, nullptr, $6, $8, $11); $$ = nullptr; }

    | T_SEROUT cccvvv ',' cccvvv ',' '(' { ext::release_tokens({$3, $5, $6}); ACT(serout_head)($1, $2, $4); }
      ser_list ')'  { free_node($9); ACT(ser_end)(); $$ = nullptr; }

    | T_SERTXD '(' { free_node($2); ACT(sertxd_head)($1); } ser_list ')'  { free_node($5); ACT(ser_end)(); $$ = nullptr; }

    | T_HSEROUT cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(hserout_head)($1, $2); } ser_list ')'
        { free_node($7); ACT(ser_end)(); $$ = nullptr; }

    | T_OWIN cccvvv ',' cccvvv ',' '(' { ext::release_tokens({$3, $5, $6}); ACT(owin_head)($1, $2, $4); }
      i2cin_list ')'  { free_node($9); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_OWOUT cccvvv ',' cccvvv ',' '(' { ext::release_tokens({$3, $5, $6}); ACT(owout_head)($1, $2, $4); }
      i2c_list ')'  { free_node($9); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' '('
      { ext::release_tokens({$3, $5, $7, $8}); ACT(uniin_head)($1, $2, $4, $6, nullptr, nullptr); }
      i2cin_list ')'  { free_node($11); ACT(uniin_end)(); $$ = nullptr; }

    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
      { ext::release_tokens({$3, $5, $7, $9, $11, $12}); ACT(uniin_head)($1, $2, $4, $6, $8, $10); }
      i2cin_list ')'  { free_node($15); ACT(uniin_end)(); $$ = nullptr; }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv  { ext::release_tokens({$3, $5}); ACT(c_uniout)($1, $2, $4, $6); $$ = nullptr; }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' '('
      { ext::release_tokens({$3, $5, $7, $8}); ACT(uniout_head)($1, $2, $4, $6, nullptr, nullptr); }
      i2c_list ')'  { free_node($11); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
      { ext::release_tokens({$3, $5, $7, $9, $11, $12}); ACT(uniout_head)($1, $2, $4, $6, $8, $10); }
      i2c_list ')'  { free_node($15); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_RFOUT cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(rfout_head)($1, $2); } rfout_list ')'
        { free_node($7); ACT(rfout_end)(); $$ = nullptr; }

    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { node *const vars[] = {$4, $6, $8, $10, $12, $14, $16, $18};
          ext::release_tokens({$3, $5, $7, $9, $11, $13, $15, $17});
          ACT(c_rfin)($1, $2, vars); $$ = nullptr; }
    ;

rfout_list
    : rfout_expr
    | rfout_list { /* radio data bytes have no separator */ } ',' rfout_expr  { free_node($3); }
    ;

rfout_expr
    : cccvvv  { ACT(rfout_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(rfout_item)($1); $$ = nullptr; }
    ;

ser_list
    : ser_expr
    | ser_list { ACT(ser_separator)(); } ',' ser_expr  { free_node($3); }
    ;

ser_expr
    : cccvvv  { ACT(ser_item)($1, false); $$ = nullptr; }
    | '#' cccvvv  { free_node($1); ACT(ser_item)($2, true); $$ = nullptr; }
    | T_STRING  { ACT(ser_item)($1, false); $$ = nullptr; }
    ;

i2c_list
    : i2c_expr
    | i2c_list { ACT(i2c_separator)(); } ',' i2c_expr  { free_node($3); }
    ;

i2c_expr
    : cccvvv  { ACT(i2c_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(i2c_item)($1); $$ = nullptr; }
    ;

i2cin_list
    : i2cin_expr
    | i2cin_list { ACT(i2c_separator)(); } ',' i2cin_expr  { free_node($3); }
    ;

i2cin_expr
    : T_VAR  { ACT(i2cin_item)($1); $$ = nullptr; }
    ;

serv2_list
    : %empty  { $$ = nullptr; }
    | ',' { free_node($1); ACT(serin_vars_after_quals)(); } serv_list  { $$ = nullptr; }
    ;

serv_list
    : serv_expr
    | serv_list { ACT(serin_var_separator)(); } ',' serv_expr  { free_node($3); }
    ;

serv_expr
    : T_VAR  { ACT(serin_var)($1, false); $$ = nullptr; }
    | '#' T_VAR  { free_node($1); ACT(serin_var)($2, true); $$ = nullptr; }
    ;

serq_list
    : %empty  { ACT(serin_quals_patch)(); $$ = nullptr; }
    | ',' { free_node($1); ACT(serin_quals_patch)(); } serq2_list  { $$ = nullptr; }
    ;

serq3_list
    : %empty  { $$ = nullptr; }
    | ',' { free_node($1); } serq2_list  { $$ = nullptr; }
    ;

serq2_list
    : serq_expr
    | serq2_list ',' serq_expr  { free_node($2); }
    ;

serq_expr
    : cccvvv  { ACT(serin_qualifier)($1); $$ = nullptr; }
    | T_STRING  { ACT(serin_qualifier)($1); $$ = nullptr; }
    ;

/* ---- Assignments, arithmetic, bit operations and swap ---- */

assign
    : T_VAR '=' cccvvv  { ACT(assign_copy)(nullptr, $1, $2, $3); $$ = nullptr; }

    | T_LET T_VAR '=' cccvvv  { ACT(assign_copy)($1, $2, $3, $4); $$ = nullptr; }

    | T_VAR '=' '-' cccvvv  { free_node($3); ACT(assign_negate)(nullptr, $1, $2, $4); $$ = nullptr; }

    | T_LET T_VAR '=' '-' cccvvv  { free_node($4); ACT(assign_negate)($1, $2, $3, $5); $$ = nullptr; }

    | T_VAR '=' cccvvv math_operator cccvvv { ACT(assign_math_head)(nullptr, $1, $2, $3, $4, $5); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_LET T_VAR '=' cccvvv math_operator cccvvv { ACT(assign_math_head)($1, $2, $3, $4, $5, $6); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }
    ;

op_list
    : %empty  { $$ = nullptr; }
    | op_list math_operator cccvvv  { ACT(assign_op_item)($2, $3); $$ = nullptr; }
    ;

assign
    : T_VAR '=' '-' cccvvv math_operator cccvvv
      { free_node($3); ACT(assign_neg_math_head)(nullptr, $1, $2, $4, $5, $6); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_LET T_VAR '=' '-' cccvvv math_operator cccvvv
      { free_node($4); ACT(assign_neg_math_head)($1, $2, $3, $5, $6, $7); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_VAR '=' T_NOT cccvvv { free_node($3); ACT(assign_not_head)(nullptr, $1, $2, $4); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_LET T_VAR '=' T_NOT cccvvv { free_node($4); ACT(assign_not_head)($1, $2, $3, $5); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_VAR '=' unary_operator cccvvv { ACT(assign_unary)(nullptr, $1, $2, $3, $4); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_LET T_VAR '=' unary_operator cccvvv { ACT(assign_unary)($1, $2, $3, $4, $5); } op_list
        { ACT(assign_chain_end)(); $$ = nullptr; }

    | T_INC T_VAR  { ACT(assign_inc)($1, $2); $$ = nullptr; }

    | T_DEC T_VAR  { ACT(assign_dec)($1, $2); $$ = nullptr; }

    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR
        { ext::release_tokens({$3, $5}); ACT(c_bcdtoascii)($1, {$2, $4, $6}); $$ = nullptr; }

    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { ext::release_tokens({$3, $5, $7, $9}); ACT(c_bcdtoascii)($1, {$2, $4, $6, $8, $10}); $$ = nullptr; }

    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { ext::release_tokens({$3, $5, $7}); ACT(c_bintoascii)($1, {$2, $4, $6, $8}); $$ = nullptr; }

    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { ext::release_tokens({$3, $5, $7, $9, $11}); ACT(c_bintoascii)($1, {$2, $4, $6, $8, $10, $12}); $$ = nullptr; }
    ;

cmd
    : T_SWAP T_VAR ',' T_VAR  { free_node($3); ACT(c_swap)($1, $2, $4); $$ = nullptr; }

    | T_SETBIT T_VAR ',' cccvvv  { free_node($3); ACT(c_setbit)($1, $2, $4); $$ = nullptr; }

    | T_TOGGLEBIT T_VAR ',' cccvvv  { free_node($3); ACT(c_togglebit)($1, $2, $4); $$ = nullptr; }

    | T_CLEARBIT T_VAR ',' cccvvv  { free_node($3); ACT(c_clearbit)($1, $2, $4); $$ = nullptr; }
    ;

fixup_var
    : T_VAR  { ACT(look_dest)($1); $$ = nullptr; }
    ;

assign
    : T_LET T_PORTC '=' cccvvv  { ext::release_tokens({$2, $3}); ACT(c_portc_assign)($1, $4); $$ = nullptr; }

    | T_PORTC '=' cccvvv  { free_node($2); ACT(c_portc_assign)($1, $3); $$ = nullptr; }

    | T_LET T_DIRSC '=' cccvvv  { ext::release_tokens({$2, $3}); ACT(c_dirsc_assign)($1, $4); $$ = nullptr; }

    | T_DIRSC '=' cccvvv  { free_node($2); ACT(c_dirsc_assign)($1, $3); $$ = nullptr; }

    | T_LET T_TRISC '=' cccvvv  { ext::release_tokens({$2, $3}); ACT(c_trisc_assign)($1, $4); $$ = nullptr; }

    | T_TRISC '=' cccvvv  { free_node($2); ACT(c_trisc_assign)($1, $3); $$ = nullptr; }
    ;

math_operator
    : '-'  { $1->tok = ext::OP_SUB; }
    | '+'  { $1->tok = ext::OP_ADD; }
    | '*'  { $1->tok = ext::OP_MUL; }
    | T_MULT_H  { $1->tok = ext::OP_MUL_HIGH; }
    | '%'  { $1->tok = ext::OP_MOD; }
    | '/'  { $1->tok = ext::OP_DIV; }
    | T_ANDNOT  { $1->tok = ext::OP_ANDNOT; }
    | T_LOG_AND  { $1->tok = ext::OP_AND; }
    | '&'  { $1->tok = ext::OP_AND; }
    | T_ORNOT  { $1->tok = ext::OP_ORNOT; }
    | '|'  { $1->tok = ext::OP_OR; }
    | T_LOG_OR  { $1->tok = ext::OP_OR; }
    | T_XORNOT  { $1->tok = ext::OP_XNOR; }
    | '^'  { $1->tok = ext::OP_XOR; }
    | T_MIN  { $1->tok = ext::OP_MIN; }
    | T_MAX  { $1->tok = ext::OP_MAX; }
    | T_SL  { $1->tok = ext::OP_SHIFT_LEFT; }
    | T_SR  { $1->tok = ext::OP_SHIFT_RIGHT; }
    | T_MULT_M  { $1->tok = ext::OP_MUL_MIDDLE; }
    | T_DIG  { $1->tok = ext::OP_DIG; }
    | T_REV  { $1->tok = ext::OP_REV; }
    | T_NAND  { $1->tok = ext::OP_NAND; }
    | T_NOR  { $1->tok = ext::OP_NOR; }
    ;

unary_operator
    : T_DCD  { $1->tok = ext::UNARY_DCD; }
    | T_INV  { $1->tok = ext::UNARY_INV; }
    | T_NCD  { $1->tok = ext::UNARY_NCD; }
    | T_SIN  { $1->tok = ext::UNARY_SIN; }
    | T_COS  { $1->tok = ext::UNARY_COS; }
    | T_SQR  { $1->tok = ext::UNARY_SQR; }
    | T_BINTOBCD  { $1->tok = ext::UNARY_BINTOBCD; }
    | T_BCDTOBIN  { $1->tok = ext::UNARY_BCDTOBIN; }
    | T_NOB  { $1->tok = ext::UNARY_NOB; }
    | T_ATAN  { $1->tok = ext::UNARY_ATAN; }
    ;

/* ---- Select and case ---- */

cmd
    : T_SELECT T_VAR  { ACT(c_select)($1, $2); $$ = nullptr; }

    | T_SELECT T_CASE T_VAR  { free_node($2); ACT(c_select)($1, $3); $$ = nullptr; }

    | T_CASE log_operator cccvvv  { ACT(case_op)($1, $2, $3); $$ = nullptr; }

    | T_CASE { ACT(case_head)($1); } case_list  { ACT(case_end)(); $$ = nullptr; }
    ;

case_list
    : case_exp
    | case_list ',' { free_node($2); ACT(case_comma)(); } case_exp2
    | cccvvv T_TO cccvvv  { free_node($2); ACT(case_range)($1, $3); $$ = nullptr; }
    ;

case_exp
    : cccvvv  { ACT(case_first)($1); $$ = nullptr; }
    ;

case_exp2
    : cccvvv  { ACT(case_more)($1); $$ = nullptr; }
    ;

cmd
    : T_ENDSELECT  { ACT(c_endselect)($1, false); $$ = nullptr; }

    | T_END T_SELECT  { free_node($2); ACT(c_endselect)($1, true); $$ = nullptr; }
    ;

/* ---- Do and loop ---- */

cmd
    : T_DO { ACT(do_head)($1); } do_list  { $$ = nullptr; }
    ;

do_list
    : do_default
    | T_WHILE log_expr { ACT(condition_first)($1, "while", $2, true); } do_notandor
        { ACT(do_condition_end)(); $$ = nullptr; }
    | T_UNTIL log_expr { ACT(condition_first)($1, "until", $2, false); } do_andor
        { ACT(do_condition_end)(); $$ = nullptr; }
    ;

do_default
    : %empty  { ACT(do_plain)(); $$ = nullptr; }
    ;

cmd
    : T_LOOP { ACT(loop_head)($1); } loop_list  { ACT(loop_end)(); $$ = nullptr; }
    ;

loop_list
    : loop_default
    | T_WHILE log_expr { ACT(condition_first)($1, "while", $2, false); } do_andor
        { ACT(loop_condition_end)(); $$ = nullptr; }
    | T_UNTIL log_expr { ACT(condition_first)($1, "until", $2, true); } do_notandor
        { ACT(loop_condition_end)(); $$ = nullptr; }
    ;

loop_default
    : %empty  { ACT(loop_plain)(); $$ = nullptr; }
    ;

do_andor
    : %empty  { $$ = nullptr; }
    | T_LOG_AND { ACT(condition_connector)($1, ext::CONNECT_AND, false); } log_expr2 do_andor  { $$ = nullptr; }
    | T_LOG_OR { ACT(condition_connector)($1, ext::CONNECT_OR, false); } log_expr2 do_andor  { $$ = nullptr; }
    ;

do_notandor
    : %empty  { $$ = nullptr; }
    | T_LOG_OR { ACT(condition_connector)($1, ext::CONNECT_OR, true); } not_log_expr2 do_notandor  { $$ = nullptr; }
    | T_LOG_AND { ACT(condition_connector)($1, ext::CONNECT_AND, true); } not_log_expr2 do_notandor  { $$ = nullptr; }
    ;

log_expr2
    : T_VAR log_operator cccvvv  { ACT(compare_chained)($1, $2, $3, false); $$ = nullptr; }
    | T_VAR log_operator T_ON  { ACT(compare_chained)($1, $2, ACT(on_off)($3, ext::ON_VALUE), false); $$ = nullptr; }
    | T_VAR log_operator T_OFF  { ACT(compare_chained)($1, $2, ACT(on_off)($3, ext::OFF_VALUE), false); $$ = nullptr; }
    | T_VAR T_BIT cccvvv T_SET  { ACT(compare_bit_chained)($1, $2, $3, $4, ext::BIT_SET, false); $$ = nullptr; }
    | T_VAR T_BIT cccvvv T_CLEAR  { ACT(compare_bit_chained)($1, $2, $3, $4, ext::BIT_CLEAR, false); $$ = nullptr; }
    ;

not_log_expr2
    : T_VAR not_log_operator cccvvv  { ACT(compare_chained)($1, $2, $3, true); $$ = nullptr; }
    | T_VAR not_log_operator T_ON  { ACT(compare_chained)($1, $2, ACT(on_off)($3, ext::ON_VALUE), true); $$ = nullptr; }
    | T_VAR not_log_operator T_OFF  { ACT(compare_chained)($1, $2, ACT(on_off)($3, ext::OFF_VALUE), true); $$ = nullptr; }
    | T_VAR T_BIT cccvvv T_SET  { ACT(compare_bit_chained)($1, $2, $3, $4, ext::BIT_SET, true); $$ = nullptr; }
    | T_VAR T_BIT cccvvv T_CLEAR  { ACT(compare_bit_chained)($1, $2, $3, $4, ext::BIT_CLEAR, true); $$ = nullptr; }
    ;

/* ---- For, next and exit ---- */

cmd
    : T_FOR T_VAR '=' cccvvv T_TO cccvvv
        { free_node($5); ACT(c_for)($1, $2, $3, $4, $6, nullptr, ext::FOR_TO); $$ = nullptr; }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP cccvvv
        { ext::release_tokens({$5, $7}); ACT(c_for)($1, $2, $3, $4, $6, $8, ext::FOR_TO_STEP); $$ = nullptr; }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv
        { ext::release_tokens({$5, $7, $8}); ACT(c_for)($1, $2, $3, $4, $6, $9, ext::FOR_TO_STEP_MINUS); $$ = nullptr; }

    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv T_STEP cccvvv
        { ext::release_tokens({$5, $7}); ACT(c_for)($1, $2, $3, $4, $6, $8, ext::FOR_DOWNTO_STEP); $$ = nullptr; }

    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv
        { free_node($5); ACT(c_for)($1, $2, $3, $4, $6, nullptr, ext::FOR_DOWNTO); $$ = nullptr; }

    | T_NEXT  { ACT(c_next)($1, nullptr); $$ = nullptr; }

    | T_NEXT T_VAR  { ACT(c_next)($1, $2); $$ = nullptr; }

    | T_EXIT  { ACT(c_exit)($1); $$ = nullptr; }
    ;

/* ---- Key input, infrared, bus transfers and list statements ---- */

cmd
    : T_KBIN '[' cccvvv ']' ',' T_VAR
        { ext::release_tokens({$2, $4, $5}); ACT(c_kbin)($1, $3, nullptr, $6); $$ = nullptr; }

    | T_KBIN '[' cccvvv ',' label ']' ',' T_VAR
        { ext::release_tokens({$2, $4, $6, $7}); ACT(c_kbin)($1, $3, $5, $8); $$ = nullptr; }

    | T_KBIN T_VAR  { ACT(c_kbin)($1, nullptr, nullptr, $2); $$ = nullptr; }

    | T_KBIN '[' cccvvv ']' ',' '#' T_VAR
        { ext::release_tokens({$2, $4, $5, $6}); ACT(c_kbin_hex)($1, $3, nullptr, $7); $$ = nullptr; }

    | T_KBIN '[' cccvvv ',' label ']' ',' '#' T_VAR
        { ext::release_tokens({$2, $4, $6, $7, $8}); ACT(c_kbin_hex)($1, $3, $5, $9); $$ = nullptr; }

    | T_KBIN '#' T_VAR  { free_node($2); ACT(c_kbin_hex)($1, nullptr, nullptr, $3); $$ = nullptr; }

    | T_KEYIN  { ACT(c_keyin)($1); $$ = nullptr; }

    | T_KEYLED cccvvv  { ACT(c_keyled)($1, $2); $$ = nullptr; }

    | T_IRIN '[' cccvvv ']' ',' cccvvv ',' T_VAR
        { ext::release_tokens({$2, $4, $5, $7}); ACT(c_irin)($1, $3, nullptr, $6, $8); $$ = nullptr; }

    | T_IRIN '[' cccvvv ',' label ']' ',' cccvvv ',' T_VAR
        { ext::release_tokens({$2, $4, $6, $7, $9}); ACT(c_irin)($1, $3, $5, $8, $10); $$ = nullptr; }

    | T_IRIN cccvvv ',' T_VAR  { free_node($3); ACT(c_irin)($1, nullptr, nullptr, $2, $4); $$ = nullptr; }

    | T_IROUT cccvvv ',' cccvvv ',' cccvvv  { ext::release_tokens({$3, $5}); ACT(c_irout)($1, $2, $4, $6); $$ = nullptr; }

    | T_INFRAIN  { ACT(c_infrain)($1); $$ = nullptr; }

    | T_INFRAIN2  { ACT(c_infrain2)($1); $$ = nullptr; }

    | T_INFRAOUT cccvvv ',' cccvvv  { free_node($3); ACT(c_infraout)($1, $2, $4); $$ = nullptr; }

    | T_I2CREAD cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(readi2c_head)($1, nullptr, $2); } i2cin_list ')'
        { free_node($7); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CREAD '[' cccvvv ']' ',' cccvvv ',' '('
      { ext::release_tokens({$2, $4, $5, $7, $8}); ACT(readi2c_head)($1, $3, $6); } i2cin_list ')'
        { free_node($11); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CREAD '(' { free_node($2); ACT(readi2c_head)($1, nullptr, nullptr); } i2cin_list ')'
        { free_node($5); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CREAD '[' cccvvv ']' ',' '(' { ext::release_tokens({$2, $4, $5, $6}); ACT(readi2c_head)($1, $3, nullptr); }
      i2cin_list ')'  { free_node($9); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CWRITE cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(writei2c_head)($1, nullptr, $2); } i2c_list ')'
        { free_node($7); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CWRITE '[' cccvvv ']' ',' cccvvv ',' '('
      { ext::release_tokens({$2, $4, $5, $7, $8}); ACT(writei2c_head)($1, $3, $6); } i2c_list ')'
        { free_node($11); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CWRITE '(' { free_node($2); ACT(writei2c_head)($1, nullptr, nullptr); } i2c_list ')'
        { free_node($5); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_I2CWRITE '[' cccvvv ']' ',' '(' { ext::release_tokens({$2, $4, $5, $6}); ACT(writei2c_head)($1, $3, nullptr); }
      i2c_list ')'  { free_node($9); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_HSPIOUT '(' { free_node($2); ACT(hspiout_head)($1); } i2c_list ')'
        { free_node($5); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_HSPIIN '(' { free_node($2); ACT(hspiin_head)($1); } i2cin_list ')'
        { free_node($5); ACT(i2c_list_end)(); $$ = nullptr; }

    | T_SHIFTIN cccvvv ',' cccvvv ',' cccvvv ',' '('
      { ext::release_tokens({$3, $5, $7, $8}); ACT(shiftin_head)($1, $2, $4, $6); } shiftin_list ')'
        { free_node($11); ACT(shift_end)(); $$ = nullptr; }

    | T_SHIFTOUT cccvvv ',' cccvvv ',' cccvvv ',' '('
      { ext::release_tokens({$3, $5, $7, $8}); ACT(shiftout_head)($1, $2, $4, $6); } shiftout_list ')'
        { free_node($11); ACT(shift_end)(); $$ = nullptr; }
    ;

shiftin_list
    : shiftin_pair
    | shiftin_list ',' { free_node($2); ACT(shift_separator)(); } shiftin_pair
    ;

shiftin_pair
    : T_VAR '/' cccvvv  { free_node($2); ACT(shiftin_item)($1, $3); $$ = nullptr; }
    | T_VAR  { ACT(shiftin_item)($1, nullptr); $$ = nullptr; }
    ;

shiftout_list
    : shiftout_pair
    | shiftout_list ',' { free_node($2); ACT(shift_separator)(); } shiftout_pair
    ;

shiftout_pair
    : cccvvv '/' cccvvv  { free_node($2); ACT(shiftout_item)($1, $3); $$ = nullptr; }
    | cccvvv  { ACT(shiftout_item)($1, nullptr); $$ = nullptr; }
    ;

cmd
    : T_SOUND cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(sound_head)($1, $2); } sound_list ')'
        { free_node($7); ACT(sound_end)(); $$ = nullptr; }
    ;

sound_list
    : sound_pair
    | sound_list ',' { free_node($2); ACT(sound_next_note)(); } sound_pair
    ;

sound_pair
    : cccvvv ',' cccvvv  { free_node($2); ACT(sound_note)($1, $3); $$ = nullptr; }
    ;

cmd
    : T_LOOKUP cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(look_head)($1, $2); } cv_list ')' ','
        { ext::release_tokens({$7, $8}); ACT(look_list_end)(); } fixup_var  { $$ = nullptr; }

    | T_LOOKDOWN cccvvv ',' '(' { ext::release_tokens({$3, $4}); ACT(look_head)($1, $2); } cv_list ')' ','
        { ext::release_tokens({$7, $8}); ACT(look_list_end)(); } fixup_var  { $$ = nullptr; }
    ;

cv_list
    : cv_expr
    | cv_list ',' { free_node($2); ACT(look_separator)(); } cv_expr
    ;

cv_expr
    : cccvvv  { ACT(look_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(look_string)($1); $$ = nullptr; }
    ;

/* ---- Bracketed maths ---- */

assign
    : T_LETT T_VAR '=' { ACT(lett_start)($1, $2, $3); } bracket_maths  { ACT(lett_end)(); $$ = nullptr; }
    ;

bracket_maths
    : %empty  { $$ = nullptr; }
    | bracket_maths inner_maths
    ;

inner_maths
    : '('  { ACT(lett_open)($1); $$ = nullptr; }
    | ')'  { ACT(lett_close)($1); $$ = nullptr; }
    | math_operator  { ACT(lett_operator)($1); $$ = nullptr; }
    | cccvvv  { ACT(lett_operand)($1); $$ = nullptr; }
    ;

%%
