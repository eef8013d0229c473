// korvelq35: the legacy generation for the Q35 part.
#include "chips/legacy/q35.h"

int main(int argc, char **argv) { run_legacy(q35, argc, argv); }
