// The Q54 build: the multitasking generation's master build (Q54 and Q55 parts).
#pragma once
#include "chips/profile.h"

extern const sym_init_entry q54_sym_init[];
extern const size_t q54_sym_init_count;
extern const ChipProfile q54_profile;
