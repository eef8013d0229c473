// korvelq36: the legacy generation for the Q36 part.
#include "chips/legacy/q36.h"

int main(int argc, char **argv) { run_legacy(q36, argc, argv); }
