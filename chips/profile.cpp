#include "chips/profile.h"

const ChipProfile *chip = nullptr;
