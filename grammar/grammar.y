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
    : %empty
    | program line
    ;

line
    : opt_label NEWLINE
    | opt_label stmt_list NEWLINE
    ;

opt_label
    : %empty
    | T_LABEL                         { put_label($1); }
    ;

stmt_list
    : stmt
    | stmt_list ':' stmt              { free_node($2); }
    | stmt_list stmt
    ;

stmt
    : cmd
    ;

cmd
    : '{'                             { free_node($1); }
    | '}'                             { free_node($1); }
    ;

%%
