// Analogue and sensor commands.
#pragma once

struct node;

namespace mt {

// Direct reads and set-ups.
void c_readadc(node *keyword, node *pin, node *var);
void c_readadc10(node *keyword, node *pin, node *var);
void c_touch16(node *keyword, node *pin, node *var);
void c_touch16_config(node *keyword, node *config, node *pin, node *var);
void c_calibadc10(node *keyword, node *var);
void c_calibadc(node *keyword, node *var);
void c_readdac10(node *keyword, node *var);
void c_readdac(node *keyword, node *var);
void c_readtemp(node *keyword, node *pin, node *var);
void c_readtemp12(node *keyword, node *pin, node *var);
void c_adcconfig(node *keyword, node *value);
void c_fvrsetup(node *keyword, node *value);
void c_fvrsetup_off(node *keyword, node *off);
void c_daclevel(node *keyword, node *value);
void c_dacsetup(node *keyword, node *value);
void c_dacsetup_off(node *keyword, node *off);
void c_srlatch(node *keyword, node *first, node *second);
void c_srlatch_off(node *keyword, node *off);
void c_srset(node *keyword);
void c_srreset(node *keyword);

// Sequences of other commands through the scratch word.
// threshold: the constant after '-', or nullptr for the default.
void c_touch(node *keyword, node *pin, node *var, node *threshold);
// take: the offset is subtracted ('-' form) instead of added.
void c_readinternaltemp(node *keyword, node *supply, node *offset, node *var, bool take);
void c_ultra(node *keyword, node *trigger, node *echo, node *var);
void c_ultra_single(node *keyword, node *pin, node *var);

// Statements this chip refuses by name.
[[noreturn]] void c_pot();
[[noreturn]] void c_compsetup();

}  // namespace mt
