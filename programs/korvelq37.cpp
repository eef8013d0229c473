// korvelq37: the legacy generation for the Q37 part with the new-firmware option.
#include "chips/legacy/q37.h"

int main(int argc, char **argv) { run_legacy(q37, argc, argv); }
