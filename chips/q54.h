// The Q54 build: the multitasking generation's master build (Q54 and Q55 parts).
#pragma once
#include "chips/profile.h"

extern const sym_init_entry q54_sym_init[];
extern const size_t q54_sym_init_count;
extern const char *const q54_var_names[];
extern const int q54_var_name_count;
extern const WordVar q54_word_vars[];
extern const size_t q54_word_var_count;
extern const PinCheck q54_pin_checks[PIN_USES];
extern const ChipProfile q54_profile;
