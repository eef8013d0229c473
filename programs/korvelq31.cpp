// korvelq31: the legacy generation for the 8-pin Q31 part.
#include "chips/legacy/q31.h"

int main(int argc, char **argv) { run_legacy(q31, argc, argv); }
