/* Grammar of the multitasking generation. Each rule's action compiles its
   statement at once; the actions live in the grammar/ sources. */
%code requires {
#include "frontend/node.h"
}
%code {
#include "frontend/diag.h"
#include "multitasking/action_table.h"
#include "multitasking/profile.h"
#include "multitasking/trace.h"
using namespace mt;
// Every action through the build's refusal and action tables (one call, out
// of line, keeps the parser's one large function small).
#define ACT(name) (actions_for(Act::name)->name)
// The parser's token source and its error report.
int mt_lex();
inline void mt_error(const char *message) { nerr(nullptr, "%s", message); }
// The trace (off unless mt_debug is set) goes through trace_fprintf.
#define YYFPRINTF trace_fprintf
}

%define api.prefix {mt_}
%define api.value.type {struct node *}
%define parse.error simple
%define parse.trace
%token-table
%expect 10

%token T_CONST 1 T_LABEL 2 T_STRING 3 T_VAR 4
%token NEWLINE 258
%token T_HIGH 64
%token T_LOW 65
%token T_TOUCH16 66
%token T_TUNE 67
%token T_TOGGLE 68
%token T_IRIN 69
%token T_IROUT 70
%token T_READADC 71
%token T_PULSOUT 72
%token T_PULSIN 73
%token T_FOR 74
%token T_READ 75
%token T_WRITE 76
%token T_DISCONNECT 77
%token T_GOSUB 78
%token T_PAUSE 79
%token T_RANDOM 80
%token T_READTEMP 81
%token T_SOUND 82
%token T_SEROUT 83
%token T_SERIN 84
%token T_LET 85
%token T_PWMOUT 86
%token T_NEXT 87
%token T_IF 88
%token T_GOTO 89
%token T_BRANCH 90
%token T_SETINT 92
%token T_POKESFR 95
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
%token T_INPUT 278
%token T_OUTPUT 279
%token T_REVERSE 280
%token T_RUN 281
%token T_SUSPEND 282
%token T_RESUME 283
%token T_RESTART 284
%token T_RECONNECT 285
%token T_DISABLEBOD 286
%token T_ENABLEBOD 287
%token T_RESET 288
%token T_END 289
%token T_LOOKUP 290
%token T_LOOKDOWN 291
%token T_BUTTON 292
%token T_SERVO 293
%token T_PLAY 294
%token T_COUNT 295
%token T_SETFREQ 296
%token T_I2CREAD 297
%token T_I2CWRITE 298
%token T_I2CFAMILY 299
%token T_HSERIN 300
%token T_HSEROUT 301
%token T_KBIN 302
%token T_KEYLED 303
%token T_READOWSN 304
%token T_SYMBOL 305
%token T_TO 306
%token T_THEN 307
%token T_STEP 308
%token T_EEPROM 309
%token T_DATA 310
%token T_FORWARD 311
%token T_BACKWARD 312
%token T_HALT 313
%token T_SWITCH 314
%token T_ON 315
%token T_OFF 316
%token T_WAIT 317
%token T_A 318
%token T_B 319
%token T_PEEKSFR 320
%token T_PAUSEU 321
%token T_PEEK 322
%token T_POKE 323
%token T_SERRCV 324
%token T_SERTXD 325
%token T_READADC10 326
%token T_CALIBADC10 327
%token T_CALIBADC 328
%token T_READTEMP12 329
%token T_PORTA 330
%token T_PORTB 331
%token T_PORTC 332
%token T_DIRSC 333
%token T_TRISC 334
%token T_READMEM 335
%token T_WRITEMEM 336
%token T_READOWCLK 337
%token T_RESETOWCLK 338
%token T_POT 339
%token T_INFRAIN 340
%token T_INFRAIN2 341
%token T_INFRAOUT 342
%token T_KEYIN 343
%token T_PWM 344
%token T_CALIBFREQ 345
%token T_STOP 346
%token T_READOUTPUTS 347
%token T_NAND 348
%token T_NOT 349
%token T_NOR 350
%token T_ELSE 351
%token T_ELSEIF 352
%token T_ENDIF 353
%token T_SELECT 354
%token T_CASE 355
%token T_ENDSELECT 356
%token T_DO 357
%token T_LOOP 358
%token T_UNTIL 359
%token T_WHILE 360
%token T_EXIT 361
%token T_WORD 362
%token T_BYTE 363
%token T_INC 364
%token T_DEC 365
%token T_BCDTOASCII 366
%token T_BINTOASCII 367
%token T_SETUPI2C 368
%token T_I2CMASTER 369
%token T_SETUPSERIAL 370
%token T_SWAP 371
%token T_HPWM 372
%token T_PWMDUTY 373
%token T_HPWMDUTY 374
%token T_LETT 375
%token T_SERVOPOS 376
%token T_READPORTC 377
%token T_PULLUP 378
%token T_SRLATCH 379
%token T_SRSET 380
%token T_SRRESET 381
%token T_SETBIT 382
%token T_CLEARBIT 383
%token T_TOGGLEBIT 384
%token T_BIT 385
%token T_SET 386
%token T_CLEAR 387
%token T_PWMDIV4 388
%token T_PWMDIV16 389
%token T_PWMDIV64 390
%token T_READDAC 391
%token T_READDAC10 392
%token T_DACSETUP 393
%token T_DACLEVEL 394
%token T_ADCCONFIG 395
%token T_FVRSETUP 396
%token T_DISABLETIME 397
%token T_ENABLETIME 398
%token T_TOUCH 399
%token T_NAP 400
%token T_SECRETPEEK 401
%token T_SECRETPOKE 402
%token T_STICKY_TASK 403
%token T_C 404
%token T_D 405
%token T_A0 406
%token T_POP 407
%token T_PUSH 408
%token T_POPVAR 409
%token T_PUSHVAR 410
%token T_PUSHVAR_CLR 411
%token T_PUSHVAR_POP 412
%token T_PUSHVAR_CLR_POP 413
%token T_RFOUT 414
%token T_RFIN 415
%token T_READINTERNALTEMP 416
%token T_INPUTTYPE 417
%token T_TABLECOPY 418
%token T_PAUSE_INT 419
%token T_ULTRA 420
%token T_OWIN 421
%token T_OWOUT 422
%token T_SHIFTIN 423
%token T_SHIFTOUT 424
%token T_HSPIIN 425
%token T_HSPIOUT 426
%token T_UNARY 427
%token T_UNIIN 428
%token T_UNIOUT 429
%token T_TMR3SETUP 430
%token T_COMPSETUP 431
%token T_HINTSETUP 432
%token T_BOOTI2C 433
%token T_READREVISION 434
%token T_READFIRMWARE 435
%token T_READSILICON 436
%token T_SETUPSPI 437
%token T_SETINTFLAGS 438
%token T_TABLE 439
%token T_READTABLE 440
%token T_SETUPTIMER 441
%token T_GET 442
%token T_PUT 443
%token T_DOZE 444
%token T_HIBERNATE 445
%token T_INV 446
%token T_SIN 447
%token T_COS 448
%token T_ATAN 449
%token T_ABS 450
%token T_NCD 451
%token T_DCD 452
%token T_SQR 453
%token T_BINTOBCD 454
%token T_BCDTOBIN 455
%token T_REV 456
%token T_DIG 457
%token T_HYP 458
%token T_NOB 459
%token T_TERMINAL 460
%token T_SIMSPEED 461
%token T_SIMTASK 462
%token T_SLOTFILE 463
%token T_ASMSTRING 464
%token T_ALL 465
%token T_DOWNTO 466
%token T_FLOWBREAK 467
%token T_FLOWLINE 468
%token T_FLOWCELL 469
%token T_TITLE 470

%start program

%%

program
    : %empty  { $$ = nullptr; }
    | program line
    ;

line
    : opt_label NEWLINE
    | opt_label stmt_list NEWLINE
    ;

opt_label
    : %empty  { $$ = nullptr; }
    | T_LABEL  { ACT(put_label)($1); $$ = nullptr; }
    ;

stmt_list
    : stmt
    | stmt_list ':' stmt  { free_node($2); }
    | stmt_list stmt
    ;

stmt
    : cmd
    | assign
    ;

cmd
    : '{'  { free_node($1); }

    | '}'  { free_node($1); }

    | T_BRANCH cccvvv ',' '(' { free_node($3); free_node($4); ACT(branch_head)($1, $2); } label_list ')'
        { free_node($7); ACT(branch_end)(); }

    | T_ON cccvvv T_GOTO { free_node($3); ACT(branch_head)($1, $2); } label_list  { ACT(branch_end)(); }

    | T_ON cccvvv T_GOSUB { ACT(ongosub_head)($1, $2); } gosub_label_list  { ACT(ongosub_end)($1, $2, $3); }

    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        { release_tokens({$3, $5, $7, $9}); release_tokens({$11, $13});
          ACT(c_button)($1, $2, $4, $6, $8, $10, $12, $14); }

    | T_SLOTFILE T_CONST ',' T_STRING  { free_node($3); ACT(d_slotfile)($1, $2, $4); }

    | T_FLOWCELL T_CONST ',' T_CONST  { free_node($3); ACT(d_pair)($1, "flowcell", $2, $4); }

    | T_FLOWLINE T_CONST ',' T_CONST  { free_node($3); ACT(d_pair)($1, "flowline", $2, $4); }

    | T_FLOWBREAK T_CONST ',' T_CONST  { free_node($3); ACT(d_pair)($1, "flowbreak", $2, $4); }

    | T_FLOWBREAK  { ACT(d_flowbreak)($1); }

    | T_TITLE T_STRING  { ACT(d_text)($1, "\n#TITLE ", $2); }

    | T_ASMSTRING T_STRING  { ACT(d_text)($1, "\n#ASMSTRING ", $2); }

    | T_SIMSPEED T_CONST  { ACT(d_number)($1, "simspeed", $2, -1, nullptr); }

    | T_SIMTASK T_CONST  { ACT(d_simtask)($1, $2); }

    | T_SIMTASK T_ALL  { free_node($2); ACT(d_fixed)($1, "\n#FIRM 00 simtask 255"); }

    | T_TERMINAL T_CONST  { ACT(d_number)($1, "terminal", $2, -1, nullptr); }

    | T_TERMINAL T_OFF  { free_node($2); ACT(d_fixed)($1, "\n#FIRM 00 terminal 0"); }

    | T_DEBUG  { ACT(c_debug)($1, nullptr); }

    | T_DEBUG T_VAR  { ACT(c_debug)($1, $2); }

    | T_EEPROM '(' data_list ')'  { release_tokens({$2, $4}); ACT(eeprom_end)($1); }

    | T_EEPROM T_CONST ',' '(' { release_tokens({$3, $4}); ACT(eeprom_start)($2); } data_list ')'
        { release_tokens({$1, $7}); }

    | T_TABLE '(' table_list ')'  { release_tokens({$2, $4}); ACT(table_end)($1); }

    | T_TABLE T_CONST ',' '(' { release_tokens({$3, $4}); ACT(table_start)($1, $2); } table_list ')'
        { release_tokens({$1, $7}); }

    | T_RUN cccvvv  { ACT(c_run)($1, $2); }

    | T_RESUME cccvvv  { ACT(c_resume)($1, $2); }

    | T_SUSPEND cccvvv  { ACT(c_suspend)($1, $2); }

    | T_RESTART cccvvv  { ACT(c_restart)($1, $2); }

    | T_END  { ACT(c_end)($1); }

    | T_RESET  { ACT(c_reset)($1); }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv  { free_node($5); ACT(c_for)($1, $2, $3, $4, $6, nullptr, FOR_TO); }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP cccvvv  { free_node($5); free_node($7); ACT(c_for)($1, $2, $3, $4, $6, $8, FOR_TO_STEP); }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv  { free_node($5); free_node($7); free_node($8); ACT(c_for)($1, $2, $3, $4, $6, $9, FOR_TO_STEP_MINUS); }

    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv T_STEP cccvvv  { free_node($5); free_node($7); ACT(c_for)($1, $2, $3, $4, $6, $8, FOR_DOWNTO_STEP); }

    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv  { free_node($5); ACT(c_for)($1, $2, $3, $4, $6, nullptr, FOR_DOWNTO); }

    | T_GOSUB label  { ACT(c_gosub)($1, $2); }

    | T_SETINT T_OFF  { ACT(c_setint_off)($1, $2); }

    | T_SETINT cccvvv ',' cccvvv  { free_node($3); ACT(c_setint)($1, $2, $4); }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv  { release_tokens({$2, $4}); ACT(c_setint)($1, $3, $5); }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_C  { release_tokens({$2, $4, $6, $7}); ACT(c_setint)($1, $3, $5); }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_B  { ACT(c_setint_portb)(); }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv  { release_tokens({$2, $4}); ACT(c_setint_or)($1, $3, $5); }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_C  { release_tokens({$2, $4, $6, $7}); ACT(c_setint_or)($1, $3, $5); }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_B  { ACT(c_setint_portb)(); }

    | T_SETINT cccvvv ',' cccvvv ',' T_B  { ACT(c_setint_portb)(); }

    | T_SETINT cccvvv ',' cccvvv ',' T_C  { release_tokens({$3, $5, $6}); ACT(c_setint)($1, $2, $4); }

    | T_SETINT T_NOT cccvvv ',' cccvvv  { release_tokens({$2, $4}); ACT(c_setint_not)($1, $3, $5); }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_B  { ACT(c_setint_portb)(); }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_C  { release_tokens({$2, $4, $6, $7}); ACT(c_setint_not)($1, $3, $5); }

    | T_SETINTFLAGS cccvvv ',' cccvvv  { ACT(c_setintflags)(); }

    | T_SETINTFLAGS T_NOT cccvvv ',' cccvvv  { ACT(c_setintflags)(); }

    | T_GOTO label  { ACT(c_goto)($1, $2); }

    | T_STOP  { ACT(c_stop)($1); }

    | T_HIGH cccvvv { ACT(c_high)($1, $2); } high_list  { $$ = nullptr; }

    | T_HIGH T_PORTB cccvvv { ACT(c_high_portb)(); } high_list  { $$ = nullptr; }

    | T_HIGH T_PORTC cccvvv { ACT(c_high_portc)(); } high_list  { $$ = nullptr; }

    | T_SWITCH T_ON cccvvv { ACT(c_switch_on)($1, $2, $3); } high_list  { $$ = nullptr; }

    | T_SWITCH T_OFF cccvvv { ACT(c_switch_off)($1, $2, $3); } high_list  { $$ = nullptr; }

    | T_FORWARD T_A  { ACT(c_forward_a)($1, $2); }

    | T_BACKWARD T_A  { ACT(c_backward_a)($1, $2); }

    | T_HALT T_A  { ACT(c_halt_a)($1, $2); }

    | T_FORWARD T_B  { ACT(c_forward_b)($1, $2); }

    | T_BACKWARD T_B  { ACT(c_backward_b)($1, $2); }

    | T_HALT T_B  { ACT(c_halt_b)($1, $2); }

    | T_DO { ACT(do_head)($1); } do_list  { $$ = nullptr; }

    | T_LOOP { ACT(loop_head)($1); } loop_list  { ACT(loop_end)(); $$ = nullptr; }

    | T_EXIT  { ACT(c_exit)($1); $$ = nullptr; }

    | T_ELSEIF { ACT(elseif_head)($1, false); } log_list_else  { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSE T_IF { free_node($2); ACT(elseif_head)($1, true); } log_list_else  { ACT(elseif_end)(); $$ = nullptr; }

    | T_ELSEIF T_PORTA { ACT(if_porta)(); } log_list_else  { $$ = nullptr; }

    | T_ELSE T_IF T_PORTA { ACT(if_porta)(); } log_list_else  { $$ = nullptr; }

    | T_ELSEIF T_PORTC { ACT(if_portc)(); } log_list_else  { $$ = nullptr; }

    | T_ELSE T_IF T_PORTC { ACT(if_portc)(); } log_list_else  { $$ = nullptr; }

    | T_ELSE  { ACT(c_else)($1); $$ = nullptr; }

    | T_ENDIF  { ACT(c_endif)($1, false); $$ = nullptr; }

    | T_END T_IF  { free_node($2); ACT(c_endif)($1, true); $$ = nullptr; }

    | T_ENDSELECT  { ACT(c_endselect)($1, false); $$ = nullptr; }

    | T_END T_SELECT  { free_node($2); ACT(c_endselect)($1, true); $$ = nullptr; }

    | T_SELECT T_VAR  { ACT(c_select)($1, nullptr, $2); $$ = nullptr; }

    | T_SELECT T_CASE T_VAR  { ACT(c_select)($1, $2, $3); $$ = nullptr; }

    | T_CASE log_operator cccvvv  { ACT(case_op)($1, $2, $3); $$ = nullptr; }

    | T_CASE { ACT(case_head)($1); } case_list  { ACT(case_end)(); $$ = nullptr; }

    | T_IF { ACT(if_head)($1); } log_list  { $$ = nullptr; }

    | T_IF T_PORTC { ACT(if_portc)(); } log_list  { $$ = nullptr; }

    | T_IF T_PORTA { ACT(if_porta)(); } log_list  { $$ = nullptr; }

    | T_INPUT cccvvv { ACT(c_input)($1, $2); } high_list  { $$ = nullptr; }

    | T_LOOKDOWN cccvvv ',' '(' { ACT(look_head)($1, $2, $3, $4, 2); } cv_list ')' ','
        { ACT(look_list_end)($7, $8); } fixup_var  { ACT(look_dest)($10); }

    | T_LOOKUP cccvvv ',' '(' { ACT(look_head)($1, $2, $3, $4, 1); } cv_list ')' ','
        { ACT(look_list_end)($7, $8); } fixup_var  { ACT(look_dest)($10); }

    | T_LOW cccvvv { ACT(c_low)($1, $2); } high_list  { $$ = nullptr; }

    | T_LOW T_PORTB cccvvv { ACT(c_low_portb)(); } high_list  { $$ = nullptr; }

    | T_LOW T_PORTC cccvvv { ACT(c_low_portc)(); } high_list  { $$ = nullptr; }

    | T_NEXT  { ACT(c_next)($1, nullptr); $$ = nullptr; }

    | T_NEXT T_VAR  { ACT(c_next)($1, $2); $$ = nullptr; }

    | T_OUTPUT cccvvv { ACT(c_output)($1, $2); } high_list  { $$ = nullptr; }

    | T_PAUSE_INT cccvvv  { ACT(c_pause_int)($1, $2); }

    | T_PAUSE cccvvv  { ACT(c_pause)($1, $2); }

    | T_WAIT T_CONST  { ACT(c_wait)($1, $2); }

    | T_POT cccvvv ',' cccvvv ',' T_VAR  { ACT(c_pot)(); }

    | T_TOUCH cccvvv ',' T_VAR  { free_node($3); ACT(c_touch)($1, $2, $4, nullptr); }

    | T_TOUCH cccvvv ',' T_VAR '-' T_CONST  { release_tokens({$3, $5}); ACT(c_touch)($1, $2, $4, $6); }

    | T_TOUCH16 cccvvv ',' T_VAR  { free_node($3); ACT(c_touch16)($1, $2, $4); }

    | T_TOUCH16 '[' cccvvv ']' ',' cccvvv ',' T_VAR
        { release_tokens({$2, $4, $5, $7}); ACT(c_touch16_config)($1, $3, $6, $8); }

    | T_READADC cccvvv ',' T_VAR  { free_node($3); ACT(c_readadc)($1, $2, $4); }

    | T_READADC10 cccvvv ',' T_VAR  { free_node($3); ACT(c_readadc10)($1, $2, $4); }

    | T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR
        { release_tokens({$3, $5}); ACT(c_readinternaltemp)($1, $2, $4, $6, false); }

    | T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR
        { release_tokens({$3, $4, $6}); ACT(c_readinternaltemp)($1, $2, $5, $7, true); }

    | T_CALIBADC10 T_VAR  { ACT(c_calibadc10)($1, $2); }

    | T_CALIBADC T_VAR  { ACT(c_calibadc)($1, $2); }

    | T_READDAC10 T_VAR  { ACT(c_readdac10)($1, $2); }

    | T_READDAC T_VAR  { ACT(c_readdac)($1, $2); }

    | T_HIGH T_A0  { ACT(c_high_a0)($1, $2); }

    | T_SWITCH T_ON T_A0  { ACT(c_switch_on_a0)($1, $2, $3); }

    | T_LOW T_A0  { ACT(c_low_a0)($1, $2); }

    | T_SWITCH T_OFF T_A0  { ACT(c_switch_off_a0)($1, $2, $3); }

    | T_ADCCONFIG cccvvv  { ACT(c_adcconfig)($1, $2); }

    | T_FVRSETUP cccvvv  { ACT(c_fvrsetup)($1, $2); }

    | T_FVRSETUP T_OFF  { ACT(c_fvrsetup_off)($1, $2); }

    | T_ENABLETIME  { ACT(c_enabletime)($1); }

    | T_DISABLETIME  { ACT(c_disabletime)($1); }

    | T_INFRAIN  { ACT(c_infrain)($1); }

    | T_INFRAIN2  { ACT(c_infrain2)($1); }

    | T_IRIN '[' cccvvv ']' ',' cccvvv ',' T_VAR
        { release_tokens({$2, $4, $5, $7}); ACT(c_irin)($1, $3, nullptr, $6, $8); }

    | T_IRIN '[' cccvvv ',' label ']' ',' cccvvv ',' T_VAR
        { release_tokens({$2, $4, $6, $7, $9}); ACT(c_irin)($1, $3, $5, $8, $10); }

    | T_IRIN cccvvv ',' T_VAR  { free_node($3); ACT(c_irin)($1, nullptr, nullptr, $2, $4); }

    | T_INFRAOUT cccvvv ',' cccvvv  { free_node($3); ACT(c_infraout)($1, $2, $4); }

    | T_IROUT cccvvv ',' cccvvv ',' cccvvv  { release_tokens({$3, $5}); ACT(c_irout)($1, $2, $4, $6); }

    | T_KBIN '[' cccvvv ',' label ']' ',' T_VAR
        { release_tokens({$2, $4, $6, $7}); ACT(c_kbin)($1, $3, $5, $8, false); }

    | T_KBIN '[' cccvvv ']' ',' T_VAR  { release_tokens({$2, $4, $5}); ACT(c_kbin)($1, $3, nullptr, $6, false); }

    | T_KBIN T_VAR  { ACT(c_kbin)($1, nullptr, nullptr, $2, false); }

    | T_KBIN '[' cccvvv ',' label ']' ',' '#' T_VAR
        { release_tokens({$2, $4, $6, $7, $8}); ACT(c_kbin)($1, $3, $5, $9, true); }

    | T_KBIN '[' cccvvv ']' ',' '#' T_VAR
        { release_tokens({$2, $4, $5, $6}); ACT(c_kbin)($1, $3, nullptr, $7, true); }

    | T_KBIN '#' T_VAR  { free_node($2); ACT(c_kbin)($1, nullptr, nullptr, $3, true); }

    | T_KEYIN  { ACT(c_keyin)($1); }

    | T_KEYLED cccvvv  { ACT(c_keyled)($1, $2); }

    | T_I2CREAD cccvvv ',' '(' { release_tokens({$3, $4}); ACT(readi2c_head)($1, $2); } i2cin_list ')'
        { free_node($7); ACT(i2c_list_end)(); }

    | T_I2CREAD '[' cccvvv ']' ',' cccvvv ',' '(' { ACT(i2c_prefix_refused)(); } i2cin_list ')'

    | T_I2CREAD '(' { free_node($2); ACT(readi2c_head)($1, nullptr); } i2cin_list ')'  { free_node($5); ACT(i2c_list_end)(); }

    | T_I2CREAD '[' cccvvv ']' ',' '(' { ACT(i2c_prefix_refused)(); } i2cin_list ')'

    | T_I2CWRITE cccvvv ',' '(' { release_tokens({$3, $4}); ACT(writei2c_head)($1, $2); } i2c_list ')'
        { free_node($7); ACT(i2c_list_end)(); }

    | T_I2CWRITE '[' cccvvv ']' ',' cccvvv ',' '(' { ACT(i2c_prefix_refused)(); } i2c_list ')'

    | T_I2CWRITE '[' cccvvv ']' ',' '(' { ACT(i2c_prefix_refused)(); } i2c_list ')'

    | T_I2CWRITE '(' { free_node($2); ACT(writei2c_head)($1, nullptr); } i2c_list ')'  { free_node($5); ACT(i2c_list_end)(); }

    | T_HSPIOUT '(' { ACT(hspiout_refused)(); } i2c_list ')'

    | T_HSPIIN '(' { ACT(hspiin_refused)(); } i2cin_list ')'

    | T_SETUPTIMER cccvvv  { ACT(c_settimer)(); }

    | T_SETUPTIMER T_COUNT cccvvv  { ACT(c_settimer)(); }

    | T_SETUPTIMER T_OFF  { ACT(c_settimer)(); }

    | T_SETUPSERIAL T_OFF  { ACT(c_hsersetup_off)($1, $2); }

    | T_SETUPSERIAL cccvvv ',' cccvvv  { free_node($3); ACT(c_hsersetup)($1, $2, $4); }

    | T_SETUPSPI cccvvv ',' cccvvv  { ACT(hspisetup_refused)(); }

    | T_SETUPSPI T_OFF  { ACT(hspisetup_refused)(); }

    | T_SETUPI2C T_OFF  { ACT(c_hi2csetup_off)($1, $2); }

    | T_SETUPI2C T_I2CFAMILY ',' cccvvv  { ACT(c_hi2csetup_slave_refused)(); }

    | T_SETUPI2C T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
        { release_tokens({$2, $3, $5, $7}); ACT(c_hi2csetup_master)($1, $4, $6, $8); }

    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv  { release_tokens({$3, $5}); ACT(c_i2cslave)($1, $2, $4, $6); }

    | T_RESETOWCLK cccvvv  { ACT(resetowclk_refused)(); }

    | T_READOWCLK cccvvv  { ACT(readowclk_refused)(); }

    | T_READOWSN cccvvv  { ACT(c_readowsn)($1, $2); }

    | T_SERVO cccvvv ',' cccvvv  { free_node($3); ACT(c_servo)($1, $2, $4); }

    | T_SERVO cccvvv ',' T_OFF  { free_node($3); free_node($4); ACT(c_servo_off)($1, $2); }

    | T_SERVO '[' cccvvv ']' ',' cccvvv ',' cccvvv  { ACT(c_servo_preload)($1); }

    | T_SERVOPOS cccvvv ',' cccvvv  { free_node($3); ACT(c_servopos)($1, $2, $4); }

    | T_SERVOPOS cccvvv ',' T_OFF  { free_node($3); free_node($4); ACT(c_servopos_off)($1, $2); }

    | T_SECRETPEEK cccvvv ',' T_VAR  { free_node($3); ACT(c_secretpeek)($1, $2, $4); }

    | T_PEEK cccvvv ',' T_VAR { free_node($3); ACT(peek_head)($1, $2, nullptr, $4); } read_list  { ACT(memory_list_end)(); }

    | T_PEEK cccvvv ',' T_WORD T_VAR { free_node($3); ACT(peek_head)($1, $2, $4, $5); } read_list  { ACT(memory_list_end)(); }

    | T_PEEKSFR cccvvv ',' T_VAR { free_node($3); ACT(peeksfr_head)($1, $2, nullptr, $4); } read_list  { ACT(memory_list_end)(); }

    | T_PEEKSFR cccvvv ',' T_WORD T_VAR { free_node($3); ACT(peeksfr_head)($1, $2, $4, $5); } read_list  { ACT(memory_list_end)(); }

    | T_GET cccvvv ',' T_VAR { ACT(get_head)($1); } read_list  { ACT(memory_list_end)(); }

    | T_GET cccvvv ',' T_WORD T_VAR { ACT(get_head)($1); } read_list  { ACT(memory_list_end)(); }

    | T_STICKY_TASK T_ON  { ACT(c_sticky_task)($1, $2, 1); }

    | T_STICKY_TASK T_OFF  { ACT(c_sticky_task)($1, $2, 0); }

    | T_SECRETPOKE cccvvv ',' cccvvv  { free_node($3); ACT(c_secretpoke)($1, $2, $4); }

    | T_POKE cccvvv ',' cccvvv { free_node($3); ACT(poke_head)($1, $2, nullptr, $4); } write_list  { ACT(memory_list_end)(); }

    | T_POKE cccvvv ',' T_WORD T_VAR { free_node($3); ACT(poke_head)($1, $2, $4, $5); } write_list  { ACT(memory_list_end)(); }

    | T_DACLEVEL cccvvv  { ACT(c_daclevel)($1, $2); }

    | T_DACSETUP cccvvv  { ACT(c_dacsetup)($1, $2); }

    | T_DACSETUP T_OFF  { ACT(c_dacsetup_off)($1, $2); }

    | T_SRLATCH cccvvv ',' cccvvv  { free_node($3); ACT(c_srlatch)($1, $2, $4); }

    | T_SRLATCH T_OFF  { ACT(c_srlatch_off)($1, $2); }

    | T_INPUTTYPE cccvvv  { ACT(c_inputtype)($1, $2); }

    | T_PULLUP cccvvv ',' T_A  { ACT(c_pullup_a)(); }

    | T_PULLUP cccvvv ',' T_B  { free_node($3); ACT(c_pullup_b)($1, $2, $4); }

    | T_PULLUP cccvvv  { ACT(c_pullup)($1, $2); }

    | T_PULLUP cccvvv ',' T_C  { ACT(c_pullup_c)(); }

    | T_PULLUP T_ON  { ACT(c_pullup_on)($1, $2); }

    | T_PULLUP T_OFF  { ACT(c_pullup_off)($1, $2); }

    | T_BOOTI2C cccvvv  { ACT(booti2c_refused)(); }

    | T_READREVISION T_VAR  { ACT(c_readrevision)(); }

    | T_READFIRMWARE T_VAR  { ACT(c_readfirmware)(); }

    | T_READSILICON T_VAR  { ACT(c_readsilicon)(); }

    | T_HINTSETUP cccvvv  { ACT(c_hintsetup)(); }

    | T_COMPSETUP cccvvv ',' cccvvv  { ACT(c_compsetup)(); }

    | T_TMR3SETUP cccvvv  { ACT(c_tmr3setup)(); }

    | T_POKESFR cccvvv ',' cccvvv { free_node($3); ACT(pokesfr_head)($1, $2, nullptr, $4); } write_list  { ACT(memory_list_end)(); }

    | T_POKESFR cccvvv ',' T_WORD T_VAR { free_node($3); ACT(pokesfr_head)($1, $2, $4, $5); } write_list  { ACT(memory_list_end)(); }

    | T_PUT cccvvv ',' cccvvv { ACT(put_head)($1); } write_list  { ACT(memory_list_end)(); }

    | T_PUT cccvvv ',' T_WORD T_VAR { ACT(put_head)($1); } write_list  { ACT(memory_list_end)(); }

    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR  { release_tokens({$3, $5}); ACT(c_pulsin)($1, $2, $4, $6); }

    | T_COUNT cccvvv ',' cccvvv ',' T_VAR  { release_tokens({$3, $5}); ACT(c_count)($1, $2, $4, $6); }

    | T_PWMOUT cccvvv ',' T_OFF  { free_node($3); free_node($4); ACT(c_pwmout_off)($1, $2); }

    | T_HPWMDUTY cccvvv  { ACT(c_hpwmduty)($1, $2); }

    | T_PWMDUTY T_CONST ',' cccvvv  { free_node($3); ACT(c_pwmduty)($1, $2, $4); }

    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv  { free_node($3); free_node($5); ACT(c_pwmout)($1, $2, $4, $6, PWM_DIV_NONE); }

    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv  { ACT(c_pwmout_portc)($1); }

    | T_PWMOUT T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv
        { free_node($2); free_node($3); free_node($5); free_node($7); ACT(c_pwmout)($1, $4, $6, $8, PWM_DIV_4); }

    | T_PWMOUT T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv
        { free_node($2); free_node($3); free_node($5); free_node($7); ACT(c_pwmout)($1, $4, $6, $8, PWM_DIV_16); }

    | T_PWMOUT T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv
        { free_node($2); free_node($3); free_node($5); free_node($7); ACT(c_pwmout)($1, $4, $6, $8, PWM_DIV_64); }

    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { release_tokens({$3, $5, $7, $9}); ACT(c_hpwm)($1, $2, $4, $6, $8, $10, PWM_DIV_NONE); }

    | T_HPWM T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { release_tokens({$2, $3, $5, $7, $9, $11}); ACT(c_hpwm)($1, $4, $6, $8, $10, $12, PWM_DIV_4); }

    | T_HPWM T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { release_tokens({$2, $3, $5, $7, $9, $11}); ACT(c_hpwm)($1, $4, $6, $8, $10, $12, PWM_DIV_16); }

    | T_HPWM T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
        { release_tokens({$2, $3, $5, $7, $9, $11}); ACT(c_hpwm)($1, $4, $6, $8, $10, $12, PWM_DIV_64); }

    | T_HPWM T_OFF  { ACT(c_hpwm_off)($1, $2); }

    | T_ULTRA cccvvv ',' cccvvv ',' T_VAR  { release_tokens({$3, $5}); ACT(c_ultra)($1, $2, $4, $6); }

    | T_ULTRA cccvvv ',' T_VAR  { free_node($3); ACT(c_ultra_single)($1, $2, $4); }

    | T_READTEMP cccvvv ',' T_VAR  { free_node($3); ACT(c_readtemp)($1, $2, $4); }

    | T_READTEMP12 cccvvv ',' T_VAR  { free_node($3); ACT(c_readtemp12)($1, $2, $4); }

    | T_PLAY cccvvv ',' cccvvv  { free_node($3); ACT(c_play)($1, $2, $4, nullptr); }

    | T_PLAY cccvvv ',' cccvvv ',' cccvvv  { free_node($3); free_node($5); ACT(c_play_value)($1, $2, $4, $6); }

    | T_TUNE cccvvv ',' cccvvv ',' '(' { free_node($3); free_node($5); free_node($6); ACT(tune_head)($1, $2, $4, nullptr); }
        i2c_list ')'  { free_node($9); ACT(tune_end)(); }

    | T_TUNE cccvvv ',' cccvvv ',' cccvvv ',' '('
        { free_node($3); free_node($5); free_node($7); free_node($8); ACT(tune_value_head)($1, $2, $4, $6); }
        i2c_list ')'  { free_node($11); ACT(tune_end)(); }

    | T_PAUSEU cccvvv  { ACT(c_pauseus)($1, $2); }

    | T_PULSOUT cccvvv ',' cccvvv  { free_node($3); ACT(c_pulsout)($1, $2, $4); }

    | T_PWM cccvvv ',' cccvvv ',' cccvvv  { free_node($3); free_node($5); ACT(c_pwm)($1, $2, $4, $6); }

    | T_RANDOM T_VAR  { ACT(c_random)($1, $2); }

    | T_TABLECOPY cccvvv ',' cccvvv  { free_node($3); ACT(c_tablecopy)($1, $2, $4); }

    | T_READTABLE cccvvv ',' T_VAR { free_node($3); ACT(readtable_head)($1, $2, nullptr, $4); } read_list  { ACT(memory_list_end)(); }

    | T_READTABLE cccvvv ',' T_WORD T_VAR { free_node($3); ACT(readtable_head)($1, $2, $4, $5); } read_list  { ACT(memory_list_end)(); }

    | T_READ cccvvv ',' T_VAR { free_node($3); ACT(read_head)($1, $2, nullptr, $4); } read_list  { ACT(memory_list_end)(); }

    | T_READ cccvvv ',' T_WORD T_VAR { free_node($3); ACT(read_head)($1, $2, $4, $5); } read_list  { ACT(memory_list_end)(); }

    | T_READMEM cccvvv ',' T_VAR  { ACT(c_readmem)($1); }

    | T_RETURN  { ACT(c_return)($1); }

    | T_REVERSE cccvvv { ACT(c_reverse)($1, $2); } high_list  { $$ = nullptr; }

    | T_OWIN cccvvv ',' cccvvv ',' '(' { ACT(owin_refused)(); } i2cin_list ')'

    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' '(' { ACT(uniin_refused)(); } i2cin_list ')'

    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '(' { ACT(uniin_refused)(); } i2cin_list ')'

    | T_SERIN cccvvv ',' cccvvv ',' { release_tokens({$3, $5}); ACT(serin_vars_head)($1, $2, $4, nullptr, nullptr); }
      serv_list  { ACT(serin_end)(); }

    | T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv
      { release_tokens({$3, $5, $6}); ACT(serin_quals_head)($1, $2, $4, nullptr, nullptr, $7); }
      serq_list ')' { ACT(serin_quals_close)($10); } serv2_list  { ACT(serin_end)(); }

    | T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING
      { release_tokens({$3, $5, $6}); ACT(serin_quals_head)($1, $2, $4, nullptr, nullptr, $7); }
      serq3_list ')' { ACT(serin_quals_close)($10); } serv2_list  { ACT(serin_end)(); }

    | T_SERRCV { ACT(serin_vars_head)($1, nullptr, nullptr, nullptr, nullptr); } serv_list  { ACT(serin_end)(); }

    | T_SERRCV '(' cccvvv { free_node($2); ACT(serin_quals_head)($1, nullptr, nullptr, nullptr, nullptr, $3); }
      serq_list ')' { ACT(serin_quals_close)($6); } serv2_list  { ACT(serin_end)(); }

    | T_SERRCV '(' T_STRING { free_node($2); ACT(serin_quals_head)($1, nullptr, nullptr, nullptr, nullptr, $3); }
      serq3_list ')' { ACT(serin_quals_close)($6); } serv2_list  { ACT(serin_end)(); }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ','
      { release_tokens({$2, $4, $6, $7, $9, $11}); ACT(serin_vars_head)($1, $8, $10, $3, $5); }
      serv_list  { ACT(serin_end)(); }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv
      { release_tokens({$2, $4, $6, $7, $9, $11, $12}); ACT(serin_quals_head)($1, $8, $10, $3, $5, $13); }
      serq_list ')' { ACT(serin_quals_close)($16); } serv2_list  { ACT(serin_end)(); }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' T_STRING
      { release_tokens({$2, $4, $6, $7, $9, $11, $12}); ACT(serin_quals_head)($1, $8, $10, $3, $5, $13); }
      serq3_list ')' { ACT(serin_quals_close)($16); } serv2_list  { ACT(serin_end)(); }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ','
      { release_tokens({$2, $4, $5, $7, $9}); ACT(serin_vars_head)($1, $6, $8, $3, nullptr); }
      serv_list  { ACT(serin_end)(); }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv
      { release_tokens({$2, $4, $5, $7, $9, $10}); ACT(serin_quals_head)($1, $6, $8, $3, nullptr, $11); }
      serq_list ')' { ACT(serin_quals_close)($14); } serv2_list  { ACT(serin_end)(); }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' T_STRING
      { release_tokens({$2, $4, $5, $7, $9, $10}); ACT(serin_quals_head)($1, $6, $8, $3, nullptr, $11); }
      serq3_list ')' { ACT(serin_quals_close)($14); } serv2_list  { ACT(serin_end)(); }

    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'  { ACT(c_hserin_refused)(); }

    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv  { ACT(c_hserin_refused)(); }

    | T_HSERIN cccvvv ',' cccvvv ',' '(' cccvvv ')'  { ACT(c_hserin_refused)(); }

    | T_HSERIN cccvvv ',' cccvvv  { ACT(c_hserin_refused)(); }

    | T_HSERIN T_VAR  { ACT(c_hserin)($1, $2); }

    | T_SERRCV '[' cccvvv ',' label ']' ','
      { release_tokens({$2, $4, $6, $7}); ACT(serin_vars_head)($1, nullptr, nullptr, $3, $5); }
      serv_list  { ACT(serin_end)(); }

    | T_SERRCV '[' cccvvv ',' label ']' ',' '(' cccvvv
      { release_tokens({$2, $4, $6, $7, $8}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, $5, $9); }
      serq_list ')' { ACT(serin_quals_close)($12); } serv2_list  { ACT(serin_end)(); }

    | T_SERRCV '[' cccvvv ',' label ']' ',' '(' T_STRING
      { release_tokens({$2, $4, $6, $7, $8}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, $5, $9); }
      serq3_list ')' { ACT(serin_quals_close)($12); } serv2_list  { ACT(serin_end)(); }

    | T_SERRCV '[' cccvvv ']' ','
      { release_tokens({$2, $4, $5}); ACT(serin_vars_head)($1, nullptr, nullptr, $3, nullptr); }
      serv_list  { ACT(serin_end)(); }

    | T_SERRCV '[' cccvvv ']' ',' '(' cccvvv
      { release_tokens({$2, $4, $5, $6}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, nullptr, $7); }
      serq_list ')' { ACT(serin_quals_close)($10); } serv2_list  { ACT(serin_end)(); }

    | T_SERRCV '[' cccvvv ']' ',' '(' T_STRING
      { release_tokens({$2, $4, $5, $6}); ACT(serin_quals_head)($1, nullptr, nullptr, $3, nullptr, $7); }
      serq3_list ')' { ACT(serin_quals_close)($10); } serv2_list  { ACT(serin_end)(); }

    | T_OWOUT cccvvv ',' cccvvv ',' '(' { ACT(owout_refused)(); } i2c_list ')'

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv  { ACT(uniout_refused)(); }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' '(' { ACT(uniout_refused)(); } i2c_list ')'

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '(' { ACT(uniout_refused)(); } i2c_list ')'

    | T_SEROUT T_A0 ',' T_CONST ',' '(' { release_tokens({$3, $5, $6}); ACT(serout_a0_head)($1, $2, $4); } ser_list ')'
        { free_node($9); ACT(ser_end)(); }

    | T_SEROUT cccvvv ',' cccvvv ',' '(' { release_tokens({$3, $5, $6}); ACT(serout_head)($1, $2, $4); } ser_list ')'
        { free_node($9); ACT(ser_end)(); }

    | T_SERTXD '(' { free_node($2); ACT(sertxd_head)($1); } ser_list ')'  { free_node($5); ACT(ser_end)(); }

    | T_HSEROUT cccvvv ',' '(' { release_tokens({$3, $4}); ACT(hserout_head)($1, $2); } ser_list ')'  { free_node($7); ACT(ser_end)(); }

    | T_RFOUT cccvvv ',' '(' { release_tokens({$3, $4}); ACT(rfout_head)($1, $2); } rfout_list ')'  { free_node($7); ACT(rfout_end)(); }

    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { node *vars[] = {$4, $6, $8, $10, $12, $14, $16, $18};
          release_tokens({$3, $5, $7, $9, $11, $13, $15, $17});
          ACT(c_rfin)($1, $2, vars); }

    | T_SETFREQ cccvvv  { ACT(c_setfreq)($1, $2); }

    | T_CALIBFREQ cccvvv  { ACT(c_calibfreq)($1, $2); }

    | T_READOUTPUTS T_VAR  { ACT(c_readoutputs)(); }

    | T_READPORTC T_VAR  { ACT(c_readportc)(); }

    | T_RECONNECT  { ACT(c_reconnect)($1); }

    | T_DISCONNECT  { ACT(c_disconnect)($1); }

    | T_DISABLEBOD  { ACT(c_disablebod)($1); }

    | T_ENABLEBOD  { ACT(c_enablebod)($1); }

    | T_SRSET  { ACT(c_srset)($1); }

    | T_SRRESET  { ACT(c_srreset)($1); }

    | T_PUSH { ACT(push_refused)(); } i2c_list

    | T_POP { ACT(pop_refused)(); } i2cin_list

    | T_PUSHVAR  { ACT(pushram_refused)(); }

    | T_PUSHVAR T_CLEAR  { ACT(pushram_refused)(); }

    | T_PUSHVAR_CLR  { ACT(pushram_refused)(); }

    | T_PUSHVAR_POP  { ACT(pushram_refused)(); }

    | T_PUSHVAR_CLR_POP  { ACT(pushram_refused)(); }

    | T_POPVAR  { ACT(popram_refused)(); }

    | T_CALIBFREQ '-' cccvvv  { ACT(c_calibfreq_minus)($1, $2, $3); }

    | T_NAP cccvvv  { ACT(c_nap)($1, $2); }

    | T_SLEEP cccvvv  { ACT(c_sleep)($1, $2); }

    | T_HIBERNATE cccvvv  { ACT(c_hibernate)(); }

    | T_DOZE cccvvv  { ACT(c_doze)(); }

    | T_SHIFTIN cccvvv ',' cccvvv ',' cccvvv ',' '(' { ACT(shiftin_refused)(); } shiftin_list ')'

    | T_SHIFTOUT cccvvv ',' cccvvv ',' cccvvv ',' '(' { ACT(shiftout_refused)(); } shiftout_list ')'

    | T_SOUND cccvvv ',' '(' { free_node($3); free_node($4); ACT(sound_head)($1, $2); } sound_list ')'
        { free_node($7); ACT(sound_end)(); }

    | T_SYMBOL T_VAR '=' cccvvv  { ACT(c_symbol_stmt)($1, $2, $3, $4); }

    | T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv  { ACT(c_symbol_stmt_add)($1, $2, $3, $4, $5, $6); }

    | T_TOGGLE cccvvv { ACT(c_toggle)($1, $2); } high_list  { $$ = nullptr; }

    | T_TOGGLE T_A0  { ACT(c_toggle_a0)($1, $2); }

    | T_WRITE cccvvv ',' cccvvv { free_node($3); ACT(write_head)($1, $2, nullptr, $4); } write_list  { ACT(memory_list_end)(); }

    | T_WRITE cccvvv ',' T_WORD T_VAR { free_node($3); ACT(write_head)($1, $2, $4, $5); } write_list  { ACT(memory_list_end)(); }

    | T_WRITEMEM cccvvv ',' cccvvv  { ACT(c_writemem)($1); }

    | T_SWAP T_VAR ',' T_VAR  { ACT(c_swap)($1, $2, $3, $4); }

    | T_SETBIT T_VAR ',' cccvvv  { ACT(c_setbit)($1); }

    | T_TOGGLEBIT T_VAR ',' cccvvv  { ACT(c_togglebit)($1); }

    | T_CLEARBIT T_VAR ',' cccvvv  { ACT(c_clearbit)($1); }
    ;

assign
    : T_VAR '=' cccvvv math_operator cccvvv { ACT(assign_math_head)($1, $1, $2, $3, $4, $5); } op_list
        { ACT(assign_chain_end)(); }

    | T_VAR '=' unary_operator cccvvv { ACT(assign_unary)($1, $1); } op_list  { ACT(assign_chain_end)(); }

    | T_VAR '=' cccvvv T_NAND cccvvv { ACT(assign_nandnor_head)($1, $1, $2, $3, $4, $5, "\tNAND\t", kOpAnd); }
        op_list  { ACT(assign_chain_end)(); }

    | T_VAR '=' cccvvv T_NOR cccvvv { ACT(assign_nandnor_head)($1, $1, $2, $3, $4, $5, "\tNOR\t", kOpOr); }
        op_list  { ACT(assign_chain_end)(); }

    | T_VAR '=' T_NOT cccvvv { ACT(assign_not_head)($1, $1, $2, $3, $4); } op_list  { ACT(assign_chain_end)(); }

    | T_VAR '=' '-' cccvvv math_operator cccvvv { ACT(assign_neg_math_head)($1, $1, $2, $3, $4, $5, $6); }
        op_list  { ACT(assign_chain_end)(); }

    | T_VAR '=' cccvvv  { ACT(assign_copy)(nullptr, $1, $2, $3); }

    | T_VAR '=' '-' cccvvv  { ACT(assign_negate)(nullptr, $1, $2, $3, $4); }

    | T_INC T_VAR  { ACT(assign_inc)($1, $2); }

    | T_DEC T_VAR  { ACT(assign_dec)($1, $2); }

    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR  { ACT(c_bcdtoascii)($1, {$2, $4, $6}, {$3, $5}); }

    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { ACT(c_bcdtoascii)($1, {$2, $4, $6, $8, $10}, {$3, $5, $7, $9}); }

    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { ACT(c_bintoascii)($1, {$2, $4, $6, $8}, {$3, $5, $7}); }

    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { ACT(c_bintoascii)($1, {$2, $4, $6, $8, $10, $12}, {$3, $5, $7, $9, $11}); }

    | T_LET T_VAR '=' unary_operator cccvvv { ACT(assign_unary)($1, $2); } op_list  { ACT(assign_chain_end)(); }

    | T_LET T_VAR '=' cccvvv math_operator cccvvv { ACT(assign_math_head)($1, $2, $3, $4, $5, $6); } op_list
        { ACT(assign_chain_end)(); }

    | T_LETT T_VAR '=' { ACT(lett_start)($1, $2, $3); } bracket_maths  { ACT(lett_end)(); }

    | T_LET T_VAR '=' cccvvv T_NAND cccvvv { ACT(assign_nandnor_head)($1, $2, $3, $4, $5, $6, "\tNAND\t", kOpAnd); }
        op_list  { ACT(assign_chain_end)(); }

    | T_LET T_VAR '=' cccvvv T_NOR cccvvv { ACT(assign_nandnor_head)($1, $2, $3, $4, $5, $6, "\tNOR\t", kOpOr); }
        op_list  { ACT(assign_chain_end)(); }

    | T_LET T_VAR '=' T_NOT cccvvv { ACT(assign_not_head)($1, $2, $3, $4, $5); } op_list  { ACT(assign_chain_end)(); }

    | T_LET T_VAR '=' '-' cccvvv math_operator cccvvv { ACT(assign_neg_math_head)($1, $2, $3, $4, $5, $6, $7); }
        op_list  { ACT(assign_chain_end)(); }

    | T_LET T_VAR '=' cccvvv  { ACT(assign_copy)($1, $2, $3, $4); }

    | T_LET T_VAR '=' '-' cccvvv  { ACT(assign_negate)($1, $2, $3, $4, $5); }

    | T_LET T_PORTC '=' cccvvv  { ACT(c_portc_assign)(); }

    | T_PORTC '=' cccvvv  { ACT(c_portc_assign)(); }

    | T_LET T_DIRSC '=' cccvvv  { ACT(c_dirsc_assign)(); }

    | T_DIRSC '=' cccvvv  { ACT(c_dirsc_assign)(); }

    | T_LET T_TRISC '=' cccvvv  { ACT(c_trisc_assign)(); }

    | T_TRISC '=' cccvvv  { ACT(c_trisc_assign)(); }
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

op_list
    : %empty  { $$ = nullptr; }
    | op_list math_operator cccvvv  { ACT(assign_op_item)($2, $3); $$ = nullptr; }
    ;

math_operator
    : '-'  { $1->tok = 2; }
    | '+'  { $1->tok = 3; }
    | '*'  { $1->tok = 4; }
    | T_MULT_H  { $1->tok = 5; }
    | '%'  { $1->tok = 6; }
    | '/'  { $1->tok = 7; }
    | T_ANDNOT  { $1->tok = 8; }
    | T_LOG_AND  { $1->tok = 9; }
    | '&'  { $1->tok = 9; }
    | T_ORNOT  { $1->tok = 10; }
    | '|'  { $1->tok = 11; }
    | T_LOG_OR  { $1->tok = 11; }
    | T_XORNOT  { $1->tok = 12; }
    | '^'  { $1->tok = 13; }
    | T_MIN  { $1->tok = 14; }
    | T_MAX  { $1->tok = 15; }
    ;

unary_operator
    : T_DCD  { $1->tok = 0; }
    | T_INV  { $1->tok = 1; }
    | T_NCD  { $1->tok = 2; }
    | T_SIN  { $1->tok = 3; }
    | T_COS  { $1->tok = 4; }
    | T_SQR  { $1->tok = 5; }
    | T_BINTOBCD  { $1->tok = 6; }
    | T_BCDTOBIN  { $1->tok = 7; }
    | T_NOB  { $1->tok = 8; }
    | T_ATAN  { $1->tok = 9; }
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

read_list
    : %empty  { $$ = nullptr; }
    | ',' T_VAR { free_node($1); ACT(read_item)($2); } read_list  { ACT(memory_list_end)(); $$ = nullptr; }
    | ',' T_WORD T_VAR { free_node($1); ACT(read_word_item)($2, $3); } read_list  { ACT(memory_list_end)(); $$ = nullptr; }
    ;

write_list
    : %empty  { $$ = nullptr; }
    | ',' cccvvv { free_node($1); ACT(write_item)($2); } write_list  { ACT(memory_list_end)(); $$ = nullptr; }
    | ',' T_WORD T_VAR { free_node($1); ACT(write_word_item)($2, $3); } write_list  { ACT(memory_list_end)(); $$ = nullptr; }
    ;

high_list
    : %empty  { $$ = nullptr; }
    | ',' cccvvv { ACT(pin_list_item)($1, $2); } high_list
    ;

serv2_list
    : %empty  { $$ = nullptr; }
    | ',' { ACT(serin_vars_after_quals)($1); } serv_list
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
    : %empty  { $$ = nullptr; }
    | ',' { free_node($1); } serq2_list
    ;

serq3_list
    : %empty  { $$ = nullptr; }
    | ',' { free_node($1); } serq2_list
    ;

serq2_list
    : serq_expr
    | serq2_list ',' serq_expr  { free_node($2); }
    ;

serq_expr
    : cccvvv  { ACT(serin_qualifier)($1); $$ = nullptr; }
    | T_STRING  { ACT(serin_qualifier)($1); $$ = nullptr; }
    ;

fixup_var
    : T_VAR
    ;

cv_list
    : cv_expr
    | cv_list ',' { ACT(look_separator)($2); } cv_expr
    ;

cv_expr
    : cccvvv  { ACT(look_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(look_string)($1); $$ = nullptr; }
    ;

sound_list
    : sound_pair
    | sound_list ',' { free_node($2); ACT(sound_next_note)(); } sound_pair
    ;

sound_pair
    : cccvvv ',' cccvvv  { free_node($2); ACT(sound_note)($1, $3); $$ = nullptr; }
    ;

shiftin_list
    : shiftin_pair
    | shiftin_list ',' { /* never runs: shiftin is refused before its list */ } shiftin_pair
    ;

shiftin_pair
    : T_VAR '/' cccvvv
    | T_VAR
    ;

shiftout_list
    : shiftout_pair
    | shiftout_list ',' { /* never runs: shiftout is refused before its list */ } shiftout_pair
    ;

shiftout_pair
    : cccvvv '/' cccvvv
    | cccvvv
    ;

do_list
    : do_default
    | T_WHILE log_expr { ACT(condition_first)($1, "while", $2, true); } do_notandor  { ACT(do_condition_end)(); $$ = nullptr; }
    | T_UNTIL log_expr { ACT(condition_first)($1, "until", $2, false); } do_andor  { ACT(do_condition_end)(); $$ = nullptr; }
    ;

do_default
    : %empty  { ACT(do_plain)(); $$ = nullptr; }
    ;

do_andor
    : %empty  { $$ = nullptr; }
    | T_LOG_AND { ACT(condition_connector)($1, CONNECT_AND, false); } log_expr2 do_andor  { $$ = nullptr; }
    | T_LOG_OR { ACT(condition_connector)($1, CONNECT_OR, false); } log_expr2 do_andor  { $$ = nullptr; }
    ;

do_notandor
    : %empty  { $$ = nullptr; }
    | T_LOG_OR { ACT(condition_connector)($1, CONNECT_OR, true); } not_log_expr2 do_notandor  { $$ = nullptr; }
    | T_LOG_AND { ACT(condition_connector)($1, CONNECT_AND, true); } not_log_expr2 do_notandor  { $$ = nullptr; }
    ;

loop_list
    : loop_default
    | T_WHILE log_expr { ACT(condition_first)($1, "while", $2, false); } do_andor  { ACT(loop_condition_end)(); $$ = nullptr; }
    | T_UNTIL log_expr { ACT(condition_first)($1, "until", $2, true); } do_notandor  { ACT(loop_condition_end)(); $$ = nullptr; }
    ;

loop_default
    : %empty  { ACT(loop_plain)(); $$ = nullptr; }
    ;

log_list
    : log_expr T_THEN  { ACT(if_then_block)($1, $2); $$ = nullptr; }
    | log_expr T_THEN T_EXIT  { free_node($3); ACT(if_then_exit)($1, $2); $$ = nullptr; }
    | log_expr T_THEN label  { ACT(if_then_goto)($1, $2, $3); $$ = nullptr; }
    | log_expr T_THEN T_GOTO label  { free_node($3); ACT(if_then_goto)($1, $2, $4); $$ = nullptr; }
    | log_expr T_THEN T_GOSUB label  { free_node($3); ACT(if_then_gosub)($1, $2, $4); $$ = nullptr; }
    | log_expr T_LOG_AND { ACT(if_andor)($1, $2, CONNECT_AND); } log_list  { $$ = nullptr; }
    | log_expr T_LOG_OR { ACT(if_andor)($1, $2, CONNECT_OR); } log_list  { $$ = nullptr; }
    ;

log_list_else
    : not_log_expr T_THEN  { ACT(elseif_then)($1, $2); $$ = nullptr; }
    | not_log_expr T_LOG_OR { ACT(elseif_andor)($1, $2, CONNECT_OR); } log_list_else  { $$ = nullptr; }
    | not_log_expr T_LOG_AND { ACT(elseif_andor)($1, $2, CONNECT_AND); } log_list_else  { $$ = nullptr; }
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

log_expr
    : T_VAR log_operator cccvvv  { $$ = ACT(compare)($1, $2, $3); }
    | T_VAR T_BIT cccvvv T_SET  { ACT(compare_bit_set)(); }
    | T_VAR T_BIT cccvvv T_CLEAR  { ACT(compare_bit_clear)(); }
    | T_VAR log_operator T_ON  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, 1)); }
    | T_VAR log_operator T_OFF  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, 0)); }
    ;

not_log_expr
    : T_VAR not_log_operator cccvvv  { $$ = ACT(compare)($1, $2, $3); }
    | T_VAR T_BIT cccvvv T_SET  { ACT(compare_bit_set)(); }
    | T_VAR T_BIT cccvvv T_CLEAR  { ACT(compare_bit_clear)(); }
    | T_VAR not_log_operator T_ON  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, 1)); }
    | T_VAR not_log_operator T_OFF  { $$ = ACT(compare)($1, $2, ACT(on_off)($3, 0)); }
    ;

log_expr2
    : T_VAR log_operator cccvvv  { ACT(compare_chained)($1, $2, $3, false); $$ = nullptr; }
    | T_VAR T_BIT cccvvv T_SET  { ACT(compare_bit_set)(); }
    | T_VAR T_BIT cccvvv T_CLEAR  { ACT(compare_bit_clear)(); }
    | T_VAR log_operator T_ON  { ACT(compare_chained)($1, $2, ACT(on_off)($3, 1), false); $$ = nullptr; }
    | T_VAR log_operator T_OFF  { ACT(compare_chained)($1, $2, ACT(on_off)($3, 0), false); $$ = nullptr; }
    ;

not_log_expr2
    : T_VAR not_log_operator cccvvv  { ACT(compare_chained)($1, $2, $3, true); $$ = nullptr; }
    | T_VAR T_BIT cccvvv T_SET  { ACT(compare_bit_set)(); }
    | T_VAR T_BIT cccvvv T_CLEAR  { ACT(compare_bit_clear)(); }
    | T_VAR not_log_operator T_ON  { ACT(compare_chained)($1, $2, ACT(on_off)($3, 1), true); $$ = nullptr; }
    | T_VAR not_log_operator T_OFF  { ACT(compare_chained)($1, $2, ACT(on_off)($3, 0), true); $$ = nullptr; }
    ;

log_operator
    : '='  { $$ = ACT(log_op)($1, CMP_EQ); }
    | T_LOG_NE  { $$ = ACT(log_op)($1, CMP_NE); }
    | T_LOG_LE  { $$ = ACT(log_op)($1, CMP_LE); }
    | T_LOG_GE  { $$ = ACT(log_op)($1, CMP_GE); }
    | T_LOG_G  { $$ = ACT(log_op)($1, CMP_GT); }
    | T_LOG_L  { $$ = ACT(log_op)($1, CMP_LT); }
    ;

not_log_operator
    : '='  { $$ = ACT(not_log_op)($1, CMP_EQ); }
    | T_LOG_NE  { $$ = ACT(not_log_op)($1, CMP_NE); }
    | T_LOG_LE  { $$ = ACT(not_log_op)($1, CMP_LE); }
    | T_LOG_GE  { $$ = ACT(not_log_op)($1, CMP_GE); }
    | T_LOG_G  { $$ = ACT(not_log_op)($1, CMP_GT); }
    | T_LOG_L  { $$ = ACT(not_log_op)($1, CMP_LT); }
    ;

table_list
    : table_eeprom
    | table_list ',' table_eeprom  { free_node($2); }
    ;

table_eeprom
    : T_CONST  { ACT(table_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(table_item)($1); $$ = nullptr; }
    ;

data_list
    : data_eeprom
    | data_list ',' data_eeprom  { free_node($2); }
    ;

data_eeprom
    : T_CONST  { ACT(eeprom_item)($1); $$ = nullptr; }
    | T_STRING  { ACT(eeprom_item)($1); $$ = nullptr; }
    ;

%%

// The generated parser's own rule tables, for the test that pins the rule
// numbering (the statement actions and their documentation cite rule numbers).
namespace mt {

int grammar_rule_count() { return YYNRULES; }
const char *grammar_rule_lhs(int rule) { return yytname[yyr1[rule]]; }
int grammar_rule_length(int rule) { return yyr2[rule]; }

}  // namespace mt
