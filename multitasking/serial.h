// Serial, infrared, keyboard and radio commands, debug.
#pragma once
#include "emitter/lists.h"
#include "emitter/statements.h"

struct node;

namespace mt {

// debug (the variable of "debug var" is ignored).
using stmt::c_debug;

// Infrared. timeout is null without a bracket, label null in "[timeout]".
void c_infrain(node *keyword);
void c_infrain2(node *keyword);
void c_irin(node *keyword, node *timeout, node *label, node *pin, node *var);
void c_infraout(node *keyword, node *device, node *data);
void c_irout(node *keyword, node *pin, node *device, node *data);

// Keyboard. hex: the '#' forms.
void c_kbin(node *keyword, node *timeout, node *label, node *var, bool hex);
void c_keyin(node *keyword);
void c_keyled(node *keyword, node *value);

// serin and serrxd (pin and mode null for serrxd; timeout null without a
// bracket, label null in "[timeout]"). The head of the forms that read
// variables only, or of the forms with qualifiers (first: the first one).
void serin_vars_head(node *keyword, node *pin, node *mode, node *timeout, node *label);
void serin_quals_head(node *keyword, node *pin, node *mode, node *timeout, node *label, node *first);
using stmt::serin_qualifier;  // a further qualifier: constant, variable or string
void serin_quals_close(node *paren);  // ')' after the qualifiers
void serin_vars_after_quals(node *comma);
using stmt::serin_var_separator;
using stmt::serin_var;
void serin_end();

// Hardware serial.
void c_hsersetup_off(node *keyword, node *off);
void c_hsersetup(node *keyword, node *baud, node *mode);
void c_hserin_refused();
void c_hserin(node *keyword, node *var);
void hserout_head(node *keyword, node *address);

// serout, sertxd and hserout output lists.
// serout A.0, mode, ( : the keyword, the A.0 word and the constant mode.
[[noreturn]] void serout_a0_head(node *keyword, node *a0, node *mode);
void serout_head(node *keyword, node *pin, node *mode);
void sertxd_head(node *keyword);
using stmt::ser_separator;
using stmt::ser_item;  // constant, variable or string
using stmt::ser_end;

// Radio.
void rfout_head(node *keyword, node *pin);
void rfout_item(node *value);  // constant, variable or string
void rfout_end();
void c_rfin(node *keyword, node *pin, node *const vars[8]);

}  // namespace mt
