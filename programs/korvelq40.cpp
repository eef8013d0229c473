// korvelq40: the legacy generation for the Q40 part.
#include "chips/legacy/q40.h"

int main(int argc, char **argv) { run_legacy(q40, argc, argv); }
