/* Grammar of the multitasking generation. Each rule's action compiles its
   statement at once; the actions live in the grammar/ sources. */
%code requires {
#include "frontend/node.h"
}
%code {
#include "frontend/diag.h"
#include "grammar/actions.h"
int yylex();
}

%define api.value.type {struct node *}
%define parse.error simple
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
    | T_LABEL  { put_label($1); $$ = nullptr; }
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

    | T_BRANCH cccvvv ',' '(' { free_node($3); free_node($4); branch_head($1, $2); } label_list ')'
        { free_node($7); branch_end(); }

    | T_ON cccvvv T_GOTO { free_node($3); branch_head($1, $2); } label_list  { branch_end(); }

    | T_ON cccvvv T_GOSUB { ongosub_head($1, $2); } gosub_label_list  { ongosub_end($1, $2, $3); }

    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        { release_punct($3, $5, $7, $9); release_punct($11, $13);
          c_button($1, $2, $4, $6, $8, $10, $12, $14); }

    | T_SLOTFILE T_CONST ',' T_STRING  { free_node($3); d_slotfile($1, $2, $4); }

    | T_FLOWCELL T_CONST ',' T_CONST  { free_node($3); d_pair($1, "flowcell", $2, $4); }

    | T_FLOWLINE T_CONST ',' T_CONST  { free_node($3); d_pair($1, "flowline", $2, $4); }

    | T_FLOWBREAK T_CONST ',' T_CONST  { free_node($3); d_pair($1, "flowbreak", $2, $4); }

    | T_FLOWBREAK  { d_flowbreak($1); }

    | T_TITLE T_STRING  { d_text($1, "\n#TITLE ", $2); }

    | T_ASMSTRING T_STRING  { d_text($1, "\n#ASMSTRING ", $2); }

    | T_SIMSPEED T_CONST  { d_number($1, "simspeed", $2, -1, nullptr); }

    | T_SIMTASK T_CONST  { d_number($1, "simtask", $2, 7, "Task must be 0-7"); }

    | T_SIMTASK T_ALL  { free_node($2); d_fixed($1, "\n#FIRM 00 simtask 255"); }

    | T_TERMINAL T_CONST  { d_number($1, "terminal", $2, -1, nullptr); }

    | T_TERMINAL T_OFF  { free_node($2); d_fixed($1, "\n#FIRM 00 terminal 0"); }

    | T_DEBUG  { not_built(); }

    | T_DEBUG T_VAR  { not_built(); }

    | T_EEPROM '(' data_list ')'  { not_built(); }

    | T_EEPROM T_CONST ',' '(' { /* $@4 */ } data_list ')'  { not_built(); }

    | T_TABLE '(' table_list ')'  { not_built(); }

    | T_TABLE T_CONST ',' '(' { /* $@5 */ } table_list ')'  { not_built(); }

    | T_RUN cccvvv  { c_run($1, $2); }

    | T_RESUME cccvvv  { c_resume($1, $2); }

    | T_SUSPEND cccvvv  { c_suspend($1, $2); }

    | T_RESTART cccvvv  { c_restart($1, $2); }

    | T_END  { c_end($1); }

    | T_RESET  { c_reset($1); }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv  { not_built(); }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP cccvvv  { not_built(); }

    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv  { not_built(); }

    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv T_STEP cccvvv  { not_built(); }

    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv  { not_built(); }

    | T_GOSUB label  { c_gosub($1, $2); }

    | T_SETINT T_OFF  { c_setint_off($1, $2); }

    | T_SETINT cccvvv ',' cccvvv  { free_node($3); c_setint($1, $2, $4); }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv  { release_punct($2, $4); c_setint($1, $3, $5); }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_C  { release_punct($2, $4, $6, $7); c_setint($1, $3, $5); }

    | T_SETINT T_LOG_AND cccvvv ',' cccvvv ',' T_B  { c_setint_portb(); }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv  { release_punct($2, $4); c_setint_or($1, $3, $5); }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_C  { release_punct($2, $4, $6, $7); c_setint_or($1, $3, $5); }

    | T_SETINT T_LOG_OR cccvvv ',' cccvvv ',' T_B  { c_setint_portb(); }

    | T_SETINT cccvvv ',' cccvvv ',' T_B  { c_setint_portb(); }

    | T_SETINT cccvvv ',' cccvvv ',' T_C  { release_punct($3, $5, $6); c_setint($1, $2, $4); }

    | T_SETINT T_NOT cccvvv ',' cccvvv  { release_punct($2, $4); c_setint_not($1, $3, $5); }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_B  { c_setint_portb(); }

    | T_SETINT T_NOT cccvvv ',' cccvvv ',' T_C  { release_punct($2, $4, $6, $7); c_setint_not($1, $3, $5); }

    | T_SETINTFLAGS cccvvv ',' cccvvv  { c_setintflags(); }

    | T_SETINTFLAGS T_NOT cccvvv ',' cccvvv  { c_setintflags(); }

    | T_GOTO label  { c_goto($1, $2); }

    | T_STOP  { c_stop($1); }

    | T_HIGH cccvvv { c_high($1, $2); } high_list  { $$ = nullptr; }

    | T_HIGH T_PORTB cccvvv { c_high_portb(); } high_list  { $$ = nullptr; }

    | T_HIGH T_PORTC cccvvv { c_high_portc(); } high_list  { $$ = nullptr; }

    | T_SWITCH T_ON cccvvv { c_switch_on($1, $2, $3); } high_list  { $$ = nullptr; }

    | T_SWITCH T_OFF cccvvv { c_switch_off($1, $2, $3); } high_list  { $$ = nullptr; }

    | T_FORWARD T_A  { c_forward_a($1, $2); }

    | T_BACKWARD T_A  { c_backward_a($1, $2); }

    | T_HALT T_A  { c_halt_a($1, $2); }

    | T_FORWARD T_B  { c_forward_b($1, $2); }

    | T_BACKWARD T_B  { c_backward_b($1, $2); }

    | T_HALT T_B  { c_halt_b($1, $2); }

    | T_DO { /* $@11 */ } do_list  { not_built(); }

    | T_LOOP { /* $@12 */ } loop_list  { not_built(); }

    | T_EXIT  { not_built(); }

    | T_ELSEIF { /* $@13 */ } log_list_else  { not_built(); }

    | T_ELSE T_IF { /* $@14 */ } log_list_else  { not_built(); }

    | T_ELSEIF T_PORTA { /* $@15 */ } log_list_else  { not_built(); }

    | T_ELSE T_IF T_PORTA { /* $@16 */ } log_list_else  { not_built(); }

    | T_ELSEIF T_PORTC { /* $@17 */ } log_list_else  { not_built(); }

    | T_ELSE T_IF T_PORTC { /* $@18 */ } log_list_else  { not_built(); }

    | T_ELSE  { not_built(); }

    | T_ENDIF  { not_built(); }

    | T_END T_IF  { not_built(); }

    | T_ENDSELECT  { not_built(); }

    | T_END T_SELECT  { not_built(); }

    | T_SELECT T_VAR  { not_built(); }

    | T_SELECT T_CASE T_VAR  { not_built(); }

    | T_CASE log_operator cccvvv  { not_built(); }

    | T_CASE { /* $@19 */ } case_list  { not_built(); }

    | T_IF { /* $@20 */ } log_list  { not_built(); }

    | T_IF T_PORTC { /* $@21 */ } log_list  { not_built(); }

    | T_IF T_PORTA { /* $@22 */ } log_list  { not_built(); }

    | T_INPUT cccvvv { c_input($1, $2); } high_list  { $$ = nullptr; }

    | T_LOOKDOWN cccvvv ',' '(' { /* $@24 */ } cv_list ')' ',' { /* $@25 */ } fixup_var  { not_built(); }

    | T_LOOKUP cccvvv ',' '(' { /* $@26 */ } cv_list ')' ',' { /* $@27 */ } fixup_var  { not_built(); }

    | T_LOW cccvvv { c_low($1, $2); } high_list  { $$ = nullptr; }

    | T_LOW T_PORTB cccvvv { c_low_portb(); } high_list  { $$ = nullptr; }

    | T_LOW T_PORTC cccvvv { c_low_portc(); } high_list  { $$ = nullptr; }

    | T_NEXT  { not_built(); }

    | T_NEXT T_VAR  { not_built(); }

    | T_OUTPUT cccvvv { c_output($1, $2); } high_list  { $$ = nullptr; }

    | T_PAUSE_INT cccvvv  { c_pause_int($1, $2); }

    | T_PAUSE cccvvv  { c_pause($1, $2); }

    | T_WAIT T_CONST  { c_wait($1, $2); }

    | T_POT cccvvv ',' cccvvv ',' T_VAR  { c_pot(); }

    | T_TOUCH cccvvv ',' T_VAR  { free_node($3); c_touch($1, $2, $4, nullptr); }

    | T_TOUCH cccvvv ',' T_VAR '-' T_CONST  { release_punct($3, $5); c_touch($1, $2, $4, $6); }

    | T_TOUCH16 cccvvv ',' T_VAR  { free_node($3); c_touch16($1, $2, $4); }

    | T_TOUCH16 '[' cccvvv ']' ',' cccvvv ',' T_VAR
        { release_punct($2, $4, $5, $7); c_touch16_config($1, $3, $6, $8); }

    | T_READADC cccvvv ',' T_VAR  { free_node($3); c_readadc($1, $2, $4); }

    | T_READADC10 cccvvv ',' T_VAR  { free_node($3); c_readadc10($1, $2, $4); }

    | T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR
        { release_punct($3, $5); c_readinternaltemp($1, $2, $4, $6, false); }

    | T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR
        { release_punct($3, $4, $6); c_readinternaltemp($1, $2, $5, $7, true); }

    | T_CALIBADC10 T_VAR  { c_calibadc10($1, $2); }

    | T_CALIBADC T_VAR  { c_calibadc($1, $2); }

    | T_READDAC10 T_VAR  { c_readdac10($1, $2); }

    | T_READDAC T_VAR  { c_readdac($1, $2); }

    | T_HIGH T_A0  { c_high_a0(); }

    | T_SWITCH T_ON T_A0  { c_switch_on_a0(); }

    | T_LOW T_A0  { c_low_a0(); }

    | T_SWITCH T_OFF T_A0  { c_switch_off_a0(); }

    | T_ADCCONFIG cccvvv  { c_adcconfig($1, $2); }

    | T_FVRSETUP cccvvv  { c_fvrsetup($1, $2); }

    | T_FVRSETUP T_OFF  { c_fvrsetup_off($1, $2); }

    | T_ENABLETIME  { c_enabletime($1); }

    | T_DISABLETIME  { c_disabletime($1); }

    | T_INFRAIN  { not_built(); }

    | T_INFRAIN2  { not_built(); }

    | T_IRIN '[' cccvvv ']' ',' cccvvv ',' T_VAR  { not_built(); }

    | T_IRIN '[' cccvvv ',' label ']' ',' cccvvv ',' T_VAR  { not_built(); }

    | T_IRIN cccvvv ',' T_VAR  { not_built(); }

    | T_INFRAOUT cccvvv ',' cccvvv  { not_built(); }

    | T_IROUT cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_KBIN '[' cccvvv ',' label ']' ',' T_VAR  { not_built(); }

    | T_KBIN '[' cccvvv ']' ',' T_VAR  { not_built(); }

    | T_KBIN T_VAR  { not_built(); }

    | T_KBIN '[' cccvvv ',' label ']' ',' '#' T_VAR  { not_built(); }

    | T_KBIN '[' cccvvv ']' ',' '#' T_VAR  { not_built(); }

    | T_KBIN '#' T_VAR  { not_built(); }

    | T_KEYIN  { not_built(); }

    | T_KEYLED cccvvv  { not_built(); }

    | T_I2CREAD cccvvv ',' '(' { /* $@32 */ } i2cin_list ')'  { not_built(); }

    | T_I2CREAD '[' cccvvv ']' ',' cccvvv ',' '(' { /* $@33 */ } i2cin_list ')'  { not_built(); }

    | T_I2CREAD '(' { /* $@34 */ } i2cin_list ')'  { not_built(); }

    | T_I2CREAD '[' cccvvv ']' ',' '(' { /* $@35 */ } i2cin_list ')'  { not_built(); }

    | T_I2CWRITE cccvvv ',' '(' { /* $@36 */ } i2c_list ')'  { not_built(); }

    | T_I2CWRITE '[' cccvvv ']' ',' cccvvv ',' '(' { /* $@37 */ } i2c_list ')'  { not_built(); }

    | T_I2CWRITE '[' cccvvv ']' ',' '(' { /* $@38 */ } i2c_list ')'  { not_built(); }

    | T_I2CWRITE '(' { /* $@39 */ } i2c_list ')'  { not_built(); }

    | T_HSPIOUT '(' { /* $@40 */ } i2c_list ')'  { not_built(); }

    | T_HSPIIN '(' { /* $@41 */ } i2cin_list ')'  { not_built(); }

    | T_SETUPTIMER cccvvv  { c_settimer(); }

    | T_SETUPTIMER T_COUNT cccvvv  { c_settimer(); }

    | T_SETUPTIMER T_OFF  { c_settimer(); }

    | T_SETUPSERIAL T_OFF  { not_built(); }

    | T_SETUPSERIAL cccvvv ',' cccvvv  { not_built(); }

    | T_SETUPSPI cccvvv ',' cccvvv  { not_built(); }

    | T_SETUPSPI T_OFF  { not_built(); }

    | T_SETUPI2C T_OFF  { not_built(); }

    | T_SETUPI2C T_I2CFAMILY ',' cccvvv  { not_built(); }

    | T_SETUPI2C T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_RESETOWCLK cccvvv  { not_built(); }

    | T_READOWCLK cccvvv  { not_built(); }

    | T_READOWSN cccvvv  { not_built(); }

    | T_SERVO cccvvv ',' cccvvv  { not_built(); }

    | T_SERVO cccvvv ',' T_OFF  { not_built(); }

    | T_SERVO '[' cccvvv ']' ',' cccvvv ',' cccvvv  { not_built(); }

    | T_SERVOPOS cccvvv ',' cccvvv  { not_built(); }

    | T_SERVOPOS cccvvv ',' T_OFF  { not_built(); }

    | T_SECRETPEEK cccvvv ',' T_VAR  { not_built(); }

    | T_PEEK cccvvv ',' T_VAR { /* $@42 */ } read_list  { not_built(); }

    | T_PEEK cccvvv ',' T_WORD T_VAR { /* $@43 */ } read_list  { not_built(); }

    | T_PEEKSFR cccvvv ',' T_VAR { /* $@44 */ } read_list  { not_built(); }

    | T_PEEKSFR cccvvv ',' T_WORD T_VAR { /* $@45 */ } read_list  { not_built(); }

    | T_GET cccvvv ',' T_VAR { /* $@46 */ } read_list  { not_built(); }

    | T_GET cccvvv ',' T_WORD T_VAR { /* $@47 */ } read_list  { not_built(); }

    | T_STICKY_TASK T_ON  { c_sticky_task($1, $2, 1); }

    | T_STICKY_TASK T_OFF  { c_sticky_task($1, $2, 0); }

    | T_SECRETPOKE cccvvv ',' cccvvv  { not_built(); }

    | T_POKE cccvvv ',' cccvvv { /* $@48 */ } write_list  { not_built(); }

    | T_POKE cccvvv ',' T_WORD T_VAR { /* $@49 */ } write_list  { not_built(); }

    | T_DACLEVEL cccvvv  { c_daclevel($1, $2); }

    | T_DACSETUP cccvvv  { c_dacsetup($1, $2); }

    | T_DACSETUP T_OFF  { c_dacsetup_off($1, $2); }

    | T_SRLATCH cccvvv ',' cccvvv  { free_node($3); c_srlatch($1, $2, $4); }

    | T_SRLATCH T_OFF  { c_srlatch_off($1, $2); }

    | T_INPUTTYPE cccvvv  { c_inputtype(); }

    | T_PULLUP cccvvv ',' T_A  { c_pullup_a(); }

    | T_PULLUP cccvvv ',' T_B  { free_node($3); c_pullup_b($1, $2, $4); }

    | T_PULLUP cccvvv  { c_pullup($1, $2); }

    | T_PULLUP cccvvv ',' T_C  { c_pullup_c(); }

    | T_PULLUP T_ON  { c_pullup_on($1, $2); }

    | T_PULLUP T_OFF  { c_pullup_off($1, $2); }

    | T_BOOTI2C cccvvv  { not_built(); }

    | T_READREVISION T_VAR  { c_readrevision(); }

    | T_READFIRMWARE T_VAR  { c_readfirmware(); }

    | T_READSILICON T_VAR  { c_readsilicon(); }

    | T_HINTSETUP cccvvv  { c_hintsetup(); }

    | T_COMPSETUP cccvvv ',' cccvvv  { c_compsetup(); }

    | T_TMR3SETUP cccvvv  { c_tmr3setup(); }

    | T_POKESFR cccvvv ',' cccvvv { /* $@50 */ } write_list  { not_built(); }

    | T_POKESFR cccvvv ',' T_WORD T_VAR { /* $@51 */ } write_list  { not_built(); }

    | T_PUT cccvvv ',' cccvvv { /* $@52 */ } write_list  { not_built(); }

    | T_PUT cccvvv ',' T_WORD T_VAR { /* $@53 */ } write_list  { not_built(); }

    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR  { release_punct($3, $5); c_pulsin($1, $2, $4, $6); }

    | T_COUNT cccvvv ',' cccvvv ',' T_VAR  { release_punct($3, $5); c_count($1, $2, $4, $6); }

    | T_PWMOUT cccvvv ',' T_OFF  { not_built(); }

    | T_HPWMDUTY cccvvv  { not_built(); }

    | T_PWMDUTY T_CONST ',' cccvvv  { not_built(); }

    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_PWMOUT T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_PWMOUT T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_PWMOUT T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_HPWM T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_HPWM T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_HPWM T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_HPWM T_OFF  { not_built(); }

    | T_ULTRA cccvvv ',' cccvvv ',' T_VAR  { release_punct($3, $5); c_ultra($1, $2, $4, $6); }

    | T_ULTRA cccvvv ',' T_VAR  { free_node($3); c_ultra_single($1, $2, $4); }

    | T_READTEMP cccvvv ',' T_VAR  { free_node($3); c_readtemp($1, $2, $4); }

    | T_READTEMP12 cccvvv ',' T_VAR  { free_node($3); c_readtemp12($1, $2, $4); }

    | T_PLAY cccvvv ',' cccvvv  { not_built(); }

    | T_PLAY cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_TUNE cccvvv ',' cccvvv ',' '(' { /* $@54 */ } i2c_list ')'  { not_built(); }

    | T_TUNE cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@55 */ } i2c_list ')'  { not_built(); }

    | T_PAUSEU cccvvv  { c_pauseus($1, $2); }

    | T_PULSOUT cccvvv ',' cccvvv  { free_node($3); c_pulsout($1, $2, $4); }

    | T_PWM cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_RANDOM T_VAR  { not_built(); }

    | T_TABLECOPY cccvvv ',' cccvvv  { not_built(); }

    | T_READTABLE cccvvv ',' T_VAR { /* $@56 */ } read_list  { not_built(); }

    | T_READTABLE cccvvv ',' T_WORD T_VAR { /* $@57 */ } read_list  { not_built(); }

    | T_READ cccvvv ',' T_VAR { /* $@58 */ } read_list  { not_built(); }

    | T_READ cccvvv ',' T_WORD T_VAR { /* $@59 */ } read_list  { not_built(); }

    | T_READMEM cccvvv ',' T_VAR  { not_built(); }

    | T_RETURN  { c_return($1); }

    | T_REVERSE cccvvv { c_reverse($1, $2); } high_list  { $$ = nullptr; }

    | T_OWIN cccvvv ',' cccvvv ',' '(' { /* $@61 */ } i2cin_list ')'  { not_built(); }

    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@62 */ } i2cin_list ')'  { not_built(); }

    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@63 */ } i2cin_list ')'  { not_built(); }

    | T_SERIN cccvvv ',' cccvvv ',' { /* $@64 */ } serv_list  { not_built(); }

    | T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv { /* $@65 */ } serq_list ')' { /* $@66 */ } serv2_list  { not_built(); }

    | T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING { /* $@67 */ } serq3_list ')' { /* $@68 */ } serv2_list  { not_built(); }

    | T_SERRCV { /* $@69 */ } serv_list  { not_built(); }

    | T_SERRCV '(' cccvvv { /* $@70 */ } serq_list ')' { /* $@71 */ } serv2_list  { not_built(); }

    | T_SERRCV '(' T_STRING { /* $@72 */ } serq3_list ')' { /* $@73 */ } serv2_list  { not_built(); }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' { /* $@74 */ } serv_list  { not_built(); }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv { /* $@75 */ } serq_list ')' { /* $@76 */ } serv2_list  { not_built(); }

    | T_SERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' T_STRING { /* $@77 */ } serq3_list ')' { /* $@78 */ } serv2_list  { not_built(); }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' { /* $@79 */ } serv_list  { not_built(); }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv { /* $@80 */ } serq_list ')' { /* $@81 */ } serv2_list  { not_built(); }

    | T_SERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' T_STRING { /* $@82 */ } serq3_list ')' { /* $@83 */ } serv2_list  { not_built(); }

    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'  { not_built(); }

    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv  { not_built(); }

    | T_HSERIN cccvvv ',' cccvvv ',' '(' cccvvv ')'  { not_built(); }

    | T_HSERIN cccvvv ',' cccvvv  { not_built(); }

    | T_HSERIN T_VAR  { not_built(); }

    | T_SERRCV '[' cccvvv ',' label ']' ',' { /* $@84 */ } serv_list  { not_built(); }

    | T_SERRCV '[' cccvvv ',' label ']' ',' '(' cccvvv { /* $@85 */ } serq_list ')' { /* $@86 */ } serv2_list  { not_built(); }

    | T_SERRCV '[' cccvvv ',' label ']' ',' '(' T_STRING { /* $@87 */ } serq3_list ')' { /* $@88 */ } serv2_list  { not_built(); }

    | T_SERRCV '[' cccvvv ']' ',' { /* $@89 */ } serv_list  { not_built(); }

    | T_SERRCV '[' cccvvv ']' ',' '(' cccvvv { /* $@90 */ } serq_list ')' { /* $@91 */ } serv2_list  { not_built(); }

    | T_SERRCV '[' cccvvv ']' ',' '(' T_STRING { /* $@92 */ } serq3_list ')' { /* $@93 */ } serv2_list  { not_built(); }

    | T_OWOUT cccvvv ',' cccvvv ',' '(' { /* $@94 */ } i2c_list ')'  { not_built(); }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv  { not_built(); }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@95 */ } i2c_list ')'  { not_built(); }

    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@96 */ } i2c_list ')'  { not_built(); }

    | T_SEROUT T_A0 ',' T_CONST ',' '(' { /* $@97 */ } ser_list ')'  { not_built(); }

    | T_SEROUT cccvvv ',' cccvvv ',' '(' { /* $@98 */ } ser_list ')'  { not_built(); }

    | T_SERTXD '(' { /* $@99 */ } ser_list ')'  { not_built(); }

    | T_HSEROUT cccvvv ',' '(' { /* $@100 */ } ser_list ')'  { not_built(); }

    | T_RFOUT cccvvv ',' '(' { /* $@101 */ } rfout_list ')'  { not_built(); }

    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { not_built(); }

    | T_SETFREQ cccvvv  { c_setfreq($1, $2); }

    | T_CALIBFREQ cccvvv  { c_calibfreq($1, $2); }

    | T_READOUTPUTS T_VAR  { c_readoutputs(); }

    | T_READPORTC T_VAR  { c_readportc(); }

    | T_RECONNECT  { c_reconnect($1); }

    | T_DISCONNECT  { c_disconnect($1); }

    | T_DISABLEBOD  { c_disablebod($1); }

    | T_ENABLEBOD  { c_enablebod($1); }

    | T_SRSET  { c_srset($1); }

    | T_SRRESET  { c_srreset($1); }

    | T_PUSH { /* $@102 */ } i2c_list  { not_built(); }

    | T_POP { /* $@103 */ } i2cin_list  { not_built(); }

    | T_PUSHVAR  { not_built(); }

    | T_PUSHVAR T_CLEAR  { not_built(); }

    | T_PUSHVAR_CLR  { not_built(); }

    | T_PUSHVAR_POP  { not_built(); }

    | T_PUSHVAR_CLR_POP  { not_built(); }

    | T_POPVAR  { not_built(); }

    | T_CALIBFREQ '-' cccvvv  { c_calibfreq_minus($1, $2, $3); }

    | T_NAP cccvvv  { c_nap($1, $2); }

    | T_SLEEP cccvvv  { c_sleep($1, $2); }

    | T_HIBERNATE cccvvv  { c_hibernate(); }

    | T_DOZE cccvvv  { c_doze(); }

    | T_SHIFTIN cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@104 */ } shiftin_list ')'  { not_built(); }

    | T_SHIFTOUT cccvvv ',' cccvvv ',' cccvvv ',' '(' { /* $@105 */ } shiftout_list ')'  { not_built(); }

    | T_SOUND cccvvv ',' '(' { /* $@106 */ } sound_list ')'  { not_built(); }

    | T_SYMBOL T_VAR '=' cccvvv  { c_symbol_stmt($1, $2, $3, $4); }

    | T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv  { c_symbol_stmt_add($1, $2, $3, $4, $5, $6); }

    | T_TOGGLE cccvvv { c_toggle($1, $2); } high_list  { $$ = nullptr; }

    | T_TOGGLE T_A0  { c_toggle_a0(); }

    | T_WRITE cccvvv ',' cccvvv { /* $@108 */ } write_list  { not_built(); }

    | T_WRITE cccvvv ',' T_WORD T_VAR { /* $@109 */ } write_list  { not_built(); }

    | T_WRITEMEM cccvvv ',' cccvvv  { not_built(); }

    | T_SWAP T_VAR ',' T_VAR  { not_built(); }

    | T_SETBIT T_VAR ',' cccvvv  { not_built(); }

    | T_TOGGLEBIT T_VAR ',' cccvvv  { not_built(); }

    | T_CLEARBIT T_VAR ',' cccvvv  { not_built(); }
    ;

assign
    : T_VAR '=' cccvvv math_operator cccvvv { /* $@110 */ } op_list  { not_built(); }

    | T_VAR '=' unary_operator cccvvv { /* $@111 */ } op_list  { not_built(); }

    | T_VAR '=' cccvvv T_NAND cccvvv { /* $@112 */ } op_list  { not_built(); }

    | T_VAR '=' cccvvv T_NOR cccvvv { /* $@113 */ } op_list  { not_built(); }

    | T_VAR '=' T_NOT cccvvv { /* $@114 */ } op_list  { not_built(); }

    | T_VAR '=' '-' cccvvv math_operator cccvvv { /* $@115 */ } op_list  { not_built(); }

    | T_VAR '=' cccvvv  { not_built(); }

    | T_VAR '=' '-' cccvvv  { not_built(); }

    | T_INC T_VAR  { not_built(); }

    | T_DEC T_VAR  { not_built(); }

    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR  { not_built(); }

    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { not_built(); }

    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { not_built(); }

    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { not_built(); }

    | T_LET T_VAR '=' unary_operator cccvvv { /* $@116 */ } op_list  { not_built(); }

    | T_LET T_VAR '=' cccvvv math_operator cccvvv { /* $@117 */ } op_list  { not_built(); }

    | T_LETT T_VAR '=' { /* $@118 */ } bracket_maths  { not_built(); }

    | T_LET T_VAR '=' cccvvv T_NAND cccvvv { /* $@119 */ } op_list  { not_built(); }

    | T_LET T_VAR '=' cccvvv T_NOR cccvvv { /* $@120 */ } op_list  { not_built(); }

    | T_LET T_VAR '=' T_NOT cccvvv { /* $@121 */ } op_list  { not_built(); }

    | T_LET T_VAR '=' '-' cccvvv math_operator cccvvv { /* $@122 */ } op_list  { not_built(); }

    | T_LET T_VAR '=' cccvvv  { not_built(); }

    | T_LET T_VAR '=' '-' cccvvv  { not_built(); }

    | T_LET T_PORTC '=' cccvvv  { c_portc_assign(); }

    | T_PORTC '=' cccvvv  { c_portc_assign(); }

    | T_LET T_DIRSC '=' cccvvv  { c_dirsc_assign(); }

    | T_DIRSC '=' cccvvv  { c_dirsc_assign(); }

    | T_LET T_TRISC '=' cccvvv  { c_trisc_assign(); }

    | T_TRISC '=' cccvvv  { c_trisc_assign(); }
    ;

label
    : T_LABEL
    | T_VAR  { $$ = label_conv($1); }
    ;

cccvvv
    : T_CONST
    | T_VAR
    ;

label_list
    : do_label
    | label_list ',' { branch_next_label($2); } do_label
    ;

do_label
    : label  { branch_label($1); $$ = nullptr; }
    ;

gosub_label_list
    : do_gosub_label
    | gosub_label_list ',' { free_node($2); } do_gosub_label
    ;

do_gosub_label
    : label  { ongosub_label($1); $$ = nullptr; }
    ;

bracket_maths
    : %empty  { $$ = nullptr; }
    | bracket_maths inner_maths
    ;

inner_maths
    : '('
    | ')'
    | math_operator
    | cccvvv
    ;

op_list
    : %empty  { $$ = nullptr; }
    | op_list math_operator cccvvv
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
    | rfout_list { /* $@125 */ } ',' rfout_expr
    ;

rfout_expr
    : cccvvv
    | T_STRING
    ;

ser_list
    : ser_expr
    | ser_list { /* $@126 */ } ',' ser_expr
    ;

ser_expr
    : cccvvv
    | '#' cccvvv
    | T_STRING
    ;

i2c_list
    : i2c_expr
    | i2c_list { /* $@127 */ } ',' i2c_expr
    ;

i2c_expr
    : cccvvv
    | T_STRING
    ;

i2cin_list
    : i2cin_expr
    | i2cin_list { /* $@128 */ } ',' i2cin_expr
    ;

i2cin_expr
    : T_VAR
    ;

read_list
    : %empty  { $$ = nullptr; }
    | ',' T_VAR { /* $@129 */ } read_list
    | ',' T_WORD T_VAR { /* $@130 */ } read_list
    ;

write_list
    : %empty  { $$ = nullptr; }
    | ',' cccvvv { /* $@131 */ } write_list
    | ',' T_WORD T_VAR { /* $@132 */ } write_list
    ;

high_list
    : %empty  { $$ = nullptr; }
    | ',' cccvvv { pin_list_item($1, $2); } high_list
    ;

serv2_list
    : %empty  { $$ = nullptr; }
    | ',' { /* $@134 */ } serv_list
    ;

serv_list
    : serv_expr
    | serv_list { /* $@135 */ } ',' serv_expr
    ;

serv_expr
    : T_VAR
    | '#' T_VAR
    ;

serq_list
    : %empty  { $$ = nullptr; }
    | ',' { /* $@136 */ } serq2_list
    ;

serq3_list
    : %empty  { $$ = nullptr; }
    | ',' { /* $@137 */ } serq2_list
    ;

serq2_list
    : serq_expr
    | serq2_list ',' serq_expr
    ;

serq_expr
    : cccvvv
    | T_STRING
    ;

fixup_var
    : T_VAR
    ;

cv_list
    : cv_expr
    | cv_list ',' { /* $@138 */ } cv_expr
    ;

cv_expr
    : cccvvv
    | T_STRING
    ;

sound_list
    : sound_pair
    | sound_list ',' { /* $@139 */ } sound_pair
    ;

sound_pair
    : cccvvv ',' cccvvv
    ;

shiftin_list
    : shiftin_pair
    | shiftin_list ',' { /* $@140 */ } shiftin_pair
    ;

shiftin_pair
    : T_VAR '/' cccvvv
    | T_VAR
    ;

shiftout_list
    : shiftout_pair
    | shiftout_list ',' { /* $@141 */ } shiftout_pair
    ;

shiftout_pair
    : cccvvv '/' cccvvv
    | cccvvv
    ;

do_list
    : do_default
    | T_WHILE log_expr { /* $@142 */ } do_notandor
    | T_UNTIL log_expr { /* $@143 */ } do_andor
    ;

do_default
    : %empty  { $$ = nullptr; }
    ;

do_andor
    : %empty  { $$ = nullptr; }
    | T_LOG_AND { /* $@144 */ } log_expr2 do_andor
    | T_LOG_OR { /* $@145 */ } log_expr2 do_andor
    ;

do_notandor
    : %empty  { $$ = nullptr; }
    | T_LOG_OR { /* $@146 */ } not_log_expr2 do_notandor
    | T_LOG_AND { /* $@147 */ } not_log_expr2 do_notandor
    ;

loop_list
    : loop_default
    | T_WHILE log_expr { /* $@148 */ } do_andor
    | T_UNTIL log_expr { /* $@149 */ } do_notandor
    ;

loop_default
    : %empty  { $$ = nullptr; }
    ;

log_list
    : log_expr T_THEN
    | log_expr T_THEN T_EXIT
    | log_expr T_THEN label
    | log_expr T_THEN T_GOTO label
    | log_expr T_THEN T_GOSUB label
    | log_expr T_LOG_AND { /* $@150 */ } log_list
    | log_expr T_LOG_OR { /* $@151 */ } log_list
    ;

log_list_else
    : not_log_expr T_THEN
    | not_log_expr T_LOG_OR { /* $@152 */ } log_list_else
    | not_log_expr T_LOG_AND { /* $@153 */ } log_list_else
    ;

case_list
    : case_exp
    | case_list ',' { /* $@154 */ } case_exp2
    | cccvvv T_TO cccvvv
    ;

case_exp
    : cccvvv
    ;

case_exp2
    : cccvvv
    ;

log_expr
    : T_VAR log_operator cccvvv
    | T_VAR T_BIT cccvvv T_SET
    | T_VAR T_BIT cccvvv T_CLEAR
    | T_VAR log_operator T_ON
    | T_VAR log_operator T_OFF
    ;

not_log_expr
    : T_VAR not_log_operator cccvvv
    | T_VAR T_BIT cccvvv T_SET
    | T_VAR T_BIT cccvvv T_CLEAR
    | T_VAR not_log_operator T_ON
    | T_VAR not_log_operator T_OFF
    ;

log_expr2
    : T_VAR log_operator cccvvv
    | T_VAR T_BIT cccvvv T_SET
    | T_VAR T_BIT cccvvv T_CLEAR
    | T_VAR log_operator T_ON
    | T_VAR log_operator T_OFF
    ;

not_log_expr2
    : T_VAR not_log_operator cccvvv
    | T_VAR T_BIT cccvvv T_SET
    | T_VAR T_BIT cccvvv T_CLEAR
    | T_VAR not_log_operator T_ON
    | T_VAR not_log_operator T_OFF
    ;

log_operator
    : '='
    | T_LOG_NE
    | T_LOG_LE
    | T_LOG_GE
    | T_LOG_G
    | T_LOG_L
    ;

not_log_operator
    : '='
    | T_LOG_NE
    | T_LOG_LE
    | T_LOG_GE
    | T_LOG_G
    | T_LOG_L
    ;

table_list
    : table_eeprom
    | table_list ',' table_eeprom
    ;

table_eeprom
    : T_CONST
    | T_STRING
    ;

data_list
    : data_eeprom
    | data_list ',' data_eeprom
    ;

data_eeprom
    : T_CONST
    | T_STRING
    ;

%%

// The generated parser's own rule tables, for the test that pins the rule
// numbering (the statement actions and their documentation cite rule numbers).
int grammar_rule_count() { return YYNRULES; }
const char *grammar_rule_lhs(int rule) { return yytname[yyr1[rule]]; }
int grammar_rule_length(int rule) { return yyr2[rule]; }
