// The legacy grammar's servo, PWM and sound statements: servo, servopos,
// pwmout, hpwm, play, tune and sound. Each is a rule action: it takes the
// values of its rule's symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

node *servo(node **v);         // T_SERVO cccvvv ',' cccvvv
node *servo_off(node **v);     // T_SERVO cccvvv ',' T_OFF, T_SERVOPOS cccvvv ',' T_OFF
node *servopos(node **v);      // T_SERVOPOS T_CONST ',' cccvvv

node *pwmout_off(node **v);    // T_PWMOUT cccvvv ',' T_OFF
node *pwmout(node **v);        // T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
node *pwmout_div4(node **v);   // T_PWMOUT T_PWMDIV4 ',' P, X, Y
node *pwmout_div16(node **v);  // T_PWMOUT T_PWMDIV16 ',' P, X, Y
node *pwmout_portc(node **v);  // T_PWMOUT T_PORTC P, X, Y
node *hpwm(node **v);          // T_HPWM A, B, C, D, E
node *hpwm_div4(node **v);     // T_HPWM T_PWMDIV4 ',' A, B, C, D, E
node *hpwm_div16(node **v);    // T_HPWM T_PWMDIV16 ',' A, B, C, D, E
node *hpwm_off(node **v);      // T_HPWM T_OFF

node *play(node **v);          // T_PLAY cccvvv ',' cccvvv
node *tune_head(node **v);     // after T_TUNE cccvvv ',' cccvvv ',' '('
node *tune_end(node **v);
node *i2c_separator(node **v); // i2c_list, before ',' i2c_expr
node *i2c_item(node **v);      // i2c_expr: cccvvv, T_STRING

node *sound_head(node **v);    // after T_SOUND cccvvv ',' '('
node *sound_separator(node **v);  // sound_list ',' before the next pair
node *sound_note(node **v);    // sound_pair: cccvvv ',' cccvvv
node *sound_end(node **v);

}  // namespace leg
