/*
 * Compiles pwmout portc P, A, B as the chip's plain pwmout, with no divider.
 */
#include "chips/extended/q73_pwm.h"

#include "extended/actions.h"
#include "extended/profile.h"

void q73_pwmout_portc(node *keyword, node *pin, node *period, node *duty) {
  ext::chip->actions->c_pwmout(keyword, pin, period, duty, ext::PWM_DIV_NONE);
}
