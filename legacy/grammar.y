/* Grammar of the legacy generation.

   The chip profiles of this generation replace the actions of single rules,
   which they name by number, so the order of the rules below is fixed: the
   start rule ($accept: program $end) is rule 1, "program: %empty" rule 2,
   and every mid-rule action ($@N) is a rule of its own just before the rule
   that holds it. That number is also the case number of the parser's reduce
   switch, and every action states it: LEG_RULE(n, values) runs the action of
   rule n from the build's table with the rule's values ($1, $2, ... as
   values[0], values[1], ...; for a mid-rule action the values before it).
   A mid-rule action sets its value through yyval, which is what $$ stands
   for: bison would name a mid-rule action that uses $$ "@N", and the rules
   are cited by their "$@N" names. Never insert, drop or move a rule without
   renumbering every action after it and the chip tables that cite it. A rule
   that only opens another path to a form that a rule already names goes
   after the last rule and shares that rule's table entries. */
%code top {
// The front end's error report, taken before the parser's own names are set
// up: inside the parser the name yyerror stands for leg_error.
#include "frontend/diag.h"
static void (*const report_error)(const char *message) = yyerror;
}
%code requires {
#include "frontend/node.h"
}
%code {
#include <cstdio>
#include <cstdlib>

#include "frontend/parse_trace.h"
#include "legacy/actions.h"
// The trace (off unless leg_debug is set) goes through trace_fprintf.
#define YYFPRINTF trace_fprintf
int leg_lex();
static void leg_error(const char *message) { report_error(message); }

// Each action states its own rule number and the reduce switch runs it as
// case yyn: a rule moved by one place stops at its first reduction instead
// of running its neighbour's action.
static void check_rule_number(int written, int reducing) {
  if (written == reducing) return;
  fprintf(stderr, "Internal error: the action of legacy rule %d runs for rule %d\n", written, reducing);
  abort();
}
#define LEG_RULE_CHECK(n) check_rule_number((n), yyn)
}

%define api.prefix {leg_}
%define api.value.type {struct node *}
%define parse.error simple
%define parse.trace
%token-table
/* Ten shift/reduce conflicts, each resolved by shifting. Statements may
   follow one another without a ':', so the parser reads on after next and
   debug (a variable), end (if, select), else (if) and the then of an if
   (exit, a label, goto, gosub). And after servopos and a number it reads
   the ',' rather than take the number as the pin of servopos P, off: the
   rule servopos N, off at the end of the grammar takes that form on the
   path of servopos N, value and runs the action of servopos P, off. */
%expect 10

/* Token codes of the legacy scanner: the command keywords carry their
   command token in their low 5 bits (code - 64). */
%token T_CONST 1 T_LABEL 2 T_STRING 3 T_VAR 4
%token NEWLINE 258
%token T_HIGH 64
%token T_LOW 65
%token T_INPUT 66
%token T_OUTPUT 67
%token T_TOGGLE 68
%token T_REVERSE 69
%token T_PWM 70
%token T_POT 71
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
%token T_RETURN 91
%token T_NAP 92
%token T_SLEEP 93
%token T_END 95
%token T_LOG_AND 259
%token T_LOG_OR 260
%token T_LOG_NE 261
%token T_LOG_LE 262
%token T_LOG_L 263
%token T_LOG_GE 264
%token T_LOG_G 265
%token T_MULT_H 268
%token T_MIN 269
%token T_MAX 270
%token T_XORNOT 271
%token T_ORNOT 272
%token T_ANDNOT 273
%token T_DEBUG 274
%token T_SYMBOL 275
%token T_TO 276
%token T_THEN 277
%token T_STEP 278
%token T_EEPROM 279
%token T_FORWARD 281
%token T_BACKWARD 282
%token T_HALT 283
%token T_SWITCH 284
%token T_ON 285
%token T_OFF 286
%token T_WAIT 287
%token T_A 288
%token T_B 289
%token T_SERVO 290
%token T_READADC 291
%token T_READADC10 292
%token T_READTEMP 293
%token T_READTEMP12 294
%token T_INFRAIN 295
%token T_PEEK 296
%token T_POKE 297
%token T_READMEM 298
%token T_WRITEMEM 299
%token T_SETINT 300
%token T_KEYIN 301
%token T_KEYLED 302
%token T_I2CREAD 303
%token T_I2CWRITE 304
%token T_I2CFAMILY 305
%token T_READOWCLK 306
%token T_READOWSN 307
%token T_RESETOWCLK 308
%token T_PWMOUT 309
%token T_COUNT 310
%token T_PORTA 311
%token T_PORTB 312
%token T_PORTC 313
%token T_DIRSC 314
%token T_TRISC 315
%token T_SERTXD 316
%token T_SETFREQ 317
%token T_TUNE 318
%token T_PLAY 319
%token T_INFRAIN2 320
%token T_INFRAOUT 321
%token T_CALIBFREQ 322
%token T_STOP 323
%token T_READOUTPUTS 324
%token T_DISABLEBOD 325
%token T_ENABLEBOD 326
%token T_SERRXD 327
%token T_DISCONNECT 328
%token T_RECONNECT 329
%token T_CALIBADC 330
%token T_CALIBADC10 331
%token T_NAND 332
%token T_NOT 333
%token T_NOR 334
%token T_ELSE 335
%token T_ELSEIF 336
%token T_ENDIF 337
%token T_SELECT 338
%token T_CASE 339
%token T_ENDSELECT 340
%token T_DO 341
%token T_LOOP 342
%token T_UNTIL 343
%token T_WHILE 344
%token T_EXIT 345
%token T_WORD 346
%token T_BYTE 347
%token T_INC 348
%token T_DEC 349
%token T_OUTPINS 350
%token T_BINTOASCII 351
%token T_BCDTOASCII 352
%token T_I2CMASTER 353
%token T_HI2CSETUP 354
%token T_HPWM 355
%token T_SERVOPOS 356
%token T_PWMDUTY 357
%token T_PWMDIV4 358
%token T_PWMDIV16 359
%token T_PWMDIV64 360
%token T_READDAC 361
%token T_READDAC10 362
%token T_DACSETUP 363
%token T_DACLEVEL 364
%token T_ADCCONFIG 365
%token T_FVRSETUP 366
%token T_DISABLETIME 367
%token T_ENABLETIME 368
%token T_TOUCH 369
%token T_TOUCH16 370
%token T_SUSPEND 371
%token T_RESUME 372
%token T_RESTART 373
%token T_RUN 374
%token T_RFOUT 375
%token T_RFIN 376
%token T_TERMINAL 377
%token T_SIMSPEED 378
%token T_ASMSTRING 379
%token T_DOWNTO 380
%token T_FLOWBREAK 381
%token T_FLOWLINE 382
%token T_FLOWCELL 383
%token T_TITLE 384

%start program

%%

program
    : %empty  { $$ = LEG_RULE(2, nullptr); }
    | program line  { $$ = LEG_RULE(3, &$1); }
    ;

line
    : opt_label NEWLINE  { $$ = LEG_RULE(4, &$1); }
    | opt_label stmt_list NEWLINE  { $$ = LEG_RULE(5, &$1); }
    ;

opt_label
    : %empty  { $$ = LEG_RULE(6, nullptr); }
    | T_LABEL  { $$ = LEG_RULE(7, &$1); }
    ;

stmt_list
    : stmt  { $$ = LEG_RULE(8, &$1); }
    | stmt_list ':' stmt  { $$ = LEG_RULE(9, &$1); }
    | stmt_list stmt  { $$ = LEG_RULE(10, &$1); }
    ;

stmt
    : cmd  { $$ = LEG_RULE(11, &$1); }
    | assign  { $$ = LEG_RULE(12, &$1); }
    ;

cmd
    : '{'  { $$ = LEG_RULE(13, &$1); }
    | '}'  { $$ = LEG_RULE(14, &$1); }
    | T_BRANCH cccvvv ',' '(' { yyval = LEG_RULE(15, &$1); } label_list ')'  { $$ = LEG_RULE(16, &$1); }
    | T_ON cccvvv T_GOTO { yyval = LEG_RULE(17, &$1); } label_list  { $$ = LEG_RULE(18, &$1); }
    | T_ON cccvvv T_GOSUB { yyval = LEG_RULE(19, &$1); } gosub_label_list  { $$ = LEG_RULE(20, &$1); }
    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        { $$ = LEG_RULE(21, &$1); }
    | T_DEBUG  { $$ = LEG_RULE(22, &$1); }
    | T_FLOWCELL T_CONST ',' T_CONST  { $$ = LEG_RULE(23, &$1); }
    | T_FLOWLINE T_CONST ',' T_CONST  { $$ = LEG_RULE(24, &$1); }
    | T_FLOWBREAK T_CONST ',' T_CONST  { $$ = LEG_RULE(25, &$1); }
    | T_FLOWBREAK  { $$ = LEG_RULE(26, &$1); }
    | T_TITLE T_STRING  { $$ = LEG_RULE(27, &$1); }
    | T_ASMSTRING T_STRING  { $$ = LEG_RULE(28, &$1); }
    | T_SIMSPEED T_CONST  { $$ = LEG_RULE(29, &$1); }
    | T_TERMINAL T_CONST  { $$ = LEG_RULE(30, &$1); }
    | T_TERMINAL T_OFF  { $$ = LEG_RULE(31, &$1); }
    | T_DEBUG T_VAR  { $$ = LEG_RULE(32, &$1); }
    | T_EEPROM '(' data_list ')'  { $$ = LEG_RULE(33, &$1); }
    | T_EEPROM T_CONST ',' '(' { yyval = LEG_RULE(34, &$1); } data_list ')'  { $$ = LEG_RULE(35, &$1); }
    | T_END  { $$ = LEG_RULE(36, &$1); }
    | T_FOR T_VAR '=' cccvvv T_TO cccvvv  { $$ = LEG_RULE(37, &$1); }
    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP cccvvv  { $$ = LEG_RULE(38, &$1); }
    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv  { $$ = LEG_RULE(39, &$1); }
    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv T_STEP cccvvv  { $$ = LEG_RULE(40, &$1); }
    | T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv  { $$ = LEG_RULE(41, &$1); }
    | T_GOSUB label  { $$ = LEG_RULE(42, &$1); }
    | T_SETINT cccvvv ',' cccvvv  { $$ = LEG_RULE(43, &$1); }
    | T_SETINT T_LOG_AND cccvvv ',' cccvvv  { $$ = LEG_RULE(44, &$1); }
    | T_SETINT T_LOG_OR cccvvv ',' cccvvv  { $$ = LEG_RULE(45, &$1); }
    | T_SETINT T_NOT cccvvv ',' cccvvv  { $$ = LEG_RULE(46, &$1); }
    | T_SETINT T_OFF  { $$ = LEG_RULE(47, &$1); }
    | T_GOTO label  { $$ = LEG_RULE(48, &$1); }
    | T_STOP  { $$ = LEG_RULE(49, &$1); }
    | T_HIGH cccvvv { yyval = LEG_RULE(50, &$1); } high_list  { $$ = LEG_RULE(51, &$1); }
    | T_HIGH T_PORTB cccvvv { yyval = LEG_RULE(52, &$1); } high_list  { $$ = LEG_RULE(53, &$1); }
    | T_HIGH T_PORTC cccvvv { yyval = LEG_RULE(54, &$1); } high_list  { $$ = LEG_RULE(55, &$1); }
    | T_SWITCH T_ON cccvvv { yyval = LEG_RULE(56, &$1); } high_list  { $$ = LEG_RULE(57, &$1); }
    | T_SWITCH T_OFF cccvvv { yyval = LEG_RULE(58, &$1); } high_list  { $$ = LEG_RULE(59, &$1); }
    | T_FORWARD T_A  { $$ = LEG_RULE(60, &$1); }
    | T_BACKWARD T_A  { $$ = LEG_RULE(61, &$1); }
    | T_HALT T_A  { $$ = LEG_RULE(62, &$1); }
    | T_FORWARD T_B  { $$ = LEG_RULE(63, &$1); }
    | T_BACKWARD T_B  { $$ = LEG_RULE(64, &$1); }
    | T_HALT T_B  { $$ = LEG_RULE(65, &$1); }
    | T_DO { yyval = LEG_RULE(66, &$1); } do_list  { $$ = LEG_RULE(67, &$1); }
    | T_LOOP { yyval = LEG_RULE(68, &$1); } loop_list  { $$ = LEG_RULE(69, &$1); }
    | T_EXIT  { $$ = LEG_RULE(70, &$1); }
    | T_ELSEIF { yyval = LEG_RULE(71, &$1); } log_list_else  { $$ = LEG_RULE(72, &$1); }
    | T_ELSE T_IF { yyval = LEG_RULE(73, &$1); } log_list_else  { $$ = LEG_RULE(74, &$1); }
    | T_ELSEIF T_PORTA { yyval = LEG_RULE(75, &$1); } log_list_else  { $$ = LEG_RULE(76, &$1); }
    | T_ELSE T_IF T_PORTA { yyval = LEG_RULE(77, &$1); } log_list_else  { $$ = LEG_RULE(78, &$1); }
    | T_ELSEIF T_PORTC { yyval = LEG_RULE(79, &$1); } log_list_else  { $$ = LEG_RULE(80, &$1); }
    | T_ELSE T_IF T_PORTC { yyval = LEG_RULE(81, &$1); } log_list_else  { $$ = LEG_RULE(82, &$1); }
    | T_ELSE  { $$ = LEG_RULE(83, &$1); }
    | T_ENDIF  { $$ = LEG_RULE(84, &$1); }
    | T_END T_IF  { $$ = LEG_RULE(85, &$1); }
    | T_ENDSELECT  { $$ = LEG_RULE(86, &$1); }
    | T_END T_SELECT  { $$ = LEG_RULE(87, &$1); }
    | T_SELECT T_VAR  { $$ = LEG_RULE(88, &$1); }
    | T_SELECT T_CASE T_VAR  { $$ = LEG_RULE(89, &$1); }
    | T_CASE log_operator cccvvv  { $$ = LEG_RULE(90, &$1); }
    | T_CASE { yyval = LEG_RULE(91, &$1); } case_list  { $$ = LEG_RULE(92, &$1); }
    | T_IF { yyval = LEG_RULE(93, &$1); } log_list  { $$ = LEG_RULE(94, &$1); }
    | T_IF T_PORTC { yyval = LEG_RULE(95, &$1); } log_list  { $$ = LEG_RULE(96, &$1); }
    | T_IF T_PORTA { yyval = LEG_RULE(97, &$1); } log_list  { $$ = LEG_RULE(98, &$1); }
    | T_INPUT cccvvv { yyval = LEG_RULE(99, &$1); } high_list  { $$ = LEG_RULE(100, &$1); }
    | T_LOOKDOWN cccvvv ',' '(' { yyval = LEG_RULE(101, &$1); } cv_list ')' ',' { yyval = LEG_RULE(102, &$1); } fixup_var
        { $$ = LEG_RULE(103, &$1); }
    | T_LOOKUP cccvvv ',' '(' { yyval = LEG_RULE(104, &$1); } cv_list ')' ',' { yyval = LEG_RULE(105, &$1); } fixup_var
        { $$ = LEG_RULE(106, &$1); }
    | T_LOW cccvvv { yyval = LEG_RULE(107, &$1); } high_list  { $$ = LEG_RULE(108, &$1); }
    | T_LOW T_PORTB cccvvv { yyval = LEG_RULE(109, &$1); } high_list  { $$ = LEG_RULE(110, &$1); }
    | T_LOW T_PORTC cccvvv { yyval = LEG_RULE(111, &$1); } high_list  { $$ = LEG_RULE(112, &$1); }
    | T_NAP cccvvv  { $$ = LEG_RULE(113, &$1); }
    | T_NEXT  { $$ = LEG_RULE(114, &$1); }
    | T_NEXT T_VAR  { $$ = LEG_RULE(115, &$1); }
    | T_OUTPUT cccvvv { yyval = LEG_RULE(116, &$1); } high_list  { $$ = LEG_RULE(117, &$1); }
    | T_PAUSE cccvvv  { $$ = LEG_RULE(118, &$1); }
    | T_WAIT T_CONST  { $$ = LEG_RULE(119, &$1); }
    | T_POT cccvvv ',' cccvvv ',' T_VAR  { $$ = LEG_RULE(120, &$1); }
    | T_CALIBADC T_VAR  { $$ = LEG_RULE(121, &$1); }
    | T_CALIBADC10 T_VAR  { $$ = LEG_RULE(122, &$1); }
    | T_RESUME cccvvv  { $$ = LEG_RULE(123, &$1); }
    | T_RESTART cccvvv  { $$ = LEG_RULE(124, &$1); }
    | T_SUSPEND cccvvv  { $$ = LEG_RULE(125, &$1); }
    | T_RUN cccvvv  { $$ = LEG_RULE(126, &$1); }
    | T_RFOUT cccvvv ',' '(' { yyval = LEG_RULE(127, &$1); } rfout_list ')'  { $$ = LEG_RULE(128, &$1); }
    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        { $$ = LEG_RULE(129, &$1); }
    | T_READDAC10 T_VAR  { $$ = LEG_RULE(130, &$1); }
    | T_READDAC T_VAR  { $$ = LEG_RULE(131, &$1); }
    | T_ADCCONFIG cccvvv  { $$ = LEG_RULE(132, &$1); }
    | T_FVRSETUP cccvvv  { $$ = LEG_RULE(133, &$1); }
    | T_FVRSETUP T_OFF  { $$ = LEG_RULE(134, &$1); }
    | T_ENABLETIME  { $$ = LEG_RULE(135, &$1); }
    | T_DISABLETIME  { $$ = LEG_RULE(136, &$1); }
    | T_DACLEVEL cccvvv  { $$ = LEG_RULE(137, &$1); }
    | T_DACSETUP cccvvv  { $$ = LEG_RULE(138, &$1); }
    | T_DACSETUP T_OFF  { $$ = LEG_RULE(139, &$1); }
    | T_TOUCH cccvvv ',' T_VAR  { $$ = LEG_RULE(140, &$1); }
    | T_TOUCH16 cccvvv ',' T_VAR  { $$ = LEG_RULE(141, &$1); }
    | T_READADC cccvvv ',' T_VAR  { $$ = LEG_RULE(142, &$1); }
    | T_READADC10 cccvvv ',' T_VAR  { $$ = LEG_RULE(143, &$1); }
    | T_INFRAIN  { $$ = LEG_RULE(144, &$1); }
    | T_INFRAIN2  { $$ = LEG_RULE(145, &$1); }
    | T_INFRAOUT cccvvv ',' cccvvv  { $$ = LEG_RULE(146, &$1); }
    | T_KEYIN  { $$ = LEG_RULE(147, &$1); }
    | T_KEYLED cccvvv  { $$ = LEG_RULE(148, &$1); }
    | T_I2CREAD cccvvv ',' '(' { yyval = LEG_RULE(149, &$1); } i2cin_list ')'  { $$ = LEG_RULE(150, &$1); }
    | T_I2CREAD '(' { yyval = LEG_RULE(151, &$1); } i2cin_list ')'  { $$ = LEG_RULE(152, &$1); }
    | T_I2CWRITE cccvvv ',' '(' { yyval = LEG_RULE(153, &$1); } i2c_list ')'  { $$ = LEG_RULE(154, &$1); }
    | T_I2CWRITE '(' { yyval = LEG_RULE(155, &$1); } i2c_list ')'  { $$ = LEG_RULE(156, &$1); }
    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(157, &$1); }
    | T_HI2CSETUP T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(158, &$1); }
    | T_HI2CSETUP T_I2CFAMILY ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(159, &$1); }
    | T_RESETOWCLK cccvvv  { $$ = LEG_RULE(160, &$1); }
    | T_READOWCLK cccvvv  { $$ = LEG_RULE(161, &$1); }
    | T_READOWSN cccvvv  { $$ = LEG_RULE(162, &$1); }
    | T_SERVO cccvvv ',' cccvvv  { $$ = LEG_RULE(163, &$1); }
    | T_SERVO cccvvv ',' T_OFF  { $$ = LEG_RULE(164, &$1); }
    | T_SERVOPOS T_CONST ',' cccvvv  { $$ = LEG_RULE(165, &$1); }
    | T_SERVOPOS cccvvv ',' T_OFF  { $$ = LEG_RULE(166, &$1); }
    | T_PEEK cccvvv ',' T_VAR { yyval = LEG_RULE(167, &$1); } read_list  { $$ = LEG_RULE(168, &$1); }
    | T_PEEK cccvvv ',' T_WORD T_VAR { yyval = LEG_RULE(169, &$1); } read_list  { $$ = LEG_RULE(170, &$1); }
    | T_POKE cccvvv ',' cccvvv { yyval = LEG_RULE(171, &$1); } write_list  { $$ = LEG_RULE(172, &$1); }
    | T_POKE cccvvv ',' T_WORD T_VAR { yyval = LEG_RULE(173, &$1); } write_list  { $$ = LEG_RULE(174, &$1); }
    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR  { $$ = LEG_RULE(175, &$1); }
    | T_COUNT cccvvv ',' cccvvv ',' T_VAR  { $$ = LEG_RULE(176, &$1); }
    | T_PWMDUTY cccvvv ',' cccvvv  { $$ = LEG_RULE(177, &$1); }
    | T_PWMOUT cccvvv ',' T_OFF  { $$ = LEG_RULE(178, &$1); }
    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(179, &$1); }
    | T_PWMOUT T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(180, &$1); }
    | T_PWMOUT T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(181, &$1); }
    | T_PWMOUT T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(182, &$1); }
    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(183, &$1); }
    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(184, &$1); }
    | T_HPWM T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(185, &$1); }
    | T_HPWM T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(186, &$1); }
    | T_HPWM T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(187, &$1); }
    | T_HPWM T_OFF  { $$ = LEG_RULE(188, &$1); }
    | T_READTEMP cccvvv ',' T_VAR  { $$ = LEG_RULE(189, &$1); }
    | T_READTEMP12 cccvvv ',' T_VAR  { $$ = LEG_RULE(190, &$1); }
    | T_PLAY cccvvv ',' cccvvv  { $$ = LEG_RULE(191, &$1); }
    | T_TUNE cccvvv ',' cccvvv ',' '(' { yyval = LEG_RULE(192, &$1); } i2c_list ')'
        { $$ = LEG_RULE(193, &$1); }
    | T_PULSOUT cccvvv ',' cccvvv  { $$ = LEG_RULE(194, &$1); }
    | T_PWM cccvvv ',' cccvvv ',' cccvvv  { $$ = LEG_RULE(195, &$1); }
    | T_RANDOM T_VAR  { $$ = LEG_RULE(196, &$1); }
    | T_READ cccvvv ',' T_VAR { yyval = LEG_RULE(197, &$1); } read_list  { $$ = LEG_RULE(198, &$1); }
    | T_READ cccvvv ',' T_WORD T_VAR { yyval = LEG_RULE(199, &$1); } read_list  { $$ = LEG_RULE(200, &$1); }
    | T_READMEM cccvvv ',' T_VAR  { $$ = LEG_RULE(201, &$1); }
    | T_RETURN  { $$ = LEG_RULE(202, &$1); }
    | T_REVERSE cccvvv { yyval = LEG_RULE(203, &$1); } high_list  { $$ = LEG_RULE(204, &$1); }
    | T_SERIN cccvvv ',' cccvvv ',' { yyval = LEG_RULE(205, &$1); } serv_list  { $$ = LEG_RULE(206, &$1); }
    | T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv { yyval = LEG_RULE(207, &$1); } serq_list ')' { yyval = LEG_RULE(208, &$1); } serv2_list
        { $$ = LEG_RULE(209, &$1); }
    | T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING { yyval = LEG_RULE(210, &$1); } serq3_list ')' { yyval = LEG_RULE(211, &$1); } serv2_list
        { $$ = LEG_RULE(212, &$1); }
    | T_SERRXD { yyval = LEG_RULE(213, &$1); } serv_list  { $$ = LEG_RULE(214, &$1); }
    | T_SERRXD '(' cccvvv { yyval = LEG_RULE(215, &$1); } serq_list ')' { yyval = LEG_RULE(216, &$1); } serv2_list
        { $$ = LEG_RULE(217, &$1); }
    | T_SERRXD '(' T_STRING { yyval = LEG_RULE(218, &$1); } serq3_list ')' { yyval = LEG_RULE(219, &$1); } serv2_list
        { $$ = LEG_RULE(220, &$1); }
    | T_SEROUT cccvvv ',' cccvvv ',' '(' { yyval = LEG_RULE(221, &$1); } ser_list ')'
        { $$ = LEG_RULE(222, &$1); }
    | T_SERTXD '(' { yyval = LEG_RULE(223, &$1); } ser_list ')'  { $$ = LEG_RULE(224, &$1); }
    | T_SETFREQ cccvvv  { $$ = LEG_RULE(225, &$1); }
    | T_CALIBFREQ cccvvv  { $$ = LEG_RULE(226, &$1); }
    | T_READOUTPUTS T_VAR  { $$ = LEG_RULE(227, &$1); }
    | T_DISABLEBOD  { $$ = LEG_RULE(228, &$1); }
    | T_ENABLEBOD  { $$ = LEG_RULE(229, &$1); }
    | T_DISCONNECT  { $$ = LEG_RULE(230, &$1); }
    | T_RECONNECT  { $$ = LEG_RULE(231, &$1); }
    | T_CALIBFREQ '-' cccvvv  { $$ = LEG_RULE(232, &$1); }
    | T_SLEEP cccvvv  { $$ = LEG_RULE(233, &$1); }
    | T_SOUND cccvvv ',' '(' { yyval = LEG_RULE(234, &$1); } sound_list ')'  { $$ = LEG_RULE(235, &$1); }
    | T_SYMBOL T_VAR '=' cccvvv  { $$ = LEG_RULE(236, &$1); }
    | T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv  { $$ = LEG_RULE(237, &$1); }
    | T_TOGGLE cccvvv { yyval = LEG_RULE(238, &$1); } high_list  { $$ = LEG_RULE(239, &$1); }
    | T_WRITE cccvvv ',' cccvvv { yyval = LEG_RULE(240, &$1); } write_list  { $$ = LEG_RULE(241, &$1); }
    | T_WRITE cccvvv ',' T_WORD T_VAR { yyval = LEG_RULE(242, &$1); } write_list  { $$ = LEG_RULE(243, &$1); }
    | T_WRITEMEM cccvvv ',' cccvvv  { $$ = LEG_RULE(244, &$1); }
    ;

assign
    : T_VAR '=' cccvvv math_operator cccvvv { yyval = LEG_RULE(245, &$1); } op_list
        { $$ = LEG_RULE(246, &$1); }
    | T_OUTPINS '=' cccvvv math_operator cccvvv { yyval = LEG_RULE(247, &$1); } op_list
        { $$ = LEG_RULE(248, &$1); }
    | T_VAR '=' cccvvv T_NAND cccvvv  { $$ = LEG_RULE(249, &$1); }
    | T_VAR '=' cccvvv T_NOR cccvvv  { $$ = LEG_RULE(250, &$1); }
    | T_VAR '=' T_NOT cccvvv  { $$ = LEG_RULE(251, &$1); }
    | T_VAR '=' '-' cccvvv math_operator cccvvv { yyval = LEG_RULE(252, &$1); } op_list
        { $$ = LEG_RULE(253, &$1); }
    | T_VAR '=' cccvvv  { $$ = LEG_RULE(254, &$1); }
    | T_OUTPINS '=' cccvvv  { $$ = LEG_RULE(255, &$1); }
    | T_VAR '=' '-' cccvvv  { $$ = LEG_RULE(256, &$1); }
    | T_INC T_VAR  { $$ = LEG_RULE(257, &$1); }
    | T_DEC T_VAR  { $$ = LEG_RULE(258, &$1); }
    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR  { $$ = LEG_RULE(259, &$1); }
    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { $$ = LEG_RULE(260, &$1); }
    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { $$ = LEG_RULE(261, &$1); }
    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR  { $$ = LEG_RULE(262, &$1); }
    | T_LET T_VAR '=' cccvvv math_operator cccvvv { yyval = LEG_RULE(263, &$1); } op_list
        { $$ = LEG_RULE(264, &$1); }
    | T_LET T_OUTPINS '=' cccvvv math_operator cccvvv { yyval = LEG_RULE(265, &$1); } op_list
        { $$ = LEG_RULE(266, &$1); }
    | T_LET T_VAR '=' cccvvv T_NAND cccvvv  { $$ = LEG_RULE(267, &$1); }
    | T_LET T_VAR '=' cccvvv T_NOR cccvvv  { $$ = LEG_RULE(268, &$1); }
    | T_LET T_VAR '=' T_NOT cccvvv  { $$ = LEG_RULE(269, &$1); }
    | T_LET T_VAR '=' '-' cccvvv math_operator cccvvv { yyval = LEG_RULE(270, &$1); } op_list
        { $$ = LEG_RULE(271, &$1); }
    | T_LET T_VAR '=' cccvvv  { $$ = LEG_RULE(272, &$1); }
    | T_LET T_OUTPINS '=' cccvvv  { $$ = LEG_RULE(273, &$1); }
    | T_LET T_VAR '=' '-' cccvvv  { $$ = LEG_RULE(274, &$1); }
    | T_LET T_PORTC '=' cccvvv  { $$ = LEG_RULE(275, &$1); }
    | T_PORTC '=' cccvvv  { $$ = LEG_RULE(276, &$1); }
    | T_LET T_DIRSC '=' cccvvv  { $$ = LEG_RULE(277, &$1); }
    | T_DIRSC '=' cccvvv  { $$ = LEG_RULE(278, &$1); }
    | T_LET T_TRISC '=' cccvvv  { $$ = LEG_RULE(279, &$1); }
    | T_TRISC '=' cccvvv  { $$ = LEG_RULE(280, &$1); }
    ;

label
    : T_LABEL  { $$ = LEG_RULE(281, &$1); }
    | T_VAR  { $$ = LEG_RULE(282, &$1); }
    ;

cccvvv
    : T_CONST  { $$ = LEG_RULE(283, &$1); }
    | T_VAR  { $$ = LEG_RULE(284, &$1); }
    ;

label_list
    : do_label  { $$ = LEG_RULE(285, &$1); }
    | label_list ',' { yyval = LEG_RULE(286, &$1); } do_label  { $$ = LEG_RULE(287, &$1); }
    ;

do_label
    : label  { $$ = LEG_RULE(288, &$1); }
    ;

gosub_label_list
    : do_gosub_label  { $$ = LEG_RULE(289, &$1); }
    | gosub_label_list ',' { yyval = LEG_RULE(290, &$1); } do_gosub_label  { $$ = LEG_RULE(291, &$1); }
    ;

do_gosub_label
    : label  { $$ = LEG_RULE(292, &$1); }
    ;

op_list
    : %empty  { $$ = LEG_RULE(293, nullptr); }
    | op_list math_operator cccvvv  { $$ = LEG_RULE(294, &$1); }
    ;

math_operator
    : '-'  { $$ = LEG_RULE(295, &$1); }
    | '+'  { $$ = LEG_RULE(296, &$1); }
    | '*'  { $$ = LEG_RULE(297, &$1); }
    | T_MULT_H  { $$ = LEG_RULE(298, &$1); }
    | '%'  { $$ = LEG_RULE(299, &$1); }
    | '/'  { $$ = LEG_RULE(300, &$1); }
    | T_ANDNOT  { $$ = LEG_RULE(301, &$1); }
    | T_LOG_AND  { $$ = LEG_RULE(302, &$1); }
    | '&'  { $$ = LEG_RULE(303, &$1); }
    | T_ORNOT  { $$ = LEG_RULE(304, &$1); }
    | T_LOG_OR  { $$ = LEG_RULE(305, &$1); }
    | '|'  { $$ = LEG_RULE(306, &$1); }
    | T_XORNOT  { $$ = LEG_RULE(307, &$1); }
    | '^'  { $$ = LEG_RULE(308, &$1); }
    | T_MIN  { $$ = LEG_RULE(309, &$1); }
    | T_MAX  { $$ = LEG_RULE(310, &$1); }
    ;

rfout_list
    : rfout_expr  { $$ = LEG_RULE(311, &$1); }
    | rfout_list { yyval = LEG_RULE(312, &$1); } ',' rfout_expr  { $$ = LEG_RULE(313, &$1); }
    ;

rfout_expr
    : cccvvv  { $$ = LEG_RULE(314, &$1); }
    | T_STRING  { $$ = LEG_RULE(315, &$1); }
    ;

ser_list
    : ser_expr  { $$ = LEG_RULE(316, &$1); }
    | ser_list { yyval = LEG_RULE(317, &$1); } ',' ser_expr  { $$ = LEG_RULE(318, &$1); }
    ;

ser_expr
    : cccvvv  { $$ = LEG_RULE(319, &$1); }
    | '#' cccvvv  { $$ = LEG_RULE(320, &$1); }
    | T_STRING  { $$ = LEG_RULE(321, &$1); }
    ;

i2c_list
    : i2c_expr  { $$ = LEG_RULE(322, &$1); }
    | i2c_list { yyval = LEG_RULE(323, &$1); } ',' i2c_expr  { $$ = LEG_RULE(324, &$1); }
    ;

i2c_expr
    : cccvvv  { $$ = LEG_RULE(325, &$1); }
    | T_STRING  { $$ = LEG_RULE(326, &$1); }
    ;

i2cin_list
    : i2cin_expr  { $$ = LEG_RULE(327, &$1); }
    | i2cin_list { yyval = LEG_RULE(328, &$1); } ',' i2cin_expr  { $$ = LEG_RULE(329, &$1); }
    ;

i2cin_expr
    : T_VAR  { $$ = LEG_RULE(330, &$1); }
    ;

read_list
    : %empty  { $$ = LEG_RULE(331, nullptr); }
    | ',' T_VAR { yyval = LEG_RULE(332, &$1); } read_list  { $$ = LEG_RULE(333, &$1); }
    | ',' T_WORD T_VAR { yyval = LEG_RULE(334, &$1); } read_list  { $$ = LEG_RULE(335, &$1); }
    ;

write_list
    : %empty  { $$ = LEG_RULE(336, nullptr); }
    | ',' cccvvv { yyval = LEG_RULE(337, &$1); } write_list  { $$ = LEG_RULE(338, &$1); }
    | ',' T_WORD T_VAR { yyval = LEG_RULE(339, &$1); } write_list  { $$ = LEG_RULE(340, &$1); }
    ;

high_list
    : %empty  { $$ = LEG_RULE(341, nullptr); }
    | ',' cccvvv { yyval = LEG_RULE(342, &$1); } high_list  { $$ = LEG_RULE(343, &$1); }
    ;

serv2_list
    : %empty  { $$ = LEG_RULE(344, nullptr); }
    | ',' { yyval = LEG_RULE(345, &$1); } serv_list  { $$ = LEG_RULE(346, &$1); }
    ;

serv_list
    : serv_expr  { $$ = LEG_RULE(347, &$1); }
    | serv_list { yyval = LEG_RULE(348, &$1); } ',' serv_expr  { $$ = LEG_RULE(349, &$1); }
    ;

serv_expr
    : T_VAR  { $$ = LEG_RULE(350, &$1); }
    | '#' T_VAR  { $$ = LEG_RULE(351, &$1); }
    ;

serq_list
    : %empty  { $$ = LEG_RULE(352, nullptr); }
    | ',' { yyval = LEG_RULE(353, &$1); } serq2_list  { $$ = LEG_RULE(354, &$1); }
    ;

serq3_list
    : %empty  { $$ = LEG_RULE(355, nullptr); }
    | ',' { yyval = LEG_RULE(356, &$1); } serq2_list  { $$ = LEG_RULE(357, &$1); }
    ;

serq2_list
    : serq_expr  { $$ = LEG_RULE(358, &$1); }
    | serq2_list ',' serq_expr  { $$ = LEG_RULE(359, &$1); }
    ;

serq_expr
    : cccvvv  { $$ = LEG_RULE(360, &$1); }
    | T_STRING  { $$ = LEG_RULE(361, &$1); }
    ;

fixup_var
    : T_VAR  { $$ = LEG_RULE(362, &$1); }
    ;

cv_list
    : cv_expr  { $$ = LEG_RULE(363, &$1); }
    | cv_list ',' { yyval = LEG_RULE(364, &$1); } cv_expr  { $$ = LEG_RULE(365, &$1); }
    ;

cv_expr
    : cccvvv  { $$ = LEG_RULE(366, &$1); }
    | T_STRING  { $$ = LEG_RULE(367, &$1); }
    ;

sound_list
    : sound_pair  { $$ = LEG_RULE(368, &$1); }
    | sound_list ',' { yyval = LEG_RULE(369, &$1); } sound_pair  { $$ = LEG_RULE(370, &$1); }
    ;

sound_pair
    : cccvvv ',' cccvvv  { $$ = LEG_RULE(371, &$1); }
    ;

do_list
    : do_default  { $$ = LEG_RULE(372, &$1); }
    | T_WHILE log_expr { yyval = LEG_RULE(373, &$1); } do_notandor  { $$ = LEG_RULE(374, &$1); }
    | T_UNTIL log_expr { yyval = LEG_RULE(375, &$1); } do_andor  { $$ = LEG_RULE(376, &$1); }
    ;

do_default
    : %empty  { $$ = LEG_RULE(377, nullptr); }
    ;

do_andor
    : %empty  { $$ = LEG_RULE(378, nullptr); }
    | T_LOG_AND { yyval = LEG_RULE(379, &$1); } log_expr2 do_andor  { $$ = LEG_RULE(380, &$1); }
    | T_LOG_OR { yyval = LEG_RULE(381, &$1); } log_expr2 do_andor  { $$ = LEG_RULE(382, &$1); }
    ;

do_notandor
    : %empty  { $$ = LEG_RULE(383, nullptr); }
    | T_LOG_OR { yyval = LEG_RULE(384, &$1); } not_log_expr2 do_notandor  { $$ = LEG_RULE(385, &$1); }
    | T_LOG_AND { yyval = LEG_RULE(386, &$1); } not_log_expr2 do_notandor  { $$ = LEG_RULE(387, &$1); }
    ;

loop_list
    : loop_default  { $$ = LEG_RULE(388, &$1); }
    | T_WHILE log_expr { yyval = LEG_RULE(389, &$1); } do_andor  { $$ = LEG_RULE(390, &$1); }
    | T_UNTIL log_expr { yyval = LEG_RULE(391, &$1); } do_notandor  { $$ = LEG_RULE(392, &$1); }
    ;

loop_default
    : %empty  { $$ = LEG_RULE(393, nullptr); }
    ;

log_list
    : log_expr T_THEN  { $$ = LEG_RULE(394, &$1); }
    | log_expr T_THEN T_EXIT  { $$ = LEG_RULE(395, &$1); }
    | log_expr T_THEN label  { $$ = LEG_RULE(396, &$1); }
    | log_expr T_THEN T_GOTO label  { $$ = LEG_RULE(397, &$1); }
    | log_expr T_THEN T_GOSUB label  { $$ = LEG_RULE(398, &$1); }
    | log_expr T_LOG_AND { yyval = LEG_RULE(399, &$1); } log_list  { $$ = LEG_RULE(400, &$1); }
    | log_expr T_LOG_OR { yyval = LEG_RULE(401, &$1); } log_list  { $$ = LEG_RULE(402, &$1); }
    ;

log_list_else
    : not_log_expr T_THEN  { $$ = LEG_RULE(403, &$1); }
    | not_log_expr T_LOG_OR { yyval = LEG_RULE(404, &$1); } log_list_else  { $$ = LEG_RULE(405, &$1); }
    | not_log_expr T_LOG_AND { yyval = LEG_RULE(406, &$1); } log_list_else  { $$ = LEG_RULE(407, &$1); }
    ;

case_list
    : case_exp  { $$ = LEG_RULE(408, &$1); }
    | case_list ',' { yyval = LEG_RULE(409, &$1); } case_exp2  { $$ = LEG_RULE(410, &$1); }
    | cccvvv T_TO cccvvv  { $$ = LEG_RULE(411, &$1); }
    ;

case_exp
    : cccvvv  { $$ = LEG_RULE(412, &$1); }
    ;

case_exp2
    : cccvvv  { $$ = LEG_RULE(413, &$1); }
    ;

log_expr
    : T_VAR log_operator cccvvv  { $$ = LEG_RULE(414, &$1); }
    | T_VAR log_operator T_ON  { $$ = LEG_RULE(415, &$1); }
    | T_VAR log_operator T_OFF  { $$ = LEG_RULE(416, &$1); }
    ;

not_log_expr
    : T_VAR not_log_operator cccvvv  { $$ = LEG_RULE(417, &$1); }
    | T_VAR not_log_operator T_ON  { $$ = LEG_RULE(418, &$1); }
    | T_VAR not_log_operator T_OFF  { $$ = LEG_RULE(419, &$1); }
    ;

log_expr2
    : T_VAR log_operator cccvvv  { $$ = LEG_RULE(420, &$1); }
    | T_VAR log_operator T_ON  { $$ = LEG_RULE(421, &$1); }
    | T_VAR log_operator T_OFF  { $$ = LEG_RULE(422, &$1); }
    ;

not_log_expr2
    : T_VAR not_log_operator cccvvv  { $$ = LEG_RULE(423, &$1); }
    | T_VAR not_log_operator T_ON  { $$ = LEG_RULE(424, &$1); }
    | T_VAR not_log_operator T_OFF  { $$ = LEG_RULE(425, &$1); }
    ;

log_operator
    : '='  { $$ = LEG_RULE(426, &$1); }
    | T_LOG_NE  { $$ = LEG_RULE(427, &$1); }
    | T_LOG_LE  { $$ = LEG_RULE(428, &$1); }
    | T_LOG_GE  { $$ = LEG_RULE(429, &$1); }
    | T_LOG_G  { $$ = LEG_RULE(430, &$1); }
    | T_LOG_L  { $$ = LEG_RULE(431, &$1); }
    ;

not_log_operator
    : '='  { $$ = LEG_RULE(432, &$1); }
    | T_LOG_NE  { $$ = LEG_RULE(433, &$1); }
    | T_LOG_LE  { $$ = LEG_RULE(434, &$1); }
    | T_LOG_GE  { $$ = LEG_RULE(435, &$1); }
    | T_LOG_G  { $$ = LEG_RULE(436, &$1); }
    | T_LOG_L  { $$ = LEG_RULE(437, &$1); }
    ;

data_list
    : data_eeprom  { $$ = LEG_RULE(438, &$1); }
    | data_list ',' data_eeprom  { $$ = LEG_RULE(439, &$1); }
    ;

data_eeprom
    : T_CONST  { $$ = LEG_RULE(440, &$1); }
    | T_STRING  { $$ = LEG_RULE(441, &$1); }
    ;

/* Rules after the numbered block: each is a second path to a form that a
   rule above already names, and runs that rule's entry of the action and
   refusal tables (legacy/actions.h). After servopos and a number the parser
   shifts the ',' of servopos N, value, so servopos N, off needs a rule of its
   own on that path; it is servopos P, off (rule 166). */
cmd
    : T_SERVOPOS T_CONST ',' T_OFF  { $$ = LEG_RULE(442, &$1); }
    ;

%%
