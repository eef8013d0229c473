// korvelq33: the legacy generation's master build, for the Q33 part.
#include "chips/legacy/q33.h"

int main(int argc, char **argv) { run_legacy(q33, argc, argv); }
