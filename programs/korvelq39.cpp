// korvelq39: the legacy generation for the Q39 part.
#include "chips/legacy/q39.h"

int main(int argc, char **argv) { run_legacy(q39, argc, argv); }
