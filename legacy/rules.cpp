// The actions of the legacy grammar's rules in the master build (korvelq33),
// one per rule number. Actions that pass a value on, release nodes or give an
// operator its code are written out here, the frame and flow statements in
// flow.cpp and the files of the other statements; a form the master refuses
// outright is refused by the refusal table (profile.h) before its action.
#include "frontend/diag.h"
#include "legacy/actions.h"
#include "legacy/assign.h"
#include "legacy/blocks.h"
#include "legacy/data.h"
#include "legacy/flow.h"
#include "legacy/loops.h"
#include "legacy/pin_commands.h"
#include "legacy/profile.h"
#include "legacy/sensors.h"
#include "legacy/serial.h"
#include "legacy/sound.h"
#include "legacy/timing.h"

namespace leg {
namespace {

// The rule whose action is running (for the stand-ins of refused forms).
int running_rule = 0;

// Operator and comparison rules: the operator's node carries the code in its
// token and stands for the operator from then on.
template <int Code>
node *with_code(node **v) {
  v[0]->tok = Code;
  return v[0];
}

}  // namespace

node *after_refusal(node **) {
  fatal("Internal error: legacy rule %d follows a form this build refuses and has no action in it", running_rule);
}

node *refused(node **) {
  fatal("Internal error: this build refuses no statement of legacy rule %d and has no action for it",
        running_rule);
}

node *nothing(node **) { return nullptr; }

node *pass_value(node **v) { return v[0]; }

// stmt_list: stmt_list stmt
node *pass_second(node **v) { return v[1]; }

// stmt_list: stmt_list ':' stmt
node *drop_statement_separator(node **v) {
  free_node(v[1]);
  return v[2];
}

// Braces stand as statements anywhere and write nothing.
node *release_brace(node **v) {
  free_node(v[0]);
  return nullptr;
}

// A list continued by a comma: list ',' item.
node *drop_list_comma(node **v) {
  free_node(v[1]);
  return v[0];
}

// A list whose separator action runs before the comma: list $@ ',' item.
node *drop_marked_list_comma(node **v) {
  free_node(v[2]);
  return v[0];
}

// eeprom A, ( items ): the start address's action has released the keyword,
// the address, the comma and the opening bracket.
node *eeprom_address_end(node **v) {
  free_node(v[6]);
  return nullptr;
}

// Maths operator codes (4 bits) and comparison codes (3 bits).
constexpr LegacyAction op_minus = with_code<2>;
constexpr LegacyAction cmp_greater = with_code<2>;
constexpr LegacyAction op_plus = with_code<3>;
constexpr LegacyAction cmp_not_equal = with_code<3>;
constexpr LegacyAction op_times = with_code<4>;
constexpr LegacyAction cmp_equal = with_code<4>;
constexpr LegacyAction op_times_high = with_code<5>;
constexpr LegacyAction cmp_at_most = with_code<5>;
constexpr LegacyAction op_mod = with_code<6>;
constexpr LegacyAction cmp_at_least = with_code<6>;
constexpr LegacyAction op_divide = with_code<7>;
constexpr LegacyAction op_andnot = with_code<8>;
constexpr LegacyAction op_and = with_code<9>;
constexpr LegacyAction op_ornot = with_code<10>;
constexpr LegacyAction op_or = with_code<11>;
constexpr LegacyAction op_xnor = with_code<12>;
constexpr LegacyAction op_xor = with_code<13>;
constexpr LegacyAction op_min = with_code<14>;
constexpr LegacyAction op_max = with_code<15>;
constexpr LegacyAction cmp_less = with_code<1>;

namespace {

// Program, lines, labels and statement lists.
constexpr void fill_frame(LegacyActionTable &t) {
  t.rule[1] = nothing;  // $accept: program $end (never reduced: the parser accepts instead)
  t.rule[2] = nothing;  // program: %empty
  t.rule[3] = pass_value;  // program: program line
  t.rule[4] = nothing;  // line: opt_label NEWLINE
  t.rule[5] = nothing;  // line: opt_label stmt_list NEWLINE
  t.rule[6] = nothing;  // opt_label: %empty
  t.rule[7] = define_label;  // opt_label: T_LABEL
  t.rule[8] = pass_value;  // stmt_list: stmt
  t.rule[9] = drop_statement_separator;  // stmt_list: stmt_list ':' stmt
  t.rule[10] = pass_second;  // stmt_list: stmt_list stmt
  t.rule[11] = pass_value;  // stmt: cmd
  t.rule[12] = pass_value;  // stmt: assign
}

// Statements: frame, flow, blocks and the first pin commands.
constexpr void fill_flow_and_pins(LegacyActionTable &t) {
  t.rule[13] = release_brace;  // cmd: '{'
  t.rule[14] = release_brace;  // cmd: '}'
  t.rule[15] = branch_head;  // $@1
  t.rule[16] = branch_end;  // cmd: T_BRANCH cccvvv ',' '(' $@1 label_list ')'
  t.rule[17] = on_goto_head;  // $@2
  t.rule[18] = on_goto_end;  // cmd: T_ON cccvvv T_GOTO $@2 label_list
  t.rule[19] = on_gosub_head;  // $@3
  t.rule[20] = on_gosub_end;  // cmd: T_ON cccvvv T_GOSUB $@3 gosub_label_list
  t.rule[21] = button;  // cmd: T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
  t.rule[22] = debug;  // cmd: T_DEBUG
  t.rule[23] = flowcell;  // cmd: T_FLOWCELL T_CONST ',' T_CONST
  t.rule[24] = flowline;  // cmd: T_FLOWLINE T_CONST ',' T_CONST
  t.rule[25] = flowbreak_pair;  // cmd: T_FLOWBREAK T_CONST ',' T_CONST
  t.rule[26] = flowbreak;  // cmd: T_FLOWBREAK
  t.rule[27] = title;  // cmd: T_TITLE T_STRING
  t.rule[28] = asmstring;  // cmd: T_ASMSTRING T_STRING
  t.rule[29] = simspeed;  // cmd: T_SIMSPEED T_CONST
  t.rule[30] = terminal;  // cmd: T_TERMINAL T_CONST
  t.rule[31] = terminal_off;  // cmd: T_TERMINAL T_OFF
  t.rule[32] = debug_var;  // cmd: T_DEBUG T_VAR
  t.rule[33] = eeprom_end;  // cmd: T_EEPROM '(' data_list ')'
  t.rule[34] = eeprom_start;  // $@4
  t.rule[35] = eeprom_address_end;  // cmd: T_EEPROM T_CONST ',' '(' $@4 data_list ')'
  t.rule[36] = end_program;  // cmd: T_END
  t.rule[37] = for_to;  // cmd: T_FOR T_VAR '=' cccvvv T_TO cccvvv
  t.rule[38] = for_to_step;  // cmd: T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP cccvvv
  t.rule[39] = for_to_step_down;  // cmd: T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv
  t.rule[40] = for_downto_step;  // cmd: T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv T_STEP cccvvv
  t.rule[41] = for_downto;  // cmd: T_FOR T_VAR '=' cccvvv T_DOWNTO cccvvv
  t.rule[42] = gosub_label;  // cmd: T_GOSUB label
  t.rule[43] = setint;  // cmd: T_SETINT cccvvv ',' cccvvv
  t.rule[44] = setint_and;  // cmd: T_SETINT T_LOG_AND cccvvv ',' cccvvv
  t.rule[45] = refused;  // cmd: T_SETINT T_LOG_OR cccvvv ',' cccvvv
  t.rule[46] = refused;  // cmd: T_SETINT T_NOT cccvvv ',' cccvvv
  t.rule[47] = setint_off;  // cmd: T_SETINT T_OFF
  t.rule[48] = goto_label;  // cmd: T_GOTO label
  t.rule[49] = stop;  // cmd: T_STOP
  t.rule[50] = high_first;  // $@5
  t.rule[51] = nothing;  // cmd: T_HIGH cccvvv $@5 high_list
  t.rule[52] = high_portb_first;  // $@6
  t.rule[53] = nothing;  // cmd: T_HIGH T_PORTB cccvvv $@6 high_list
  t.rule[54] = high_portc_first;  // $@7
  t.rule[55] = nothing;  // cmd: T_HIGH T_PORTC cccvvv $@7 high_list
  t.rule[56] = switch_on_first;  // $@8
  t.rule[57] = nothing;  // cmd: T_SWITCH T_ON cccvvv $@8 high_list
  t.rule[58] = switch_off_first;  // $@9
  t.rule[59] = nothing;  // cmd: T_SWITCH T_OFF cccvvv $@9 high_list
  t.rule[60] = refused;  // cmd: T_FORWARD T_A
  t.rule[61] = refused;  // cmd: T_BACKWARD T_A
  t.rule[62] = refused;  // cmd: T_HALT T_A
  t.rule[63] = refused;  // cmd: T_FORWARD T_B
  t.rule[64] = refused;  // cmd: T_BACKWARD T_B
  t.rule[65] = refused;  // cmd: T_HALT T_B
  t.rule[66] = do_head;  // $@10
  t.rule[67] = do_end;  // cmd: T_DO $@10 do_list
  t.rule[68] = loop_head;  // $@11
  t.rule[69] = loop_end;  // cmd: T_LOOP $@11 loop_list
  t.rule[70] = exit_loop;  // cmd: T_EXIT
  t.rule[71] = elseif_head;  // $@12
  t.rule[72] = elseif_end;  // cmd: T_ELSEIF $@12 log_list_else
  t.rule[73] = else_if_head;  // $@13
  t.rule[74] = elseif_end;  // cmd: T_ELSE T_IF $@13 log_list_else
  t.rule[75] = refused;  // $@14
  t.rule[76] = elseif_end;  // cmd: T_ELSEIF T_PORTA $@14 log_list_else
  t.rule[77] = refused;  // $@15
  t.rule[78] = elseif_end;  // cmd: T_ELSE T_IF T_PORTA $@15 log_list_else
  t.rule[79] = elseif_portc_head;  // $@16
  t.rule[80] = elseif_port_end;  // cmd: T_ELSEIF T_PORTC $@16 log_list_else
  t.rule[81] = else_if_portc_head;  // $@17
  t.rule[82] = elseif_port_end;  // cmd: T_ELSE T_IF T_PORTC $@17 log_list_else
  t.rule[83] = else_branch;  // cmd: T_ELSE
  t.rule[84] = endif;  // cmd: T_ENDIF
  t.rule[85] = end_if;  // cmd: T_END T_IF
  t.rule[86] = endselect;  // cmd: T_ENDSELECT
  t.rule[87] = end_select;  // cmd: T_END T_SELECT
  t.rule[88] = select;  // cmd: T_SELECT T_VAR
  t.rule[89] = select_case;  // cmd: T_SELECT T_CASE T_VAR
  t.rule[90] = case_compare;  // cmd: T_CASE log_operator cccvvv
  t.rule[91] = case_list_head;  // $@18
  t.rule[92] = case_list_end;  // cmd: T_CASE $@18 case_list
  t.rule[93] = if_head;  // $@19
  t.rule[94] = if_end;  // cmd: T_IF $@19 log_list
  t.rule[95] = if_portc_head;  // $@20
  t.rule[96] = nothing;  // cmd: T_IF T_PORTC $@20 log_list
  t.rule[97] = refused;  // $@21
  t.rule[98] = nothing;  // cmd: T_IF T_PORTA $@21 log_list
  t.rule[99] = refused;  // $@22
  t.rule[100] = nothing;  // cmd: T_INPUT cccvvv $@22 high_list
  t.rule[101] = lookdown_head;  // $@23
  t.rule[102] = look_close;  // $@24
  t.rule[103] = look_end;  // cmd: T_LOOKDOWN cccvvv ',' '(' $@23 cv_list ')' ',' $@24 fixup_var
  t.rule[104] = lookup_head;  // $@25
  t.rule[105] = look_close;  // $@26
  t.rule[106] = look_end;  // cmd: T_LOOKUP cccvvv ',' '(' $@25 cv_list ')' ',' $@26 fixup_var
  t.rule[107] = low_first;  // $@27
  t.rule[108] = nothing;  // cmd: T_LOW cccvvv $@27 high_list
  t.rule[109] = low_portb_first;  // $@28
  t.rule[110] = nothing;  // cmd: T_LOW T_PORTB cccvvv $@28 high_list
  t.rule[111] = low_portc_first;  // $@29
  t.rule[112] = nothing;  // cmd: T_LOW T_PORTC cccvvv $@29 high_list
  t.rule[113] = nap;  // cmd: T_NAP cccvvv
  t.rule[114] = next_loop;  // cmd: T_NEXT
  t.rule[115] = next_var;  // cmd: T_NEXT T_VAR
  t.rule[116] = refused;  // $@30
  t.rule[117] = nothing;  // cmd: T_OUTPUT cccvvv $@30 high_list
}

// Statements: timing, analogue, buses, memory, sound and serial.
constexpr void fill_commands(LegacyActionTable &t) {
  t.rule[118] = pause;  // cmd: T_PAUSE cccvvv
  t.rule[119] = wait_seconds;  // cmd: T_WAIT T_CONST
  t.rule[120] = refused;  // cmd: T_POT cccvvv ',' cccvvv ',' T_VAR
  t.rule[121] = refused;  // cmd: T_CALIBADC T_VAR
  t.rule[122] = refused;  // cmd: T_CALIBADC10 T_VAR
  t.rule[123] = refused;  // cmd: T_RESUME cccvvv
  t.rule[124] = refused;  // cmd: T_RESTART cccvvv
  t.rule[125] = refused;  // cmd: T_SUSPEND cccvvv
  t.rule[126] = refused;  // cmd: T_RUN cccvvv
  t.rule[127] = refused;  // $@31
  t.rule[128] = after_refusal;  // cmd: T_RFOUT cccvvv ',' '(' $@31 rfout_list ')'
  t.rule[129] = refused;  // cmd: T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
  t.rule[130] = refused;  // cmd: T_READDAC10 T_VAR
  t.rule[131] = refused;  // cmd: T_READDAC T_VAR
  t.rule[132] = refused;  // cmd: T_ADCCONFIG cccvvv
  t.rule[133] = refused;  // cmd: T_FVRSETUP cccvvv
  t.rule[134] = refused;  // cmd: T_FVRSETUP T_OFF
  t.rule[135] = refused;  // cmd: T_ENABLETIME
  t.rule[136] = refused;  // cmd: T_DISABLETIME
  t.rule[137] = refused;  // cmd: T_DACLEVEL cccvvv
  t.rule[138] = refused;  // cmd: T_DACSETUP cccvvv
  t.rule[139] = refused;  // cmd: T_DACSETUP T_OFF
  t.rule[140] = refused;  // cmd: T_TOUCH cccvvv ',' T_VAR
  t.rule[141] = refused;  // cmd: T_TOUCH16 cccvvv ',' T_VAR
  t.rule[142] = readadc;  // cmd: T_READADC cccvvv ',' T_VAR
  t.rule[143] = readadc10;  // cmd: T_READADC10 cccvvv ',' T_VAR
  t.rule[144] = refused;  // cmd: T_INFRAIN
  t.rule[145] = infrain2;  // cmd: T_INFRAIN2
  t.rule[146] = infraout;  // cmd: T_INFRAOUT cccvvv ',' cccvvv
  t.rule[147] = refused;  // cmd: T_KEYIN
  t.rule[148] = refused;  // cmd: T_KEYLED cccvvv
  t.rule[149] = refused;  // $@32
  t.rule[150] = after_refusal;  // cmd: T_I2CREAD cccvvv ',' '(' $@32 i2cin_list ')'
  t.rule[151] = readi2c_bare_refused;  // $@33
  t.rule[152] = after_refusal;  // cmd: T_I2CREAD '(' $@33 i2cin_list ')'
  t.rule[153] = refused;  // $@34
  t.rule[154] = after_refusal;  // cmd: T_I2CWRITE cccvvv ',' '(' $@34 i2c_list ')'
  t.rule[155] = refused;  // $@35
  t.rule[156] = after_refusal;  // cmd: T_I2CWRITE '(' $@35 i2c_list ')'
  t.rule[157] = refused;  // cmd: T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
  t.rule[158] = refused;  // cmd: T_HI2CSETUP T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[159] = refused;  // cmd: T_HI2CSETUP T_I2CFAMILY ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[160] = refused;  // cmd: T_RESETOWCLK cccvvv
  t.rule[161] = refused;  // cmd: T_READOWCLK cccvvv
  t.rule[162] = readowsn;  // cmd: T_READOWSN cccvvv
  t.rule[163] = servo;  // cmd: T_SERVO cccvvv ',' cccvvv
  t.rule[164] = servo_off;  // cmd: T_SERVO cccvvv ',' T_OFF
  t.rule[165] = servopos;  // cmd: T_SERVOPOS T_CONST ',' cccvvv
  t.rule[166] = servo_off;  // cmd: T_SERVOPOS cccvvv ',' T_OFF (rule 442 too: T_SERVOPOS T_CONST ',' T_OFF)
  t.rule[167] = peek_first;  // $@36
  t.rule[168] = nothing;  // cmd: T_PEEK cccvvv ',' T_VAR $@36 read_list
  t.rule[169] = peek_word_first;  // $@37
  t.rule[170] = memory_word_end;  // cmd: T_PEEK cccvvv ',' T_WORD T_VAR $@37 read_list
  t.rule[171] = poke_first;  // $@38
  t.rule[172] = nothing;  // cmd: T_POKE cccvvv ',' cccvvv $@38 write_list
  t.rule[173] = poke_word_first;  // $@39
  t.rule[174] = memory_word_end;  // cmd: T_POKE cccvvv ',' T_WORD T_VAR $@39 write_list
  t.rule[175] = pulsin;  // cmd: T_PULSIN cccvvv ',' cccvvv ',' T_VAR
  t.rule[176] = count;  // cmd: T_COUNT cccvvv ',' cccvvv ',' T_VAR
  t.rule[177] = refused;  // cmd: T_PWMDUTY cccvvv ',' cccvvv
  t.rule[178] = pwmout_off;  // cmd: T_PWMOUT cccvvv ',' T_OFF
  t.rule[179] = pwmout;  // cmd: T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
  t.rule[180] = pwmout_div4;  // cmd: T_PWMOUT T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[181] = pwmout_div16;  // cmd: T_PWMOUT T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[182] = refused;  // cmd: T_PWMOUT T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[183] = pwmout_portc;  // cmd: T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
  t.rule[184] = hpwm;  // cmd: T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[185] = hpwm_div4;  // cmd: T_HPWM T_PWMDIV4 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[186] = hpwm_div16;  // cmd: T_HPWM T_PWMDIV16 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[187] = refused;  // cmd: T_HPWM T_PWMDIV64 ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
  t.rule[188] = hpwm_off;  // cmd: T_HPWM T_OFF
  t.rule[189] = readtemp;  // cmd: T_READTEMP cccvvv ',' T_VAR
  t.rule[190] = readtemp12;  // cmd: T_READTEMP12 cccvvv ',' T_VAR
  t.rule[191] = play;  // cmd: T_PLAY cccvvv ',' cccvvv
  t.rule[192] = tune_head;  // $@40
  t.rule[193] = tune_end;  // cmd: T_TUNE cccvvv ',' cccvvv ',' '(' $@40 i2c_list ')'
  t.rule[194] = pulsout;  // cmd: T_PULSOUT cccvvv ',' cccvvv
  t.rule[195] = refused;  // cmd: T_PWM cccvvv ',' cccvvv ',' cccvvv
  t.rule[196] = random;  // cmd: T_RANDOM T_VAR
  t.rule[197] = read_first;  // $@41
  t.rule[198] = nothing;  // cmd: T_READ cccvvv ',' T_VAR $@41 read_list
  t.rule[199] = read_word_first;  // $@42
  t.rule[200] = memory_word_end;  // cmd: T_READ cccvvv ',' T_WORD T_VAR $@42 read_list
  t.rule[201] = refused;  // cmd: T_READMEM cccvvv ',' T_VAR
  t.rule[202] = return_from_gosub;  // cmd: T_RETURN
  t.rule[203] = refused;  // $@43
  t.rule[204] = nothing;  // cmd: T_REVERSE cccvvv $@43 high_list
  t.rule[205] = serin_head;  // $@44
  t.rule[206] = serin_end;  // cmd: T_SERIN cccvvv ',' cccvvv ',' $@44 serv_list
  t.rule[207] = serin_qualifier_head;  // $@45
  t.rule[208] = serin_qualifiers_end;  // $@46
  t.rule[209] = serin_end;  // cmd: T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv $@45 serq_list ')' $@46 serv2_list
  t.rule[210] = serin_string_head;  // $@47
  t.rule[211] = serin_qualifiers_end;  // $@48
  t.rule[212] = serin_end;  // cmd: T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING $@47 serq3_list ')' $@48 serv2_list
  t.rule[213] = serrxd_head;  // $@49
  t.rule[214] = serrxd_end;  // cmd: T_SERRXD $@49 serv_list
  t.rule[215] = serrxd_qualifier_head;  // $@50
  t.rule[216] = serrxd_qualifiers_end;  // $@51
  t.rule[217] = serrxd_end;  // cmd: T_SERRXD '(' cccvvv $@50 serq_list ')' $@51 serv2_list
  t.rule[218] = serrxd_string_head;  // $@52
  t.rule[219] = serrxd_qualifiers_end;  // $@53
  t.rule[220] = serrxd_end;  // cmd: T_SERRXD '(' T_STRING $@52 serq3_list ')' $@53 serv2_list
  t.rule[221] = serout_head;  // $@54
  t.rule[222] = serout_end;  // cmd: T_SEROUT cccvvv ',' cccvvv ',' '(' $@54 ser_list ')'
  t.rule[223] = sertxd_head;  // $@55
  t.rule[224] = sertxd_end;  // cmd: T_SERTXD '(' $@55 ser_list ')'
  t.rule[225] = setfreq;  // cmd: T_SETFREQ cccvvv
  t.rule[226] = calibfreq;  // cmd: T_CALIBFREQ cccvvv
  t.rule[227] = readoutputs;  // cmd: T_READOUTPUTS T_VAR
  t.rule[228] = disablebod;  // cmd: T_DISABLEBOD
  t.rule[229] = enablebod;  // cmd: T_ENABLEBOD
  t.rule[230] = disconnect;  // cmd: T_DISCONNECT
  t.rule[231] = reconnect;  // cmd: T_RECONNECT
  t.rule[232] = calibfreq_down;  // cmd: T_CALIBFREQ '-' cccvvv
  t.rule[233] = sleep_cmd;  // cmd: T_SLEEP cccvvv
  t.rule[234] = sound_head;  // $@56
  t.rule[235] = sound_end;  // cmd: T_SOUND cccvvv ',' '(' $@56 sound_list ')'
  t.rule[236] = symbol;  // cmd: T_SYMBOL T_VAR '=' cccvvv
  t.rule[237] = symbol_folded;  // cmd: T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv
  t.rule[238] = toggle_first;  // $@57
  t.rule[239] = nothing;  // cmd: T_TOGGLE cccvvv $@57 high_list
  t.rule[240] = write_first;  // $@58
  t.rule[241] = nothing;  // cmd: T_WRITE cccvvv ',' cccvvv $@58 write_list
  t.rule[242] = write_word_first;  // $@59
  t.rule[243] = memory_word_end;  // cmd: T_WRITE cccvvv ',' T_WORD T_VAR $@59 write_list
  t.rule[244] = refused;  // cmd: T_WRITEMEM cccvvv ',' cccvvv
}

// Assignments.
constexpr void fill_assignments(LegacyActionTable &t) {
  t.rule[245] = let_chain_head;  // $@60
  t.rule[246] = let_chain_end;  // assign: T_VAR '=' cccvvv math_operator cccvvv $@60 op_list
  t.rule[247] = outpins_chain_head;  // $@61
  t.rule[248] = let_chain_end;  // assign: T_OUTPINS '=' cccvvv math_operator cccvvv $@61 op_list
  t.rule[249] = let_nand;  // assign: T_VAR '=' cccvvv T_NAND cccvvv
  t.rule[250] = let_nor;  // assign: T_VAR '=' cccvvv T_NOR cccvvv
  t.rule[251] = let_not;  // assign: T_VAR '=' T_NOT cccvvv
  t.rule[252] = let_negated_chain_head;  // $@62
  t.rule[253] = let_chain_end;  // assign: T_VAR '=' '-' cccvvv math_operator cccvvv $@62 op_list
  t.rule[254] = assign_value;  // assign: T_VAR '=' cccvvv
  t.rule[255] = assign_outpins;  // assign: T_OUTPINS '=' cccvvv
  t.rule[256] = assign_negated;  // assign: T_VAR '=' '-' cccvvv
  t.rule[257] = inc;  // assign: T_INC T_VAR
  t.rule[258] = dec;  // assign: T_DEC T_VAR
  t.rule[259] = bcdtoascii_two;  // assign: T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR
  t.rule[260] = bcdtoascii_four;  // assign: T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
  t.rule[261] = bintoascii_three;  // assign: T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
  t.rule[262] = bintoascii_five;  // assign: T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
  t.rule[263] = let_keyword_chain_head;  // $@63
  t.rule[264] = let_chain_end;  // assign: T_LET T_VAR '=' cccvvv math_operator cccvvv $@63 op_list
  t.rule[265] = let_outpins_chain_head;  // $@64
  t.rule[266] = let_chain_end;  // assign: T_LET T_OUTPINS '=' cccvvv math_operator cccvvv $@64 op_list
  t.rule[267] = let_keyword_nand;  // assign: T_LET T_VAR '=' cccvvv T_NAND cccvvv
  t.rule[268] = let_keyword_nor;  // assign: T_LET T_VAR '=' cccvvv T_NOR cccvvv
  t.rule[269] = let_keyword_not;  // assign: T_LET T_VAR '=' T_NOT cccvvv
  t.rule[270] = let_keyword_negated_chain_head;  // $@65
  t.rule[271] = let_chain_end;  // assign: T_LET T_VAR '=' '-' cccvvv math_operator cccvvv $@65 op_list
  t.rule[272] = let_value;  // assign: T_LET T_VAR '=' cccvvv
  t.rule[273] = let_outpins;  // assign: T_LET T_OUTPINS '=' cccvvv
  t.rule[274] = let_negated;  // assign: T_LET T_VAR '=' '-' cccvvv
  t.rule[275] = let_portc;  // assign: T_LET T_PORTC '=' cccvvv
  t.rule[276] = assign_portc;  // assign: T_PORTC '=' cccvvv
  t.rule[277] = let_dirsc;  // assign: T_LET T_DIRSC '=' cccvvv
  t.rule[278] = assign_dirsc;  // assign: T_DIRSC '=' cccvvv
  t.rule[279] = let_trisc;  // assign: T_LET T_TRISC '=' cccvvv
  t.rule[280] = assign_trisc;  // assign: T_TRISC '=' cccvvv
}

// Labels, operands, operators and the item lists.
constexpr void fill_shared_lists(LegacyActionTable &t) {
  t.rule[281] = pass_value;  // label: T_LABEL
  t.rule[282] = label_from_name;  // label: T_VAR
  t.rule[283] = pass_value;  // cccvvv: T_CONST
  t.rule[284] = pass_value;  // cccvvv: T_VAR
  t.rule[285] = pass_value;  // label_list: do_label
  t.rule[286] = branch_separator;  // $@66
  t.rule[287] = pass_value;  // label_list: label_list ',' $@66 do_label
  t.rule[288] = branch_label;  // do_label: label
  t.rule[289] = pass_value;  // gosub_label_list: do_gosub_label
  t.rule[290] = drop_list_comma;  // $@67
  t.rule[291] = pass_value;  // gosub_label_list: gosub_label_list ',' $@67 do_gosub_label
  t.rule[292] = on_gosub_label;  // do_gosub_label: label
  t.rule[293] = nothing;  // op_list: %empty
  t.rule[294] = let_chain_step;  // op_list: op_list math_operator cccvvv
  t.rule[295] = op_minus;  // math_operator: '-'
  t.rule[296] = op_plus;  // math_operator: '+'
  t.rule[297] = op_times;  // math_operator: '*'
  t.rule[298] = op_times_high;  // math_operator: T_MULT_H
  t.rule[299] = op_mod;  // math_operator: '%'
  t.rule[300] = op_divide;  // math_operator: '/'
  t.rule[301] = op_andnot;  // math_operator: T_ANDNOT
  t.rule[302] = op_and;  // math_operator: T_LOG_AND
  t.rule[303] = op_and;  // math_operator: '&'
  t.rule[304] = op_ornot;  // math_operator: T_ORNOT
  t.rule[305] = op_or;  // math_operator: T_LOG_OR
  t.rule[306] = op_or;  // math_operator: '|'
  t.rule[307] = op_xnor;  // math_operator: T_XORNOT
  t.rule[308] = op_xor;  // math_operator: '^'
  t.rule[309] = op_min;  // math_operator: T_MIN
  t.rule[310] = op_max;  // math_operator: T_MAX
  t.rule[311] = pass_value;  // rfout_list: rfout_expr
  t.rule[312] = after_refusal;  // $@68
  t.rule[313] = drop_marked_list_comma;  // rfout_list: rfout_list $@68 ',' rfout_expr
  t.rule[314] = after_refusal;  // rfout_expr: cccvvv
  t.rule[315] = after_refusal;  // rfout_expr: T_STRING
  t.rule[316] = pass_value;  // ser_list: ser_expr
  t.rule[317] = ser_separator;  // $@69
  t.rule[318] = drop_marked_list_comma;  // ser_list: ser_list $@69 ',' ser_expr
  t.rule[319] = ser_item;  // ser_expr: cccvvv
  t.rule[320] = ser_item_hash;  // ser_expr: '#' cccvvv
  t.rule[321] = ser_item;  // ser_expr: T_STRING
  t.rule[322] = pass_value;  // i2c_list: i2c_expr
  t.rule[323] = i2c_separator;  // $@70
  t.rule[324] = drop_marked_list_comma;  // i2c_list: i2c_list $@70 ',' i2c_expr
  t.rule[325] = i2c_item;  // i2c_expr: cccvvv
  t.rule[326] = i2c_item;  // i2c_expr: T_STRING
  t.rule[327] = pass_value;  // i2cin_list: i2cin_expr
  t.rule[328] = i2c_separator;  // $@71
  t.rule[329] = drop_marked_list_comma;  // i2cin_list: i2cin_list $@71 ',' i2cin_expr
  t.rule[330] = after_refusal;  // i2cin_expr: T_VAR
  t.rule[331] = nothing;  // read_list: %empty
  t.rule[332] = read_item;  // $@72
  t.rule[333] = memory_item_end;  // read_list: ',' T_VAR $@72 read_list
  t.rule[334] = read_word_item;  // $@73
  t.rule[335] = memory_item_end;  // read_list: ',' T_WORD T_VAR $@73 read_list
  t.rule[336] = nothing;  // write_list: %empty
  t.rule[337] = write_item;  // $@74
  t.rule[338] = memory_item_end;  // write_list: ',' cccvvv $@74 write_list
  t.rule[339] = write_word_item;  // $@75
  t.rule[340] = memory_item_end;  // write_list: ',' T_WORD T_VAR $@75 write_list
  t.rule[341] = nothing;  // high_list: %empty
  t.rule[342] = pin_list_item;  // $@76
  t.rule[343] = nothing;  // high_list: ',' cccvvv $@76 high_list
}

// Serial lists, loops, conditions and data.
constexpr void fill_conditions(LegacyActionTable &t) {
  t.rule[344] = nothing;  // serv2_list: %empty
  t.rule[345] = serin_variables_after_qualifiers;  // $@77
  t.rule[346] = nothing;  // serv2_list: ',' $@77 serv_list
  t.rule[347] = pass_value;  // serv_list: serv_expr
  t.rule[348] = serin_variable_separator;  // $@78
  t.rule[349] = drop_marked_list_comma;  // serv_list: serv_list $@78 ',' serv_expr
  t.rule[350] = serin_variable;  // serv_expr: T_VAR
  t.rule[351] = serin_variable_hash;  // serv_expr: '#' T_VAR
  t.rule[352] = qualifier_field_fill;  // serq_list: %empty
  t.rule[353] = more_qualifiers_after_field;  // $@79
  t.rule[354] = nothing;  // serq_list: ',' $@79 serq2_list
  t.rule[355] = nothing;  // serq3_list: %empty
  t.rule[356] = more_qualifiers;  // $@80
  t.rule[357] = nothing;  // serq3_list: ',' $@80 serq2_list
  t.rule[358] = pass_value;  // serq2_list: serq_expr
  t.rule[359] = drop_list_comma;  // serq2_list: serq2_list ',' serq_expr
  t.rule[360] = serin_qualifier;  // serq_expr: cccvvv
  t.rule[361] = serin_qualifier;  // serq_expr: T_STRING
  t.rule[362] = look_result;  // fixup_var: T_VAR
  t.rule[363] = pass_value;  // cv_list: cv_expr
  t.rule[364] = look_separator;  // $@81
  t.rule[365] = pass_value;  // cv_list: cv_list ',' $@81 cv_expr
  t.rule[366] = look_item;  // cv_expr: cccvvv
  t.rule[367] = look_string;  // cv_expr: T_STRING
  t.rule[368] = pass_value;  // sound_list: sound_pair
  t.rule[369] = sound_separator;  // $@82
  t.rule[370] = pass_value;  // sound_list: sound_list ',' $@82 sound_pair
  t.rule[371] = sound_note;  // sound_pair: cccvvv ',' cccvvv
  t.rule[372] = pass_value;  // do_list: do_default
  t.rule[373] = do_while_first;  // $@83
  t.rule[374] = do_condition_end;  // do_list: T_WHILE log_expr $@83 do_notandor
  t.rule[375] = do_until_first;  // $@84
  t.rule[376] = do_condition_end;  // do_list: T_UNTIL log_expr $@84 do_andor
  t.rule[377] = do_plain;  // do_default: %empty
  t.rule[378] = condition_chain_over;  // do_andor: %empty
  t.rule[379] = chain_and;  // $@85
  t.rule[380] = nothing;  // do_andor: T_LOG_AND $@85 log_expr2 do_andor
  t.rule[381] = chain_or;  // $@86
  t.rule[382] = nothing;  // do_andor: T_LOG_OR $@86 log_expr2 do_andor
  t.rule[383] = condition_chain_over;  // do_notandor: %empty
  t.rule[384] = negated_chain_or;  // $@87
  t.rule[385] = nothing;  // do_notandor: T_LOG_OR $@87 not_log_expr2 do_notandor
  t.rule[386] = negated_chain_and;  // $@88
  t.rule[387] = nothing;  // do_notandor: T_LOG_AND $@88 not_log_expr2 do_notandor
  t.rule[388] = pass_value;  // loop_list: loop_default
  t.rule[389] = loop_while_first;  // $@89
  t.rule[390] = loop_condition_end;  // loop_list: T_WHILE log_expr $@89 do_andor
  t.rule[391] = loop_until_first;  // $@90
  t.rule[392] = loop_condition_end;  // loop_list: T_UNTIL log_expr $@90 do_notandor
  t.rule[393] = loop_plain;  // loop_default: %empty
  t.rule[394] = if_then_block;  // log_list: log_expr T_THEN
  t.rule[395] = if_then_exit;  // log_list: log_expr T_THEN T_EXIT
  t.rule[396] = if_then_label;  // log_list: log_expr T_THEN label
  t.rule[397] = if_then_goto;  // log_list: log_expr T_THEN T_GOTO label
  t.rule[398] = if_then_gosub;  // log_list: log_expr T_THEN T_GOSUB label
  t.rule[399] = if_and;  // $@91
  t.rule[400] = nothing;  // log_list: log_expr T_LOG_AND $@91 log_list
  t.rule[401] = if_or;  // $@92
  t.rule[402] = nothing;  // log_list: log_expr T_LOG_OR $@92 log_list
  t.rule[403] = elseif_then;  // log_list_else: not_log_expr T_THEN
  t.rule[404] = elseif_or;  // $@93
  t.rule[405] = nothing;  // log_list_else: not_log_expr T_LOG_OR $@93 log_list_else
  t.rule[406] = elseif_and;  // $@94
  t.rule[407] = nothing;  // log_list_else: not_log_expr T_LOG_AND $@94 log_list_else
  t.rule[408] = pass_value;  // case_list: case_exp
  t.rule[409] = case_separator;  // $@95
  t.rule[410] = pass_value;  // case_list: case_list ',' $@95 case_exp2
  t.rule[411] = case_range;  // case_list: cccvvv T_TO cccvvv
  t.rule[412] = case_first_value;  // case_exp: cccvvv
  t.rule[413] = case_more_value;  // case_exp2: cccvvv
  t.rule[414] = compare;  // log_expr: T_VAR log_operator cccvvv
  t.rule[415] = compare_on;  // log_expr: T_VAR log_operator T_ON
  t.rule[416] = compare_off;  // log_expr: T_VAR log_operator T_OFF
  t.rule[417] = compare;  // not_log_expr: T_VAR not_log_operator cccvvv
  t.rule[418] = compare_on;  // not_log_expr: T_VAR not_log_operator T_ON
  t.rule[419] = compare_off;  // not_log_expr: T_VAR not_log_operator T_OFF
  t.rule[420] = compare_chained;  // log_expr2: T_VAR log_operator cccvvv
  t.rule[421] = compare_chained_on;  // log_expr2: T_VAR log_operator T_ON
  t.rule[422] = compare_chained_off;  // log_expr2: T_VAR log_operator T_OFF
  t.rule[423] = compare_negated_chained;  // not_log_expr2: T_VAR not_log_operator cccvvv
  t.rule[424] = compare_negated_chained_on;  // not_log_expr2: T_VAR not_log_operator T_ON
  t.rule[425] = compare_negated_chained_off;  // not_log_expr2: T_VAR not_log_operator T_OFF
  t.rule[426] = cmp_equal;  // log_operator: '='
  t.rule[427] = cmp_not_equal;  // log_operator: T_LOG_NE
  t.rule[428] = cmp_at_most;  // log_operator: T_LOG_LE
  t.rule[429] = cmp_at_least;  // log_operator: T_LOG_GE
  t.rule[430] = cmp_greater;  // log_operator: T_LOG_G
  t.rule[431] = cmp_less;  // log_operator: T_LOG_L
  t.rule[432] = cmp_not_equal;  // not_log_operator: '='
  t.rule[433] = cmp_equal;  // not_log_operator: T_LOG_NE
  t.rule[434] = cmp_greater;  // not_log_operator: T_LOG_LE
  t.rule[435] = cmp_less;  // not_log_operator: T_LOG_GE
  t.rule[436] = cmp_at_most;  // not_log_operator: T_LOG_G
  t.rule[437] = cmp_at_least;  // not_log_operator: T_LOG_L
  t.rule[438] = pass_value;  // data_list: data_eeprom
  t.rule[439] = drop_list_comma;  // data_list: data_list ',' data_eeprom
  t.rule[440] = eeprom_byte;  // data_eeprom: T_CONST
  t.rule[441] = eeprom_string;  // data_eeprom: T_STRING
}

constexpr LegacyActionTable master_table() {
  LegacyActionTable t{};
  fill_frame(t);
  fill_flow_and_pins(t);
  fill_commands(t);
  fill_assignments(t);
  fill_shared_lists(t);
  fill_conditions(t);
  return t;
}

}  // namespace

// Built by the compiler: no start-up code, ready before anything runs.
constinit const LegacyActionTable legacy_master_actions = master_table();

const StatementProfile *chip = nullptr;

node *run_rule(int n, node **values) {
  const int entry = legacy_entry(n);
  refuse_if(chip->refusals->message[entry]);
  running_rule = entry;
  return chip->actions->rule[entry](values);
}

}  // namespace leg
