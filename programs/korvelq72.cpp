// korvelq72: the extended generation for the Q72 part (and the Q71).
#include "chips/extended/q72.h"

int main(int argc, char **argv) { run_extended(q72, argc, argv); }
