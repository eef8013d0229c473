// korvelq34: the legacy generation for the 18-pin Q34 part.
#include "chips/legacy/q34.h"

int main(int argc, char **argv) { run_legacy(q34, argc, argv); }
